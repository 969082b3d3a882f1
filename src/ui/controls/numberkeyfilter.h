#pragma once

#include <QChar>
#include <QString>

namespace gx::ui
{

// The character tests of a key typed into the numeric field. Control keys come as their character
// codes: backspace 8, Ctrl+C 3, Ctrl+V 22.
namespace numberkey
{

constexpr char16_t Backspace = 8;
constexpr char16_t CtrlC = 3;
constexpr char16_t CtrlV = 22;

// The period key types the locale's decimal separator.
QChar MapPeriod(QChar ch, QChar decimalSeparator);

// Whether the character may ever be typed: the editing keys and the digits; the decimal separator
// only with decimals; the minus only while the sign floor is below zero.
bool PassesCharacterTest(QChar ch, int decimals, double signFloor, QChar decimalSeparator);

// Whether the character fits where it is typed, on the text before the key, the caret (count of
// characters before it, the selection's start when there is one) and the selection's length.
bool PassesPositionTest(QChar ch, const QString &text, int caret, int selectionLength, int decimals,
                        QChar decimalSeparator);

} // namespace numberkey

} // namespace gx::ui
