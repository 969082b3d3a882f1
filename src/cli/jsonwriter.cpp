/*
 * Builds JSON text in m_out as the calls arrive, without a tree in memory. m_hasMembers serves as
 * a stack of open containers, from which prefix works out commas, line feeds and indentation; each
 * member therefore goes through prefix before its value is added. The caller pairs every begin
 * with the end of the same kind, because close checks only that something is open.
 */
#include "cli/jsonwriter.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace gx
{
namespace cli
{

QByteArray JsonWriter::quote(const QString &text)
{
    // Escaped as text first and encoded once, so that surrogate pairs stay whole.
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Every control character is escaped, not only those JSON forbids raw (below 0x20):
            // DEL and the C1 range (0x9B starts a terminal sequence) would otherwise reach a
            // terminal or a log intact from a file name or a message.
            if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() <= 0x9F))
                out += QStringLiteral("\\u%1").arg(int(ch.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

// A whole double has no decimal part in the output: 2.0 gives 2, and 0.1 gives 0.1.
QByteArray JsonWriter::number(double value)
{
    if (!std::isfinite(value))
        return "null";
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// For the second member of the outermost object this writes a comma, a line feed and two spaces,
// then the key. At the top level nothing is open, so the root starts with no line feed or
// indentation. A null key marks an array element.
void JsonWriter::prefix(const char *key)
{
    if (!m_hasMembers.empty()) {
        if (m_hasMembers.back())
            m_out += ',';
        m_hasMembers.back() = true;
        m_out += '\n';
        m_out += QByteArray(2 * int(m_hasMembers.size()), ' ');
    }
    if (key)
        m_out += quote(QString::fromUtf8(key)) + ": ";
}

// prefix must run before the push: the bracket is a member of the enclosing container and takes
// that container's comma and indentation.
void JsonWriter::open(const char *key, char bracket)
{
    prefix(key);
    m_out += bracket;
    m_hasMembers.push_back(false);
}

// The pop comes before the indentation, so the closing bracket lines up with the line that opened
// it. An empty container stays on one line, as {} or [].
void JsonWriter::close(char bracket)
{
    if (m_hasMembers.empty())
        throw std::logic_error("JsonWriter: nothing to close");
    const bool hadMembers = m_hasMembers.back();
    m_hasMembers.pop_back();
    if (hadMembers) {
        m_out += '\n';
        m_out += QByteArray(2 * int(m_hasMembers.size()), ' ');
    }
    m_out += bracket;
}

void JsonWriter::beginObject(const char *key)
{
    open(key, '{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray(const char *key)
{
    open(key, '[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::value(const char *key, const QString &text)
{
    prefix(key);
    m_out += quote(text);
}

void JsonWriter::value(const char *key, bool flag)
{
    prefix(key);
    m_out += flag ? "true" : "false";
}

void JsonWriter::value(const char *key, int number)
{
    prefix(key);
    m_out += QByteArray::number(number);
}

void JsonWriter::value(const char *key, double value)
{
    prefix(key);
    m_out += number(value);
}

void JsonWriter::stringArray(const char *key, const QStringList &texts)
{
    beginArray(key);
    for (const QString &text : texts)
        element(text);
    endArray();
}

// The array is never pushed on m_hasMembers: prefix runs once for the whole of it, and the
// separators are written here.
void JsonWriter::intArray(const char *key, const std::vector<int> &numbers)
{
    // Short number arrays stay on one line: [0, 0, 0, 0].
    prefix(key);
    QByteArray line = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        line += (i ? ", " : "") + QByteArray::number(numbers[i]);
    m_out += line + ']';
}

// Laid out like intArray, with each figure passed through number: 1.5 and NaN give [1.5, null].
void JsonWriter::doubleArray(const char *key, const std::vector<double> &numbers)
{
    prefix(key);
    QByteArray line = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        line += (i ? ", " : "") + number(numbers[i]);
    m_out += line + ']';
}

// m_out is not emptied, so a writer serves for one document.
QByteArray JsonWriter::finish()
{
    if (!m_hasMembers.empty())
        throw std::logic_error("JsonWriter: unclosed container");
    return m_out + '\n';
}

} // namespace cli
} // namespace gx
