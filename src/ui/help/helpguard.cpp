/*
 * Checks the compiled help files before the help engine is allowed to open them, and reads files
 * with a size bound. The two database checks each open a private read-only SQLite connection,
 * require it to pass an integrity check, then look at its rows. The guide check inflates each
 * non-empty entry under a byte limit, adds up the sizes and measures the element nesting of the
 * HTML pages. Failures are reported as false or as a null array, without a reason.
 */
#include "ui/help/helpguard.h"

#include "ui/help/helpcollection.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace gx::ui
{

namespace
{

// A read-only connection of its own to one SQLite file, closed and removed when done.
class ReadOnlyDatabase
{
public:
    explicit ReadOnlyDatabase(const QString &path)
    {
        // Qt keeps connections in a registry keyed by name, and adding a name already in use
        // replaces the earlier connection. The counter gives each object a name of its own, so two
        // checks never share a connection.
        static QAtomicInt counter;
        m_name = QStringLiteral("gx-help-guard-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Has to be set before open() to take effect. In read-only mode SQLite fails on a missing
        // file instead of creating an empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    ~ReadOnlyDatabase()
    {
        {
            // The inner block ends the life of this handle before removeDatabase(), which warns
            // and breaks remaining handles when a connection is still in use. For the same reason,
            // callers declare their queries after the ReadOnlyDatabase, so that the queries are
            // destroyed first.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ReadOnlyDatabase(const ReadOnlyDatabase &) = delete;
    ReadOnlyDatabase &operator=(const ReadOnlyDatabase &) = delete;

    // Open, and whole: a truncated or damaged file often still answers its first tables.
    bool isWhole() const
    {
        QSqlQuery check = query(QStringLiteral("PRAGMA quick_check"));
        return m_open && check.next() && check.value(0).toString() == QLatin1String("ok");
    }
    QSqlQuery query(const QString &text) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        // Rows are walked once, so Qt need not cache them; for the guide that would mean keeping
        // all the compressed pages in memory.
        q.setForwardOnly(true);
        // A failed statement gives an inactive query, whose next() is false just as for an empty
        // table. A caller that must tell the two apart tests isActive().
        if (!q.exec(text))
            return QSqlQuery();
        return q;
    }

private:
    QString m_name;
    bool m_open = false;
};

bool isVoidElement(const QByteArray &name)
{
    static const char *const Void[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                       "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char *v : Void)
        if (name == v)
            return true;
    return false;
}

} // namespace

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *content)
{
    // Opened without waiting (a FIFO with no writer would block an ordinary open), then checked on
    // the open descriptor itself, so that what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes;
    if (ok) {
        content->resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (ok && done < content->size()) {
            // A read may return fewer bytes than asked, hence the loop. Zero means that the file
            // became shorter after fstat(), and is treated as a failure rather than returning a
            // partly filled buffer. An empty file skips the loop and succeeds with empty content.
            const ssize_t n = ::read(fd, content->data() + done, size_t(content->size() - done));
            if (n <= 0)
                ok = false;
            else
                done += n;
        }
    }
    ::close(fd);
    if (!ok)
        content->clear();
    return ok;
}

bool CollectionRegistersTheGuideAlone(const QString &collection)
{
    const ReadOnlyDatabase db(collection);
    if (!db.isWhole())
        return false;
    QSqlQuery rows = db.query(QStringLiteral("SELECT Name, FilePath FROM NamespaceTable"));
    // Exactly one row is required: an empty table fails at the end, and a second row fails even
    // when it repeats the right name and path.
    int count = 0;
    while (rows.next()) {
        ++count;
        if (rows.value(0).toString() != QLatin1String(HelpNamespace) ||
            rows.value(1).toString() != QString::fromUtf8(HelpGuideFileName))
            return false;
    }
    return count == 1;
}

QByteArray InflateGuideEntry(const QByteArray &entry, qint64 maxBytes)
{
    if (entry.size() < 4)
        return QByteArray();
    // The declared size is only a hint: a damaged entry may declare little and inflate without end.
    z_stream stream;
    // zlib reads the allocator fields and the input pointer during initialization; zero selects
    // its default allocator.
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(entry.constData() + 4));
    stream.avail_in = uInt(entry.size() - 4);
    QByteArray out;
    char chunk[16384];
    int status = Z_OK;
    // Inflates in 16 KiB pieces for as long as zlib reports Z_OK. The limit is tested before each
    // piece is appended, so the result never grows beyond maxBytes.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
        if (out.size() + produced > maxBytes) {
            status = Z_DATA_ERROR;
            break;
        }
        out.append(chunk, produced);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // truncated
    }
    inflateEnd(&stream);
    // Only a stream that reached its own end mark counts. Output gathered from a truncated or
    // corrupt stream is thrown away.
    if (status != Z_STREAM_END)
        return QByteArray();
    // Null means failure to the caller, so a valid stream that inflates to nothing must return an
    // empty array that is not null.
    if (out.isNull())
        out = QByteArray("", 0);
    return out;
}

int HtmlNesting(const QByteArray &html, int limit)
{
    int depth = 0;
    int deepest = 0;
    const qsizetype size = html.size();
    // Stops once the limit is passed: with a limit of 256 the result is at most 257, enough for
    // the caller's comparison. For "<div><p></p><br></div>" the depth goes 1, 2, 1, stays at 1 for
    // the void br, then 0, and the result is 2.
    for (qsizetype i = 0; i < size && deepest <= limit; ++i) {
        if (html[i] != '<' || i + 1 >= size)
            continue;
        const bool closing = html[i + 1] == '/';
        qsizetype start = i + (closing ? 2 : 1);
        qsizetype end = start;
        while (end < size && (std::isalnum(static_cast<unsigned char>(html[end]))))
            ++end;
        if (end == start)
            continue; // a comment, a declaration or a lone "<"
        const QByteArray name = html.mid(start, end - start).toLower();
        const qsizetype close = html.indexOf('>', end);
        const bool selfClosing = close > 0 && html[close - 1] == '/';
        // Held at zero, so that stray closing tags cannot build up a negative depth that would
        // hide later nesting.
        if (closing)
            depth = std::max(0, depth - 1);
        else if (!selfClosing && !isVoidElement(name))
            deepest = std::max(deepest, ++depth);
        if (close < 0)
            break;
        i = close;
    }
    return deepest;
}

bool GuideIsSound(const QString &guide)
{
    const ReadOnlyDatabase db(guide);
    if (!db.isWhole())
        return false;
    QSqlQuery files = db.query(QStringLiteral("SELECT n.Name, d.Data FROM FileDataTable d "
                                              "JOIN FileNameTable n ON n.FileId = d.Id"));
    if (!files.isActive())
        return false;
    qint64 total = 0;
    int count = 0;
    while (files.next()) {
        ++count;
        const QByteArray entry = files.value(1).toByteArray();
        if (entry.isEmpty())
            continue; // an empty file (the generator writes one for the folder itself)
        const QByteArray data = InflateGuideEntry(entry, HelpGuideLimits::MaxPageBytes);
        // Summed over all entries. Sixteen entries of the full 4 MiB make exactly 64 MiB and still
        // pass; one more byte fails.
        total += data.size();
        if (data.isNull() || total > HelpGuideLimits::MaxGuideBytes)
            return false;
        const QString name = files.value(0).toString().toLower();
        if ((name.endsWith(QLatin1String(".html")) || name.endsWith(QLatin1String(".htm"))) &&
            HtmlNesting(data, HelpGuideLimits::MaxNesting) > HelpGuideLimits::MaxNesting)
            return false;
    }
    // A guide without any file row is refused too.
    return count > 0;
}

} // namespace gx::ui
