#include "core/inventory/csvtable.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace gx::inventory
{

namespace
{

// Windows-1252 differs from Latin-1 only between 0x80 and 0x9F; 0 marks the five bytes it leaves
// undefined.
constexpr char16_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const QString NotText = QStringLiteral("Ce fichier n'est pas un tableur lisible : enregistrez l'inventaire "
                                       "en CSV ou en classeur Excel (.xlsx).");

// Lines count from 1: an offset just after the second line feed gives 3.
int lineOfOffset(const QByteArray &bytes, qsizetype offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

QString decodeCp1252(const QByteArray &bytes)
{
    // One byte becomes one character, so the sizes match. The text starts uninitialised: the loop
    // must fill every position or throw.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (byte >= 0x80 && byte < 0xA0) {
            const char16_t mapped = Cp1252High[byte - 0x80];
            if (mapped == 0)
                throw TInventoryReadError(
                    QStringLiteral("Ligne %1 : octet invalide (0x%2) ; enregistrez le fichier en UTF-8.")
                        .arg(lineOfOffset(bytes, i))
                        .arg(byte, 2, 16, QLatin1Char('0')));
            out[i] = QChar(mapped);
        } else {
            // Outside that range the byte value is itself the Unicode code point: 0xE9 is é.
            out[i] = QChar(byte);
        }
    }
    return text;
}

// The first byte offset where the bytes stop being UTF-8, or -1.
qsizetype invalidUtf8Offset(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        // Continuation bytes expected after the lead byte. 0xC0 and 0xC1 fall to the last branch
        // because they could begin nothing but overlong forms.
        int follow = 0;
        if (c < 0x80)
            follow = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            follow = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return i;
        // A sequence cut off by the end of the input fails here too. Passing this loop also proves
        // that p[i + 1] exists for the lead bytes tested next.
        for (int k = 1; k <= follow; ++k)
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
        // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
        if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] >= 0xA0) ||
            (c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] >= 0x90))
            return i;
        // For é, bytes C3 A9, follow is 1 and i moves on by 2.
        i += follow + 1;
    }
    return -1;
}

bool isFormulaStart(QChar c)
{
    // The minus sign counts, so a negative number such as -5 is neutralised as well, and
    // ParseInventoryNumber has to undo it.
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
           c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

} // namespace

QString DecodeSpreadsheetText(const QByteArray &bytes)
{
    if (bytes.size() > MaxFileBytes)
        throw TInventoryReadError(QStringLiteral("Le fichier dépasse la taille permise (%1 Mo) pour un "
                                                 "inventaire.")
                                      .arg(MaxFileBytes / (1024 * 1024)));
    if (bytes.trimmed().isEmpty())
        throw TInventoryReadError(QStringLiteral("Le fichier est vide."));
    // UTF-16 must be recognised before the NUL test below, since its plain Latin letters each
    // carry a zero byte and would pass for binary data.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        // The assignment to a QString runs the conversion, so hasError() has an answer only after
        // it.
        const QString text = decoder.decode(bytes.mid(2));
        if (decoder.hasError())
            throw TInventoryReadError(QStringLiteral("Le fichier contient des caractères invalides."));
        return text;
    }
    QByteArray body = bytes;
    // The mark settles the encoding: with it, bad bytes are an error to report; without it, they
    // lead to the Windows-1252 reading.
    const bool marked = body.startsWith("\xEF\xBB\xBF");
    if (marked)
        body.remove(0, 3);
    // A NUL byte never occurs in the text of a spreadsheet: the file is an image, an archive or the
    // like.
    if (body.contains('\0') || bytes.startsWith("PK\x03\x04"))
        throw TInventoryReadError(NotText);
    // The offset counts from the start of body, with the mark already removed, which is why
    // lineOfOffset is given body too.
    const qsizetype bad = invalidUtf8Offset(body);
    if (bad < 0)
        return QString::fromUtf8(body);
    if (marked)
        throw TInventoryReadError(
            QStringLiteral("Ligne %1 : octets invalides en UTF-8 ; enregistrez de nouveau le fichier.")
                .arg(lineOfOffset(body, bad)));
    return decodeCp1252(body);
}

