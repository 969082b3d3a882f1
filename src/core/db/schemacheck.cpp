/*
 * Walks sqlite_master and tells whether the schema holds nothing but ordinary tables with accepted
 * names, SQLite's own tables and automatic indexes, and, if the caller permits them, ordinary
 * indexes. The first entry that fits none of these ends the walk with false, and an empty schema
 * passes.
 */
#include "core/db/schemacheck.h"

#include "core/db/database.h"
#include "core/db/statement.h"

#include <QRegularExpression>

#include <utility>

namespace gx::db
{

namespace
{

// SQLite keeps the text from the table's name on, quotes included (a renamed table gets "name").
bool isPlainTable(const QString &name, const QString &sql)
{
    // Virtual tables are also listed with type "table", but their SQL begins with CREATE VIRTUAL
    // TABLE and fails this test.
    const QLatin1String create("CREATE TABLE ");
    const QString text = sql.trimmed();
    if (!text.startsWith(create, Qt::CaseInsensitive))
        return false;
    for (const auto &[open, close] : {std::pair{"", ""}, {"\"", "\""}, {"[", "]"}, {"`", "`"}}) {
        const QString head = create + QLatin1String(open) + name + QLatin1String(close);
        // The character after the name must end it: for the name T, "CREATE TABLE T(" passes and
        // "CREATE TABLE TX(" does not. The size comparison keeps at() within the text.
        if (text.startsWith(head, Qt::CaseInsensitive) && text.size() > head.size() &&
            (text.at(head.size()).isSpace() || text.at(head.size()) == QLatin1Char('(')))
            return true;
    }
    return false;
}

bool isPlainIndex(const QString &sql)
{
    static const QRegularExpression create(QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?INDEX\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    return create.match(sql.trimmed()).hasMatch();
}

bool isSqliteTable(const QString &name)
{
    // The prefix covers the numbered statistics tables that ANALYZE creates, such as sqlite_stat1.
    // Names matched here are never passed to nameAllowed, so callers need not list them.
    return name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QLatin1String("sqlite_stat"), Qt::CaseInsensitive);
}

} // namespace

bool HoldsOnlyPlainTables(Database &db, const std::function<bool(const QString &)> &nameAllowed,
                          bool allowIndexes)
{
    auto query = db.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    while (query.step()) {
        const QString type = query.textValue(QStringLiteral("type"));
        const QString name = query.textValue(QStringLiteral("name"));
        const QString sql = query.textValue(QStringLiteral("sql"));
        // Refused by default, so types without a branch below, such as views and triggers, are
        // rejected.
        bool allowed = false;
        if (query.isNull(QStringLiteral("sql")))
            // The indexes SQLite makes for UNIQUE and PRIMARY KEY constraints carry no SQL.
            allowed = type == QLatin1String("index") && name.startsWith(QLatin1String("sqlite_autoindex_"));
        else if (type == QLatin1String("table"))
            allowed = (isSqliteTable(name) || nameAllowed(name)) && isPlainTable(name, sql);
        else if (type == QLatin1String("index"))
            allowed = allowIndexes && isPlainIndex(sql);
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace gx::db
