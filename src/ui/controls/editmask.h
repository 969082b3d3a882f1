#pragma once

#include <QChar>
#include <QString>

namespace gx::ui
{

// An entry mask as the forms write it ("mask;save-literals;blank", e.g. ">L0L 0L0;1;_") and its
// translation for QLineEdit. Mask characters: L letter, l optional letter, A letter or digit, a
// optional letter or digit, C any character, c optional character, 0 digit, 9 optional digit,
// # optional digit or sign, > upper case, < lower case, <> no case change, \x literal x; anything
// else is a literal.
struct TGxEditMask {
    QString source;
    QString qtMask;           // for QLineEdit::setInputMask; empty when there is no mask
    bool saveLiterals = true; // the value keeps the literal characters
    QChar blank = QLatin1Char('_');

    static TGxEditMask parse(const QString &mask);
    // The text as the form stores it: without the literals when they are not saved.
    QString valueOf(const QString &text) const;
};

} // namespace gx::ui