QChar DetectSeparator(const QString &text)
{
    int tabs = 0, semicolons = 0, commas = 0;
    // A doubled quote inside a quoted field flips this twice and so changes nothing. A line break
    // inside quotes does not end the first line.
    bool quoted = false;
    bool seen = false; // blank lines before the header do not count
    for (const QChar c : text) {
        seen = seen || !c.isSpace();
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (seen)
                break;
            continue;
        } else if (c == QLatin1Char('\t'))
            ++tabs;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char(','))
            ++commas;
    }
    // A header « Bâtiment;Surface 1,5;Quantité » counts two semicolons and one comma, and gives
    // the semicolon.
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return QLatin1Char('\t');
    if (semicolons > 0 && semicolons >= commas)
        return QLatin1Char(';');
    return QLatin1Char(',');
}

TInventoryTable ParseCsvText(const QString &text, QChar separator)
{
    TInventoryTable table;
    QStringList cells;
    QString cell;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the current field began with a quote
    int line = 1;           // line of the character being read
    int rowLine = 1;        // line where the row began
    qsizetype rowStart = 0; // offset where the row began
    // Closes the last cell and hands over the row. A blank line arrives as one empty cell, so
    // skipping it is left to AddReadRow.
    const auto endRow = [&] {
        cells << cell;
        cell.clear();
        AddReadRow(table, rowLine, cells);
        cells.clear();
        wasQuoted = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Line breaks inside quotes do not move rowStart, so a quote left open in a long file
        // meets the limit below instead of gathering all the rest into one cell.
        const QChar c = text.at(i);
        if (i - rowStart > MaxRowChars)
            throw TInventoryReadError(
                QStringLiteral("Ligne %1 : la ligne dépasse %2 caractères ; ce n'est pas "
                               "un inventaire lisible.")
                    .arg(rowLine)
                    .arg(MaxRowChars));
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Of a doubled quote one is kept and the other stepped over: "a""b" gives a"b.
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // A CR followed by LF is not counted, since the LF will be: each line end adds one
                // line.
                if (c == QLatin1Char('\n') ||
                    (c == QLatin1Char('\r') && (i + 1 >= n || text.at(i + 1) != QLatin1Char('\n'))))
                    ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens a field at its start alone; later in the cell it is plain text, as in 5"
        // tube. wasQuoted prevents a second opening after an empty pair of quotes.
        if (c == QLatin1Char('"') && cell.isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else if (c == separator) {
            cells << cell;
            cell.clear();
            wasQuoted = false;
            // At least one more cell follows a separator, so MaxColumns finished cells already
            // mean a row that is too wide.
            if (cells.size() >= MaxColumns)
                throw TInventoryReadError(
                    QStringLiteral("Ligne %1 : plus de %2 colonnes.").arg(rowLine).arg(MaxColumns));
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Stepping over the LF keeps CRLF from ending a second, empty row and from counting
            // two lines.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRow();
            ++line;
            rowLine = line;
            rowStart = i + 1;
        } else {
            cell += c;
        }
    }
    if (quoted)
        throw TInventoryReadError(
            QStringLiteral("Ligne %1 : un guillemet ouvert n'est jamais fermé.").arg(rowLine));
    // The last row may lack a line end. After a final line end both are empty and no row is added.
    if (!cell.isEmpty() || !cells.isEmpty())
        endRow();
    // An empty text ends here too, as from a file that holds nothing but the UTF-8 mark.
    if (table.header.isEmpty())
        throw TInventoryReadError(QStringLiteral("Le fichier est vide."));
    return table;
}

TInventoryTable ReadCsv(const QByteArray &bytes)
{
    const QString text = DecodeSpreadsheetText(bytes);
    return ParseCsvText(text, DetectSeparator(text));
}

QString NeutralisedCell(const QString &cell)
{
    return !cell.isEmpty() && isFormulaStart(cell.front()) ? QLatin1Char('\'') + cell : cell;
}

QString UnneutralisedCell(const QString &cell)
{
    // '-5 becomes -5, while 'abc keeps its apostrophe because no formula character follows it.
    return cell.size() > 1 && cell.front() == QLatin1Char('\'') && isFormulaStart(cell.at(1)) ? cell.mid(1)
                                                                                              : cell;
}

QByteArray WriteCsv(const QStringList &header, const std::vector<QStringList> &rows, QChar separator)
{
    QString out;
    const auto writeRow = [&](const QStringList &cells) {
        for (int i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += separator;
            const QString cell = NeutralisedCell(cells.at(i));
            // Every text is quoted, and every cell holding a character some spreadsheet splits on
            // (semicolon, comma, tab) or a quote or a line break: opened with any program's default
            // options, each column stays in place and no piece of a cell starts a formula. Only a bare
            // number (digits and a decimal point) is left as it is, so that it is read as a number.
            static const QRegularExpression bareNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
            const bool quote =
                !cell.isEmpty() && (!bareNumber.match(cell).hasMatch() || cell.contains(separator));
            if (quote) {
                QString doubled = cell;
                doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out += QLatin1Char('"') + doubled + QLatin1Char('"');
            } else {
                out += cell;
            }
        }
        out += QLatin1String("\r\n");
    };
    writeRow(header);
    for (const QStringList &row : rows)
        writeRow(row);
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

namespace
{

bool isGroupSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009) ||
           c == QLatin1Char('\'');
}

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The integer part of a number written with `grouping` between thousands: a first group of one to three
// digits, then groups of exactly three ("12,5,3" and "1 2 0" are not numbers).
bool validGroups(QStringView integer, QChar grouping)
{
    if (grouping.isNull())
        return allDigits(integer);
    const QList<QStringView> groups = integer.split(grouping);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups.at(i).size();
        if (!allDigits(groups.at(i)) || size == 0 || size > 3 || (i > 0 && size != 3))
            return false;
    }
    return true;
}

} // namespace

