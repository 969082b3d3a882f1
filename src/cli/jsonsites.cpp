#include "cli/jsonsites.h"

namespace gx
{
namespace cli
{

namespace
{

// Finds where values end without building them. Anything it does not expect makes it give up: the
// parser proper then reads the document and says what is wrong.
class Scanner
{
public:
    explicit Scanner(const QByteArray &text) : m_s(text.constData()), m_n(text.size()) {}

    qsizetype at() const { return m_i; }
    bool atEnd() const { return m_i >= m_n; }
    bool is(char c) const { return m_i < m_n && m_s[m_i] == c; }
    bool take(char c)
    {
        skipSpace();
        if (!is(c))
            return false;
        ++m_i;
        return true;
    }
    void skipSpace()
    {
        while (m_i < m_n && (m_s[m_i] == ' ' || m_s[m_i] == '\t' || m_s[m_i] == '\n' || m_s[m_i] == '\r'))
            ++m_i;
    }
    // A string at the cursor, its raw bytes between the quotes in `raw`.
    bool string(QByteArray *raw = nullptr)
    {
        skipSpace();
        if (!is('"'))
            return false;
        const qsizetype start = ++m_i;
        while (m_i < m_n) {
            const char c = m_s[m_i++];
            if (c == '"') {
                if (raw)
                    *raw = QByteArray(m_s + start, m_i - 1 - start);
                return true;
            }
            if (c == '\\' && m_i++ >= m_n)
                return false;
        }
        return false;
    }
    bool value(int depth)
    {
        skipSpace();
        if (atEnd())
            return false;
        const char c = m_s[m_i];
        if (c == '"')
            return string();
        if (c == '{' || c == '[') {
            // Deeper than any document the program writes: left to the parser.
            if (depth > 64)
                return false;
            const char close = c == '{' ? '}' : ']';
            ++m_i;
            if (take(close))
                return true;
            for (;;) {
                if (c == '{' && !(string() && take(':')))
                    return false;
                if (!value(depth + 1))
                    return false;
                if (take(','))
                    continue;
                return take(close);
            }
        }
        const qsizetype start = m_i;
        while (m_i < m_n && ((m_s[m_i] >= '0' && m_s[m_i] <= '9') || (m_s[m_i] >= 'a' && m_s[m_i] <= 'z') ||
                             m_s[m_i] == '-' || m_s[m_i] == '+' || m_s[m_i] == '.' || m_s[m_i] == 'E'))
            ++m_i;
        return m_i > start;
    }

private:
    const char *m_s;
    qsizetype m_n;
    qsizetype m_i = 0;
};

} // namespace

std::optional<JsonSites> SplitSites(const QByteArray &json)
{
    Scanner scan(json);
    if (!scan.take('{'))
        return std::nullopt;
    JsonSites split;
    qsizetype open = -1, close = -1;
    if (!scan.take('}')) {
        for (;;) {
            QByteArray key;
            if (!scan.string(&key) || !scan.take(':'))
                return std::nullopt;
            if (key == "sites") {
                scan.skipSpace();
                if (open >= 0 || !scan.is('['))
                    return std::nullopt;
                open = scan.at();
                scan.take('[');
                if (!scan.take(']')) {
                    for (;;) {
                        scan.skipSpace();
                        const qsizetype begin = scan.at();
                        if (!scan.is('{') || !scan.value(1))
                            return std::nullopt;
                        split.sites.emplace_back(begin, scan.at());
                        if (scan.take(','))
                            continue;
                        if (!scan.take(']'))
                            return std::nullopt;
                        break;
                    }
                }
                close = scan.at();
            } else if (!scan.value(1)) {
                return std::nullopt;
            }
            if (scan.take(','))
                continue;
            if (!scan.take('}'))
                return std::nullopt;
            break;
        }
    }
    scan.skipSpace();
    if (!scan.atEnd() || open < 0)
        return std::nullopt;
    split.rest = json.left(open) + QByteArrayLiteral("[]") + json.mid(close);
    return split;
}

} // namespace cli
} // namespace gx
