#pragma once

#include <stdexcept>
#include <string>

namespace gx::db {

// An error reported by the database driver; the message is the driver's own text.
class DbError : public std::runtime_error
{
public:
    DbError(const std::string &message, int code) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace gx::db
