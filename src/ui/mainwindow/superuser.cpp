#include "ui/mainwindow/superuser.h"
#include "ui/app/usersettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>

namespace gx::ui
{

namespace
{

const char *const ValueName = "ModeSuperUser";

// Luhn check digit of a string of decimal digits.
int checkDigit(const QString &digits)
{
    int sum = 0;
    bool twice = true; // the digit to be appended takes the place of the first, undoubled one
    for (int i = digits.size() - 1; i >= 0; --i) {
        int d = digits.at(i).digitValue();
        if (twice) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return (10 - sum % 10) % 10;
}

} // namespace

bool StatusShowsTracer(const QString &procStatus)
{
    static const QRegularExpression tracer(QStringLiteral("^TracerPid:\\s*(\\d+)"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = tracer.match(procStatus);
    return match.hasMatch() && match.captured(1).toLongLong() != 0;
}

bool RunsUnderDebugger()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    return StatusShowsTracer(QString::fromLatin1(status.readAll()));
}

QString MachineUnlockCode(const QString &hostName)
{
    // FNV-1a over the name as the system spells it in lower case, folded with constants of our own so
    // that the code is not the bare hash of a well-known function.
    quint64 hash = 14695981039346656037ULL ^ 0x4e6f726461ULL;
    for (const char c : hostName.toLower().toUtf8()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    const QString digits = QStringLiteral("%1").arg(hash % 100000000ULL, 8, 10, QLatin1Char('0'));
    return digits + QString::number(checkDigit(digits));
}

QString MachineUnlockCode()
{
    return MachineUnlockCode(QSysInfo::machineHostName());
}

SuperUserSwitch::SuperUserSwitch() : SuperUserSwitch(OpenUserSettings()) {}

SuperUserSwitch::SuperUserSwitch(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

SuperUserSwitch::~SuperUserSwitch() = default;

bool SuperUserSwitch::hasValue() const
{
    return m_settings->contains(QLatin1String(ValueName));
}

bool SuperUserSwitch::permits() const
{
    return hasValue() && m_settings->value(QLatin1String(ValueName)).toString() == MachineUnlockCode();
}

bool SuperUserSwitch::toggle()
{
    if (hasValue())
        m_settings->remove(QLatin1String(ValueName));
    else
        m_settings->setValue(QLatin1String(ValueName), MachineUnlockCode());
    m_settings->sync();
    return permits();
}

} // namespace gx::ui
