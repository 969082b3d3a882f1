#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace gx
{

// Module diagnostics: the modules that take part register one identification line each when the
// program starts; when diagnostics are on, the lines are written to "MorvDebug.Output" at the end.
// Diagnostics are on when "MorvDebug.ini" lies in the program folder or when an argument begins with
// "/MDPATH"; "/MDPATH:<folder>" sends the output to that folder instead of the program folder.
class TMorvDebugInfo
{
public:
    using Warning = std::function<void(const QString &title, const QString &message)>;

    static constexpr const char *IniFileName = "MorvDebug.ini";
    static constexpr const char *OutputFileName = "MorvDebug.Output";

    // The process-wide instance; its output is written when the process ends.
    static TMorvDebugInfo &Instance();

    void RegisterModule(const QString &identification) { FUnitList << identification; }

    // Decides whether diagnostics are on. A "/MDPATH:" folder that does not exist is reported
    // through warn (title "DEBUG") and leaves them off.
    void Activate(const QString &programFolder, const QStringList &arguments, const Warning &warn);

    bool Active() const { return FActive; }
    // With trailing separator.
    const QString &Folder() const { return FFolder; }
    const QStringList &UnitList() const { return FUnitList; }

    // Writes the registered lines to "MorvDebug.Output" when active; true when written.
    bool WriteOutput() const;

private:
    bool FActive = false;
    QString FFolder;
    QStringList FUnitList;
};

// Registers a module's identification line ("<source> <revision>") at start-up:
//   const gx::TMorvDebugModule morvapplicationModule("morvapplication.cpp");
// (a name of its own in each file, so that files compiled together do not clash).
struct TMorvDebugModule {
    explicit TMorvDebugModule(const char *source);
};

} // namespace gx
