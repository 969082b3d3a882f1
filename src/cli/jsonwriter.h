#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace gx
{
namespace cli
{

// A streaming JSON writer that keeps members in the order they are written, so that a document
// reads in the order a person expects (inputs first, then results) and two runs give the same bytes.
// Output is UTF-8, indented by two spaces.
class JsonWriter
{
public:
    void beginObject(const char *key = nullptr);
    void endObject();
    void beginArray(const char *key = nullptr);
    void endArray();

    void value(const char *key, const QString &text);
    void value(const char *key, const char *text) { value(key, QString::fromUtf8(text)); }
    void value(const char *key, bool flag);
    void value(const char *key, int number);
    // Shortest form that reads back as the same double; NaN and infinities (which JSON lacks) as null.
    void value(const char *key, double number);
    void stringArray(const char *key, const QStringList &texts);
    void intArray(const char *key, const std::vector<int> &numbers);
    void doubleArray(const char *key, const std::vector<double> &numbers);

    // Array elements: the same without a key.
    void element(const QString &text) { value(nullptr, text); }
    void element(int number) { value(nullptr, number); }
    void element(double number) { value(nullptr, number); }

    // The document, with a final line feed; the writer must be back at the top level.
    QByteArray finish();

    static QByteArray quote(const QString &text);
    static QByteArray number(double value);

private:
    void prefix(const char *key);
    void open(const char *key, char bracket);
    void close(char bracket);

    QByteArray m_out;
    // One entry per open container: whether it already holds a member.
    std::vector<bool> m_hasMembers;
};

} // namespace cli
} // namespace gx
