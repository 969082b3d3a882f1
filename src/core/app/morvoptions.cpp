/*
 * Keeps ini text as ordered sections of ordered entries; every change goes through write and every
 * lookup through find. Because write updates an existing name in place, no section or name within
 * a section occurs twice, and List shows the first spelling and position with the latest value.
 */
#include "core/app/morvoptions.h"

namespace gx
{

namespace
{

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TMorvOptions::TMorvOptions(const QStringList &iniLines)
{
    QString section;
    for (const QString &raw : iniLines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Entries before the first header belong to a section with an empty name. A header
            // alone creates nothing: the section appears in List once an entry is written to it.
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int equal = line.indexOf(QLatin1Char('='));
        // Skips a line without "=" (index -1) and one with nothing before it (index 0). Only the
        // first "=" separates, so "URL=a?b=c" gives the name "URL" and the value "a?b=c".
        if (equal <= 0)
            continue;
        write(section, line.left(equal).trimmed(), line.mid(equal + 1).trimmed());
    }
}

// The result points into the stored vectors and a later write may invalidate it, so callers use it
// at once.
const TMorvOptions::Entry *TMorvOptions::find(const QString &section, const QString &name) const
{
    for (const Section &s : FOptions) {
        if (!sameName(s.name, section))
            continue;
        for (const Entry &e : s.entries)
            if (sameName(e.name, name))
                return &e;
    }
    return nullptr;
}

void TMorvOptions::write(const QString &section, const QString &name, const QString &value)
{
    Section *target = nullptr;
    for (Section &s : FOptions)
        if (sameName(s.name, section))
            target = &s;
    if (!target) {
        FOptions.push_back(Section{section, {}});
        // Taken after push_back, which may move the sections in memory.
        target = &FOptions.back();
    }
    for (Entry &e : target->entries) {
        if (sameName(e.name, name)) {
            e.value = value;
            return;
        }
    }
    target->entries.push_back(Entry{name, value});
}

QString TMorvOptions::GetParamValue(const QString &paramName, const QString &defValue) const
{
    const Entry *e = find(QLatin1String(ValuesSection), paramName);
    // An entry stored with an empty value returns that empty text; defValue is only for a missing
    // entry.
    return e ? e->value : defValue;
}

bool TMorvOptions::GetSwitchState(const QString &switchName, bool defValue) const
{
    const Entry *e = find(QLatin1String(SwitchesSection), switchName);
    if (!e)
        return defValue;
    bool ok = false;
    const int number = e->value.toInt(&ok);
    // With defValue true, "0" gives false, "2" gives true and "yes" gives true because it is not a
    // number.
    return ok ? number != 0 : defValue;
}

void TMorvOptions::SetParamValue(const QString &paramName, const QString &value)
{
    write(QLatin1String(ValuesSection), paramName, value);
}

void TMorvOptions::SetSwitchState(const QString &switchName, bool state)
{
    write(QLatin1String(SwitchesSection), switchName, state ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TMorvOptions::List() const
{
    QStringList lines;
    for (const Section &s : FOptions) {
        lines << QLatin1Char('[') + s.name + QLatin1Char(']');
        for (const Entry &e : s.entries)
            lines << e.name + QLatin1Char('=') + e.value;
    }
    return lines;
}

} // namespace gx
