#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace gx
{

// Switches and values held as an in-memory ini text: switches in the section "Switches" (stored as
// "1"/"0"), values in the section "Values". Section and key names are compared without regard to
// case, as in the configuration files people write by hand.
class TMorvOptions
{
public:
    TMorvOptions() = default;
    // Loads ini lines: "[Section]" headers and "name=value" lines; blank lines, lines without "="
    // and comments (";" or "#") are skipped. A name given twice keeps the later value.
    explicit TMorvOptions(const QStringList &iniLines);

    QString GetParamValue(const QString &paramName, const QString &defValue = QString()) const;
    // A switch is on when its stored text reads as a non-zero integer; a missing or non-numeric
    // entry gives defValue.
    bool GetSwitchState(const QString &switchName, bool defValue = false) const;
    void SetParamValue(const QString &paramName, const QString &value);
    void SetSwitchState(const QString &switchName, bool state);

    // The whole ini text, one line per section header and per entry, in insertion order.
    QStringList List() const;

    static constexpr const char *SwitchesSection = "Switches";
    static constexpr const char *ValuesSection = "Values";

private:
    struct Entry {
        QString name;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    const Entry *find(const QString &section, const QString &name) const;
    void write(const QString &section, const QString &name, const QString &value);

    std::vector<Section> FOptions;
};

} // namespace gx
