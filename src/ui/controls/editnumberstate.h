#pragma once

#include <QString>

namespace gx::ui
{

// What the numeric field's text shows: the number, or a fixed text in its place.
enum class TGxEditNumberState {
    ensNumberEdition = 0,
    ensNotANumber,
    ensNotAvailable,
    ensMissingInfoToCalculate,
    ensWillBeCalculateLater,
    ensNotUsed,
};

// The fixed text of a state; empty for ensNumberEdition, which shows the number.
inline QString EditNumberStateText(TGxEditNumberState state)
{
    switch (state) {
    case TGxEditNumberState::ensNumberEdition:
        return QString();
    case TGxEditNumberState::ensNotANumber:
        return QStringLiteral("NAN");
    case TGxEditNumberState::ensNotAvailable:
        return QStringLiteral("N/D");
    case TGxEditNumberState::ensMissingInfoToCalculate:
        return QStringLiteral("-?\?-");
    case TGxEditNumberState::ensWillBeCalculateLater:
        return QStringLiteral("(auto)");
    case TGxEditNumberState::ensNotUsed:
        return QStringLiteral("--");
    }
    return QString();
}

} // namespace gx::ui
