#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/db/statement.h"

#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace gx
{

namespace db
{
class Database;
}

// The three coefficient tables stay on disk. Each query is prepared once on the reference
// connection and reused; a lookup fetches at most one row (the smallest area bracket that holds the
// area; NULL or 0 selectors match any value). The reference database does not change while the
// program runs, so each savings lookup's answer is kept by key: recomputing a project asks the
// same questions again and must not pay a query for each measure.
class TGxTavCoefficientQueries
{
public:
    enum class Table { EnvTherm = 0, CVCA = 1, Refrigeration = 2 };

    struct Row {
        double EcoAdm_m = 0;
        double EcoAdm_b = 0;
        double EcoGx_m = 0;
        double EcoGx_b = 0;
    };

    struct Key {
        int mesureId = 0;
        int natureId = 0;
        int sourceId = 0;
        int vocationId = 0;
        double area = 0;
    };

    explicit TGxTavCoefficientQueries(db::Database &db);

    // The savings coefficients, or none when no row matches.
    std::optional<Row> Lookup(Table table, const Key &key);
    // Whether a row matches (the activity test's query, which also selects the row identifier).
    bool Exists(Table table, const Key &key);

    static QString SavingsQueryText(Table table);
    static QString ActivityQueryText(Table table);

private:
    db::Statement &savings(Table table);
    db::Statement &activity(Table table);
    static void bindKey(db::Statement &statement, const Key &key);

    db::Database &m_db;
    std::optional<db::Statement> m_savings[3];
    std::optional<db::Statement> m_activity[3];
    // Answers by table and key (the area by its bits, so that every value compares, NaN included).
    // Hashed: a large project keeps thousands of keys, one per measure and building area.
    using CacheKey = std::tuple<int, int, int, int, int, std::uint64_t>;
    struct CacheKeyHash {
        std::size_t operator()(const CacheKey &key) const;
    };
    std::unordered_map<CacheKey, std::optional<Row>, CacheKeyHash> m_answers;
};

} // namespace gx
