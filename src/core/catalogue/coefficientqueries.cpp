#include "core/catalogue/coefficientqueries.h"

#include "core/db/database.h"

#include <cstring>
#include <functional>

namespace gx
{

namespace
{

constexpr std::size_t MaxKeptAnswers = 20000;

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

int tableIndex(TGxTavCoefficientQueries::Table table)
{
    const int index = static_cast<int>(table);
    if (index < 0 || index > 2)
        throw std::runtime_error("Error Message");
    return index;
}

// The selector conditions; only the envelope's savings text spells the nature's NULL test with the
// column's own capitals.
QString queryText(TGxTavCoefficientQueries::Table table, const QString &identifierColumn, bool natureCapitals)
{
    const QString natureNull =
        natureCapitals ? QStringLiteral("NatureID is null") : QStringLiteral("natureid is null");
    return QStringLiteral(
               "SELECT %1Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoGx_m, Calc_EcoGx_b  FROM %2  WHERE "
               "(MesureID = :pMesureID) and ((NatureID = :pNatureID) or (NatureID = 0) or (%3)) and  "
               "((SourceID = :pSourceID) or (SourceID = 0) or (SourceID is null)) and  ((VocationID = "
               ":pVocationID) or (VocationID = 0) or (VocationID is null)) and    (SuperficieMax >= "
               ":pArea)  ORDER BY SuperficieMax   ")
        .arg(identifierColumn, QString::fromLatin1(tableName(table)), natureNull);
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

void TGxTavCoefficientQueries::bindKey(db::Statement &statement, const Key &key)
{
    statement.bind(":pMesureID", key.mesureId)
        .bind(":pNatureID", key.natureId)
        .bind(":pSourceID", key.sourceId)
        .bind(":pVocationID", key.vocationId)
        .bind(":pArea", key.area);
}

std::size_t TGxTavCoefficientQueries::CacheKeyHash::operator()(const CacheKey &key) const
{
    // Boost's hash_combine over the six fields.
    std::size_t seed = 0;
    const auto combine = [&seed](std::uint64_t v) {
        seed ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    std::apply([&combine](auto... field) { (combine(static_cast<std::uint64_t>(field)), ...); }, key);
    return seed;
}

std::optional<TGxTavCoefficientQueries::Row> TGxTavCoefficientQueries::Lookup(Table table, const Key &key)
{
    std::uint64_t areaBits = 0;
    static_assert(sizeof areaBits == sizeof key.area);
    std::memcpy(&areaBits, &key.area, sizeof areaBits);
    const CacheKey cacheKey{tableIndex(table), key.mesureId,   key.natureId,
                            key.sourceId,      key.vocationId, areaBits};
    const auto known = m_answers.find(cacheKey);
    if (known != m_answers.end())
        return known->second;
    // Far more keys than any project holds: start afresh rather than grow without bound.
    if (m_answers.size() >= MaxKeptAnswers)
        m_answers.clear();

    db::Statement &statement = savings(table);
    statement.reset();
    bindKey(statement, key);
    std::optional<Row> row;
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
    m_answers.emplace(cacheKey, row);
    return row;
}

bool TGxTavCoefficientQueries::Exists(Table table, const Key &key)
{
    db::Statement &statement = activity(table);
    statement.reset();
    bindKey(statement, key);
    bool found = false;
    try {
        found = statement.step();
    } catch (...) {
        statement.reset();
        throw;
    }
    statement.reset();
    return found;
}

} // namespace gx
