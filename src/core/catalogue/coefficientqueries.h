#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/db/statement.h"

#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace gx
{

namespace db
{
class Database;
}

// The three coefficient tables stay on disk. Each query is prepared once on the reference
// connection and reused; a lookup fetches at most one row (the smallest area bracket that holds the
// area; NULL or 0 selectors match any value). The reference database does not change while the
// program runs, so the answers are kept: recomputing a project asks the same questions again and
// must not pay a query for each measure.
//
// They are kept by selectors and area bracket, not by area: the area only chooses which rows take
// part (those whose SuperficieMax reaches it), so two areas below the same smallest SuperficieMax
// of the selectors' rows select the very same rows and get the same answer. Kept by exact area,
// every building of its own area was a key of its own: a project of 100 000 buildings outgrew any
// bound and paid a query for each of them at every recomputation.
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

    static QString BracketsQueryText(Table table);

private:
    // The distinct SuperficieMax of the rows that one table's selectors match, ascending, with the
    // savings answer of each bracket once asked.
    struct Brackets {
        // False when a SuperficieMax is not a finite number (text, NULL, an infinity): SQL's
        // comparison is then not a plain one of numbers, and every ask of these selectors runs the
        // query itself.
        bool plain = true;
        std::vector<double> maxima;
        std::vector<std::optional<std::optional<Row>>> answers; // by bracket; empty until asked
    };
    using SelectorKey = std::tuple<int, int, int, int, int>; // table, measure, nature, source, use
    struct SelectorKeyHash {
        std::size_t operator()(const SelectorKey &key) const;
    };

    db::Statement &savings(Table table);
    db::Statement &activity(Table table);
    db::Statement &brackets(Table table);
    static void bindKey(db::Statement &statement, const Key &key);
    static void bindSelectors(db::Statement &statement, const Key &key);
    // The selectors' brackets, read once.
    Brackets &bracketsFor(Table table, const Key &key);
    // The index of the smallest bracket that holds the area, or maxima.size() when none does; only
    // for plain brackets and an area that is a number.
    static std::size_t bracketOf(const Brackets &brackets, double area);
    std::optional<Row> querySavings(Table table, const Key &key);
    bool queryActivity(Table table, const Key &key);

    db::Database &m_db;
    std::optional<db::Statement> m_savings[3];
    std::optional<db::Statement> m_activity[3];
    std::optional<db::Statement> m_brackets[3];
    // Hashed by selectors: a catalogue holds a few thousand combinations at most.
    std::unordered_map<SelectorKey, Brackets, SelectorKeyHash> m_kept;
};

} // namespace gx
