#pragma once

#include "ui/controls/applicationevent.h"

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

namespace gx::ui
{

class TGxdxEditNumber;

// The glyphs of the buttons inside a numeric field's right edge.
enum class TGxEditGlyph { egWarning, egReset };

// How a form sets up one of its numeric fields. Every field of the forms holds a whole number; the
// forms take their settings from NumericFieldConfigs() so that the limits live in one place.
struct TGxNumericFieldConfig {
    QString form; // class of the window that shows the field
    QString name; // the field's object name
    QString unitCaption;
    double maxValue = 1.7e308;
    double minValue = -1.7e308;
    bool positiveOnly = false;
    bool required = false;
    int decimals = 0;
    std::optional<double> initialValue;
    double defaultValue = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::vector<TGxEditGlyph> buttons;
    bool autoSave = true;
    TGxApplicationEvents applicationEvents{TGxApplicationEvent::aeProjectChanged};
};

const std::vector<TGxNumericFieldConfig> &NumericFieldConfigs();
// Null when no form configures a field of that name.
const TGxNumericFieldConfig *FindNumericFieldConfig(const QString &name);
// Sets the field up in the order a form stores its properties (bounds before the sign setting, so
// that a positive-only field starts with a sign floor of 0), then finishes its loading.
void ApplyNumericFieldConfig(TGxdxEditNumber &edit, const TGxNumericFieldConfig &config);
// The field's limits and unit as its tooltip gives them ("de 0 à 100 000 000 kWh"); empty for a
// field without a real maximum.
QString LimitsTip(const TGxNumericFieldConfig &config);

} // namespace gx::ui
