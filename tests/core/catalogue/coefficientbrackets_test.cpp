// The coefficient answers are kept by selectors and area bracket: whatever the order in which areas
// are asked, each must get exactly the row the query itself gives for that area.

#include "core/catalogue/coefficientqueries.h"
#include "core/db/database.h"
#include "core/db/statement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace gx;
using Table = TGxTavCoefficientQueries::Table;
using Key = TGxTavCoefficientQueries::Key;

namespace
{

// Rows whose brackets overlap across selectors: one SuperficieMax shared by a row of any nature and
// one of nature 2 (whichever the query's order puts first must win), a NULL use, a use of its own.
// The refrigeration table holds what no plain comparison of numbers can stand for: a text and an
// infinite SuperficieMax.
const char *const Schema = R"(
CREATE TABLE tblInfoCVCA (id INTEGER PRIMARY KEY, MesureID INTEGER NOT NULL, NatureID INTEGER,
  SourceID INTEGER, VocationID INTEGER, SuperficieMax REAL, Calc_EcoGx_m REAL NOT NULL,
  Calc_EcoGx_b REAL NOT NULL, Calc_EcoAdm_m REAL NOT NULL, Calc_EcoAdm_b REAL NOT NULL);
INSERT INTO tblInfoCVCA VALUES (1, 7, 0, 1, NULL, 1000, 1, 0, 0, 0);
INSERT INTO tblInfoCVCA VALUES (2, 7, 2, 1, NULL, 1000, 2, 0, 0, 0);
INSERT INTO tblInfoCVCA VALUES (3, 7, 2, 1, 5, 2500.5, 3, 0, 0, 0);
INSERT INTO tblInfoCVCA VALUES (4, 7, NULL, 0, NULL, 10000, 4, 0, 0, 0);
INSERT INTO tblInfoCVCA VALUES (5, 7, 2, 1, NULL, 10000, 5, 0, 0, 0);
INSERT INTO tblInfoCVCA VALUES (6, 7, 1, 2, 5, -50, 6, 0, 0, 0);
INSERT INTO tblInfoCVCA VALUES (7, 8, 2, 1, NULL, 500, 7, 0, 0, 0);
CREATE TABLE tblInfoRefrigeration (ID INTEGER PRIMARY KEY, MesureID INTEGER NOT NULL, NatureID INTEGER,
  SourceID INTEGER, VocationID INTEGER, SuperficieMax REAL, Calc_EcoGx_m REAL NOT NULL,
  Calc_EcoGx_b REAL NOT NULL, Calc_EcoAdm_m REAL NOT NULL, Calc_EcoAdm_b REAL NOT NULL);
INSERT INTO tblInfoRefrigeration VALUES (1, 7, 2, 1, NULL, 300, 11, 0, 0, 0);
INSERT INTO tblInfoRefrigeration VALUES (2, 7, 2, 1, NULL, 'grand', 12, 0, 0, 0);
INSERT INTO tblInfoRefrigeration VALUES (3, 7, 2, 1, NULL, 9e999, 13, 0, 0, 0);
INSERT INTO tblInfoRefrigeration VALUES (4, 9, 2, 1, NULL, 9e999, 14, 0, 0, 0);
INSERT INTO tblInfoRefrigeration VALUES (5, 9, 2, 1, NULL, 40, 15, 0, 0, 0);
)";

// The query itself, run afresh: the reference each kept answer must equal (EcoGx_m names the row).
std::optional<double> queried(db::Database &db, const QString &sql, const Key &key)
{
    db::Statement statement = db.prepare(sql);
    statement.bind(":pMesureID", key.mesureId)
        .bind(":pNatureID", key.natureId)
        .bind(":pSourceID", key.sourceId)
        .bind(":pVocationID", key.vocationId)
        .bind(":pArea", key.area);
    if (!statement.step())
        return std::nullopt;
    return statement.doubleValue(QStringLiteral("Calc_EcoGx_m"));
}

// Every bracket, each side of it, and the areas that compare oddly.
std::vector<double> areasAround(const std::vector<double> &brackets)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> areas{0, -0.0, -1, -inf, inf, 1e300, std::nan("")};
    for (double b : brackets) {
        areas.push_back(b);
        areas.push_back(std::nextafter(b, -inf));
        areas.push_back(std::nextafter(b, inf));
        areas.push_back(b - 1);
        areas.push_back(b + 1);
    }
    return areas;
}

struct SelectorCase {
    Table table;
    int mesure, nature, source, vocation;
};

TEST(CoefficientBrackets, EveryAreaInEitherOrderGetsTheQuerysOwnRow)
{
    db::Database db{db::Database::InMemory{}};
    db.exec(QString::fromUtf8(Schema));
    const SelectorCase selectors[] = {
        {Table::CVCA, 7, 2, 1, 5}, {Table::CVCA, 7, 2, 1, 3},          {Table::CVCA, 7, 1, 1, 5},
        {Table::CVCA, 7, 1, 2, 5}, {Table::CVCA, 7, 3, 3, 3},          {Table::CVCA, 8, 2, 1, 1},
        {Table::CVCA, 9, 2, 1, 1}, {Table::Refrigeration, 7, 2, 1, 1}, {Table::Refrigeration, 9, 2, 1, 1}};
    const std::vector<double> areas = areasAround({-50, 40, 300, 500, 1000, 2500.5, 10000});
    for (bool ascending : {true, false}) {
        // A fresh set of kept answers for each order: the first area asked in a bracket differs.
        TGxTavCoefficientQueries queries(db);
        for (const SelectorCase &s : selectors) {
            for (std::size_t i = 0; i < areas.size(); ++i) {
                const double area = areas[ascending ? i : areas.size() - 1 - i];
                const Key key{s.mesure, s.nature, s.source, s.vocation, area};
                SCOPED_TRACE(testing::Message()
                             << "table " << int(s.table) << " mesure " << s.mesure << " nature " << s.nature
                             << " source " << s.source << " use " << s.vocation << " area " << area
                             << (ascending ? " ascending" : " descending"));
                const std::optional<double> expected =
                    queried(db, TGxTavCoefficientQueries::SavingsQueryText(s.table), key);
                // Asked twice: the kept answer must be the one the first ask found.
                for (int run = 0; run < 2; ++run) {
                    const auto row = queries.Lookup(s.table, key);
                    ASSERT_EQ(row.has_value(), expected.has_value());
                    if (row) {
                        EXPECT_EQ(row->EcoGx_m, *expected);
                    }
                    EXPECT_EQ(
                        queries.Exists(s.table, key),
                        queried(db, TGxTavCoefficientQueries::ActivityQueryText(s.table), key).has_value());
                }
            }
        }
    }
}

} // namespace