std::optional<double> ParseInventoryNumber(const QString &raw, bool allowPercent)
{
    QString text = UnneutralisedCell(raw.trimmed());
    text.replace(QChar(0x2212), QLatin1Char('-'));
    if (allowPercent && text.endsWith(QLatin1Char('%'))) {
        text.chop(1);
        while (!text.isEmpty() && (text.back().isSpace() || text.back() == QChar(0x202F)))
            text.chop(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // What a workbook holds, or a program wrote: the C locale's form, with an exponent perhaps.
    static const QRegularExpression plain(
        QStringLiteral("^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    bool ok = false;
    if (plain.match(text).hasMatch() && text.count(QLatin1Char('.')) <= 1) {
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    QString sign;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        sign = text.front();
        text.remove(0, 1);
    }
    // Spaces of every width and the apostrophe of Swiss grouping are one kind of thousands separator.
    QString body;
    body.reserve(text.size());
    for (const QChar c : text)
        body += isGroupSpace(c) ? QLatin1Char(' ') : c;
    const int commas = int(body.count(QLatin1Char(',')));
    const int points = int(body.count(QLatin1Char('.')));
    const bool spaces = body.contains(QLatin1Char(' '));
    QChar decimal, grouping;
    if (commas > 0 && points > 0) {
        decimal = body.lastIndexOf(QLatin1Char(',')) > body.lastIndexOf(QLatin1Char('.')) ? QLatin1Char(',')
                                                                                          : QLatin1Char('.');
        grouping = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    } else if (commas == 1 || points == 1) {
        decimal = commas == 1 ? QLatin1Char(',') : QLatin1Char('.');
    } else if (commas > 1 || points > 1) {
        grouping = commas > 1 ? QLatin1Char(',') : QLatin1Char('.');
    }
    if (spaces) {
        // One kind of thousands separator only.
        if (!grouping.isNull())
            return std::nullopt;
        grouping = QLatin1Char(' ');
    }
    QStringView integer = body;
    QStringView fraction;
    if (!decimal.isNull()) {
        const qsizetype at = body.indexOf(decimal);
        if (body.count(decimal) != 1)
            return std::nullopt;
        integer = QStringView(body).left(at);
        fraction = QStringView(body).mid(at + 1);
        if (!allDigits(fraction) || (integer.isEmpty() && fraction.isEmpty()))
            return std::nullopt;
    }
    if (!(integer.isEmpty() && !fraction.isEmpty()) && !validGroups(integer, grouping))
        return std::nullopt;
    QString digits = sign + integer.toString();
    digits.remove(QLatin1Char(' ')).remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    if (!fraction.isEmpty())
        digits += QLatin1Char('.') + fraction.toString();
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace gx::inventory
