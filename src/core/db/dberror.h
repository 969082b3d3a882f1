#pragma once

#include <stdexcept>
#include <string>

namespace gx::db
{

// An error reported by the database driver. The person reads it, so the driver's text is given in
// French for the failures of files and disks (full disk, input-output error, wrong key, damaged
// file, busy database…) and for the schema messages naming a table or column; any other text is
// kept as the driver wrote it.
class DbError : public std::runtime_error
{
public:
    DbError(const std::string &message, int code)
        : std::runtime_error(frenchText(code, message)), m_code(code)
    {
    }
    int code() const { return m_code; }

private:
    static std::string frenchText(int resultCode, const std::string &driverText);

    int m_code;
};

} // namespace gx::db
