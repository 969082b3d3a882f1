/*
 * Answers whether coefficient rows exist for a measure and which savings coefficients apply, with
 * few trips to the database. A request first obtains the area brackets of its selectors, read once
 * and kept in m_kept, then finds its bracket by binary search. Exists can answer from that
 * position alone, while Lookup runs the savings query at the first request for a bracket and keeps
 * the result. NaN areas and brackets that are not plain numbers bypass the kept data and query
 * directly.
 */
#include "core/catalogue/coefficientqueries.h"

#include "core/db/database.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>

namespace gx
{

namespace
{

// Far more selector combinations than the catalogue holds: a bound all the same, since the keys
// come from the project.
constexpr std::size_t MaxKeptSelectors = 20000;

const char *tableName(TGxTavCoefficientQueries::Table table)
{
    switch (table) {
    case TGxTavCoefficientQueries::Table::EnvTherm:
        return "tblInfoEnvTherm";
    case TGxTavCoefficientQueries::Table::CVCA:
        return "tblInfoCVCA";
    case TGxTavCoefficientQueries::Table::Refrigeration:
        return "tblInfoRefrigeration";
    }
    throw std::runtime_error("Error Message");
}

// Checks the enum value before it indexes the statement arrays, which have three elements each.
int tableIndex(TGxTavCoefficientQueries::Table table)
{
    const int index = static_cast<int>(table);
    if (index < 0 || index > 2)
        throw std::runtime_error("Error Message");
    return index;
}

// The selector conditions; only the envelope's savings text spells the nature's NULL test with the
// column's own capitals.
QString selectorConditions(bool natureCapitals)
{
    const QString natureNull =
        natureCapitals ? QStringLiteral("NatureID is null") : QStringLiteral("natureid is null");
    // The measure must match exactly. The other three selectors also accept rows holding 0 or
    // NULL, so one request can match both specific and general rows.
    return QStringLiteral(
               "(MesureID = :pMesureID) and ((NatureID = :pNatureID) or (NatureID = 0) or (%1)) and  "
               "((SourceID = :pSourceID) or (SourceID = 0) or (SourceID is null)) and  ((VocationID = "
               ":pVocationID) or (VocationID = 0) or (VocationID is null))")
        .arg(natureNull);
}

QString queryText(TGxTavCoefficientQueries::Table table, const QString &identifierColumn, bool natureCapitals)
{
    // The identifier column text brings its own comma and space, so an empty one leaves a valid
    // column list. The ascending order puts the smallest sufficient bracket first, which the
    // savings query relies on when it reads a single row.
    return QStringLiteral(
               "SELECT %1Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoGx_m, Calc_EcoGx_b  FROM %2  WHERE %3 "
               "and    (SuperficieMax >= :pArea)  ORDER BY SuperficieMax   ")
        .arg(identifierColumn, QString::fromLatin1(tableName(table)), selectorConditions(natureCapitals));
}

std::size_t combined(std::initializer_list<std::uint64_t> fields)
{
    // Boost's hash_combine.
    std::size_t seed = 0;
    for (std::uint64_t v : fields)
        seed ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

} // namespace

TGxTavCoefficientQueries::TGxTavCoefficientQueries(db::Database &db) : m_db(db) {}

QString TGxTavCoefficientQueries::SavingsQueryText(Table table)
{
    return queryText(table, QString(), table == Table::EnvTherm);
}

QString TGxTavCoefficientQueries::ActivityQueryText(Table table)
{
    switch (table) {
    case Table::EnvTherm:
        return queryText(table, QString(), false);
    case Table::CVCA:
        return queryText(table, QStringLiteral("id, "), false);
    case Table::Refrigeration:
        return queryText(table, QStringLiteral("ID, "), false);
    }
    throw std::runtime_error("Error Message");
}

db::Statement &TGxTavCoefficientQueries::savings(Table table)
{
    // Preparation waits for the first use of the table; the same statement then serves later
    // calls, which must reset it before binding new values.
    std::optional<db::Statement> &statement = m_savings[tableIndex(table)];
    if (!statement)
        statement.emplace(m_db.prepare(SavingsQueryText(table)));
    return *statement;
}

db::Statement &TGxTavCoefficientQueries::activity(Table table)
{
    std::optional<db::Statement> &statement = m_activity[tableIndex(table)];
    if (!statement)
        statement.emplace(m_db.prepare(ActivityQueryText(table)));
    return *statement;
}

QString TGxTavCoefficientQueries::BracketsQueryText(Table table)
{
    // "Plain": a finite number, which compares with an area as a C++ double does.
    return QStringLiteral(
               "SELECT DISTINCT SuperficieMax, CASE WHEN typeof(SuperficieMax) IN ('real', 'integer') "
               "THEN SuperficieMax > -9e999 AND SuperficieMax < 9e999 ELSE 0 END AS Plain FROM %1 "
               "WHERE %2 ORDER BY SuperficieMax")
        .arg(QString::fromLatin1(tableName(table)), selectorConditions(false));
}

db::Statement &TGxTavCoefficientQueries::brackets(Table table)
{
    std::optional<db::Statement> &statement = m_brackets[tableIndex(table)];
    if (!statement)
        statement.emplace(m_db.prepare(BracketsQueryText(table)));
    return *statement;
}

void TGxTavCoefficientQueries::bindSelectors(db::Statement &statement, const Key &key)
{
    // The area is left out because the brackets query has no :pArea parameter; bindKey adds it for
    // the other two queries.
    statement.bind(":pMesureID", key.mesureId)
        .bind(":pNatureID", key.natureId)
        .bind(":pSourceID", key.sourceId)
        .bind(":pVocationID", key.vocationId);
}

void TGxTavCoefficientQueries::bindKey(db::Statement &statement, const Key &key)
{
    bindSelectors(statement, key);
    statement.bind(":pArea", key.area);
}

std::size_t TGxTavCoefficientQueries::SelectorKeyHash::operator()(const SelectorKey &key) const
{
    const auto [table, mesure, nature, source, vocation] = key;
    return combined({std::uint64_t(table), std::uint64_t(mesure), std::uint64_t(nature),
                     std::uint64_t(source), std::uint64_t(vocation)});
}

// The returned reference points into m_kept and lasts until the map is cleared, which can happen
// at a later call with new selectors. Callers therefore finish with it before asking for other
// brackets.
TGxTavCoefficientQueries::Brackets &TGxTavCoefficientQueries::bracketsFor(Table table, const Key &key)
{
    const SelectorKey selectors{tableIndex(table), key.mesureId, key.natureId, key.sourceId, key.vocationId};
    const auto known = m_kept.find(selectors);
    if (known != m_kept.end())
        return known->second;

    Brackets read;
    db::Statement &statement = brackets(table);
    statement.reset();
    bindSelectors(statement, key);
    try {
        while (statement.step()) {
            if (!statement.boolValue(QStringLiteral("Plain"))) {
                // One such value disqualifies the whole set, including the maxima already read,
                // because the binary search needs all of them to be ordinary numbers.
                read.plain = false;
                read.maxima.clear();
                break;
            }
            read.maxima.push_back(statement.doubleValue(QStringLiteral("SuperficieMax")));
        }
    } catch (...) {
        // The statement is reused, so it must not stay in the middle of its rows. Nothing has been
        // stored yet, and the next request reads the brackets again.
        statement.reset();
        throw;
    }
    statement.reset();
    // Answers and maxima share their indexes, so both must have the same size.
    read.answers.resize(read.maxima.size());
    // At the limit everything is dropped at once. This costs only repeated queries, since each
    // entry can be rebuilt from the database.
    if (m_kept.size() >= MaxKeptSelectors)
        m_kept.clear();
    return m_kept.emplace(selectors, std::move(read)).first->second;
}

std::size_t TGxTavCoefficientQueries::bracketOf(const Brackets &brackets, double area)
{
    // The rows taken part are those whose SuperficieMax >= area: the first bracket not below it.
    return std::size_t(std::lower_bound(brackets.maxima.begin(), brackets.maxima.end(), area) -
                       brackets.maxima.begin());
}

std::optional<TGxTavCoefficientQueries::Row> TGxTavCoefficientQueries::Lookup(Table table, const Key &key)
{
    // A NaN area is bound as NULL and matches no row; the query says so itself.
    if (std::isnan(key.area))
        return querySavings(table, key);
    Brackets &kept = bracketsFor(table, key);
    if (!kept.plain)
        return querySavings(table, key);
    const std::size_t bracket = bracketOf(kept, key.area);
    if (bracket == kept.maxima.size())
        return std::nullopt; // above every bracket: no row reaches the area
    // The outer optional tells whether the bracket was asked before, the inner one whether a row
    // was found, so a "no row" result is kept too.
    std::optional<std::optional<Row>> &answer = kept.answers[bracket];
    // The query runs with the area of whichever request comes first; other areas in the bracket
    // select the same rows. If it throws, the slot stays empty and the next request tries again.
    if (!answer)
        answer = querySavings(table, key);
    return *answer;
}

bool TGxTavCoefficientQueries::Exists(Table table, const Key &key)
{
    // Comparisons with NaN are false, so the binary search would stop at index 0 and report a
    // match that the query does not give.
    if (std::isnan(key.area))
        return queryActivity(table, key);
    const Brackets &kept = bracketsFor(table, key);
    if (!kept.plain)
        return queryActivity(table, key);
    // Each maximum comes from a row matching the selectors, so finding a bracket proves that a row
    // exists without running the activity query.
    return bracketOf(kept, key.area) < kept.maxima.size();
}

std::optional<TGxTavCoefficientQueries::Row> TGxTavCoefficientQueries::querySavings(Table table,
                                                                                    const Key &key)
{
    db::Statement &statement = savings(table);
    statement.reset();
    bindKey(statement, key);
    std::optional<Row> row;
    // The values are copied into the row before the reset, so the result does not depend on the
    // statement's position.
    try {
        // Only the first row counts: the smallest area bracket that holds the area.
        if (statement.step())
            row = Row{statement.doubleValue(QStringLiteral("Calc_EcoAdm_m")),
                      statement.doubleValue(QStringLiteral("Calc_EcoAdm_b")),
                      statement.doubleValue(QStringLiteral("Calc_EcoGx_m")),
                      statement.doubleValue(QStringLiteral("Calc_EcoGx_b"))};
    } catch (...) {
        statement.reset();
        throw;
    }
    statement.reset();
    return row;
}

bool TGxTavCoefficientQueries::queryActivity(Table table, const Key &key)
{
    db::Statement &statement = activity(table);
    statement.reset();
    bindKey(statement, key);
    bool found = false;
    try {
        // The step's result is the whole answer; the selected columns are not read.
        found = statement.step();
    } catch (...) {
        statement.reset();
        throw;
    }
    statement.reset();
    return found;
}

} // namespace gx
