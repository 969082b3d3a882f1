/*
 * Turns a form's entry mask into the one QLineEdit understands, and strips the literals from a
 * text when the mask says they are not stored. parse splits the mask into its fields and
 * translates the first; valueOf runs the same translation again on the kept source, this time for
 * its map of literal positions. For ">L0L 0L0;1;_" the Qt mask is ">A9A 9A9;_" and the map is
 * "0001000".
 */
#include "ui/controls/editmask.h"

#include <QStringList>

namespace gx::ui
{

namespace
{

// Splits at the unescaped semicolons, keeping escapes in the parts.
QStringList splitFields(const QString &mask)
{
    // Starts with one empty part, so the result has a first field even for an empty mask.
    QStringList fields{QString()};
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            fields.last() += c;
            fields.last() += mask.at(++i);
        } else if (c == QLatin1Char(';')) {
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

// These characters have a meaning in a Qt mask, so a literal among them needs a backslash: a
// literal D must go out as "\D", or Qt would take it for a digit slot.
bool isQtMaskMeta(QChar c)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
    return meta.contains(c);
}

QChar translateSlot(QChar c)
{
    switch (c.unicode()) {
    case 'L':
        return QLatin1Char('A');
    case 'l':
        return QLatin1Char('a');
    case 'A':
        return QLatin1Char('N');
    case 'a':
        return QLatin1Char('n');
    case 'C':
        return QLatin1Char('X');
    case 'c':
        return QLatin1Char('x');
    case '0':
        // The two digit slots trade places: the forms write 0 for a required digit and 9 for an
        // optional one, and Qt the reverse.
        return QLatin1Char('9');
    case '9':
        return QLatin1Char('0');
    case '#':
        return QLatin1Char('#');
    default:
        return QChar();
    }
}

// Translates the mask proper; literalAt receives, per text position, whether it is a literal.
QString translate(const QString &mask, QString *literalPositions)
{
    QString out;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // Tested before the single < and >, otherwise the pair would go out as two case switches.
        // Case marks take no place in the text, so they add nothing to literalPositions.
        if (c == QLatin1Char('<') && i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('>')) {
            out += QLatin1Char('!');
            ++i;
        } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
            out += c;
        } else if (c == QLatin1Char('!')) {
            // "Trim leading blanks" has no counterpart; the mask stays the same otherwise.
        } else if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            out += QLatin1Char('\\');
            out += mask.at(++i);
            *literalPositions += QLatin1Char('1');
        } else if (const QChar slot = translateSlot(c); !slot.isNull()) {
            out += slot;
            *literalPositions += QLatin1Char('0');
        } else {
            if (isQtMaskMeta(c))
                out += QLatin1Char('\\');
            out += c;
            *literalPositions += QLatin1Char('1');
        }
    }
    return out;
}

} // namespace

TGxEditMask TGxEditMask::parse(const QString &mask)
{
    TGxEditMask result;
    result.source = mask;
    const QStringList fields = splitFields(mask);
    // Without a mask proper, qtMask stays empty and the other fields keep their defaults, even if
    // the source specifies them.
    if (fields.first().isEmpty())
        return result;
    QString literals;
    // Only "0" turns the literals off; a missing or different field keeps them.
    if (fields.size() >= 2)
        result.saveLiterals = fields.at(1).trimmed() != QLatin1String("0");
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        result.blank = fields.at(2).at(0);
    result.qtMask = translate(fields.first(), &literals) + QLatin1Char(';') + result.blank;
    return result;
}

QString TGxEditMask::valueOf(const QString &text) const
{
    if (qtMask.isEmpty() || saveLiterals)
        return text;
    QString literals;
    translate(splitFields(source).first(), &literals);
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // With "000-000;0;_" the map is "0001000", so "123-456" gives "123456". Characters beyond
        // the end of the map are kept.
        if (i >= literals.size() || literals.at(i) != QLatin1Char('1'))
            out += text.at(i);
    }
    return out;
}

} // namespace gx::ui
