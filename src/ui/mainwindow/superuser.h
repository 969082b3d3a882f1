#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace gx::ui
{

// True when a tracer (a debugger) is attached to this process: "TracerPid" of /proc/self/status is
// not 0. Reading a status text apart lets the tests feed their own.
bool RunsUnderDebugger();
bool StatusShowsTracer(const QString &procStatus);

// The code that unlocks the analysis mode on one computer: eight decimal digits derived from the
// computer's name, followed by a check digit, so that a code typed by hand for another computer, or
// mistyped, is refused.
QString MachineUnlockCode(const QString &hostName);
QString MachineUnlockCode();

// The per-user setting that allows the analysis mode: value "ModeSuperUser" of organisation
// "Nordavel", application "Tav", holding the unlock code of this computer.
class SuperUserSwitch
{
public:
    // The user's own settings.
    SuperUserSwitch();
    // Other settings (the tests give a file of their own).
    explicit SuperUserSwitch(std::unique_ptr<QSettings> settings);
    ~SuperUserSwitch();

    // The value exists, whatever it holds.
    bool hasValue() const;
    // The value exists and is this computer's code.
    bool permits() const;
    // Deletes the value when it exists, else writes this computer's code; returns the new permission.
    bool toggle();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace gx::ui
