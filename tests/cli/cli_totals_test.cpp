// The savings totals are checked 32-bit sums that check, report and export refuse to overflow: import and
// inventory refuse, before writing anything, a project that would overflow them, and what they do write
// reads back through every command.

#include "clirunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

// "Autre" measures (500002) of the test catalogue, each saving its figure in electric kWh, in buildings of
// the sample's kind (program 1). One list of savings per building.
QByteArray autreProject(const std::vector<std::vector<qint64>> &buildings)
{
    QByteArray sites;
    for (std::size_t b = 0; b < buildings.size(); ++b) {
        QByteArray measures;
        for (const qint64 kwh : buildings[b])
            measures += (measures.isEmpty() ? "" : ", ") +
                        QByteArray(R"({ "mesureId": 500002, "consKWh": [%1, 0, 0, 0] })")
                            .replace("%1", QByteArray::number(kwh));
        sites +=
            (sites.isEmpty() ? "" : ", ") + QByteArray(R"({ "no": %N, "name": "Usine %N", "vocationId": -1,
      "nature": 2, "source": 1, "area": 5000.0, "consRef": [0, 0, 0, 0], "consRefKWh": [0, 0, 0, 0],
      "measures": [ %M ] })")
                                                .replace("%N", QByteArray::number(qulonglong(b + 1)))
                                                .replace("%M", measures);
    }
    return R"({ "format": "gx-tav-project", "formatVersion": 1, "gxProg": 1, "noDossier": "ABCD-12345",
  "isSealed": false, "isConfirmedByUser": false, "sites": [ )" +
           sites + " ] }";
}

constexpr qint64 Big = 500000000; // the most the wizard lets one "Autre" measure save

struct OverflowCase {
    const char *name;
    std::vector<std::vector<qint64>> buildings;
    const char *message; // what the refusal names
};

void PrintTo(const OverflowCase &c, std::ostream *out)
{
    *out << c.name;
}

const OverflowCase OverflowCases[] = {
    {"building_total", {{Big, Big, Big, Big, Big}}, "(économies du bâtiment « 1 - Usine 1 »)"},
    // 2 147 483 647 in the end, but the gains alone leave the range: a reading in another order would
    // overflow.
    {"building_gains_before_losses",
     {{Big, Big, Big, Big, 147483647, 1, -1}},
     "(économies du bâtiment « 1 - Usine 1 »)"},
    {"project_total",
     {{Big, Big, Big, Big}, {147483647}, {1}},
     "(économies admissibles du projet, au bâtiment « 3 - Usine 3 »)"},
};

class CliTotalsOverflow : public ::testing::TestWithParam<OverflowCase>
{
};

TEST_P(CliTotalsOverflow, ImportRefusesBeforeWritingAndNamesTheBuilding)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), autreProject(GetParam().buildings));
    const QString out = files.path(QStringLiteral("out.gxorn"));
    const CliResult run = runCli({QStringLiteral("import"), in, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Dépassement de capacité : "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().message))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Totals, CliTotalsOverflow, ::testing::ValuesIn(OverflowCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A project whose admissible total is 2^31 - 1 kWh, the most the checked sums hold.
const std::vector<std::vector<qint64>> AtTheLimit = {{Big, Big, Big, Big}, {147483647}};

TEST(CliTotals, AProjectAtTheLimitIsWrittenAndReadBackByEveryCommand)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), autreProject(AtTheLimit));
    const QString out = files.path(QStringLiteral("out.gxorn"));
    ASSERT_EQ(runCli({QStringLiteral("import"), in, QStringLiteral("-o"), out}).exitCode, 0);

    const CliResult check = runCli({QStringLiteral("check"), out, QStringLiteral("--json")});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    for (const QString &kind : {QStringLiteral("saisie"), QStringLiteral("synthese")}) {
        const CliResult report = runCli({QStringLiteral("report"), out, QStringLiteral("--kind"), kind,
                                         QStringLiteral("-o"), files.path(kind + QStringLiteral(".html"))});
        EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
    }
    const CliResult exported = runCli({QStringLiteral("export"), out});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.json().object().value(QStringLiteral("economiesAdmissiblesTotal")),
              QJsonValue(2147483647.0));
}

TEST(CliTotals, InventoryRefusesRowsThatTakeTheProjectOverAndWritesNothing)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), autreProject(AtTheLimit));
    const QString project = files.path(QStringLiteral("projet.gxorn"));
    ASSERT_EQ(runCli({QStringLiteral("import"), in, QStringLiteral("-o"), project}).exitCode, 0);
    // One lighting row that the checks accept, saving a few kWh more than the project can hold.
    const QString inventory = files.write(QStringLiteral("inventaire.csv"),
                                          "Bâtiment;Mesure;Quantité;Puissance (W);Type de régulation\r\n"
                                          "2;100002;10;40;Détecteur <présence> & minuterie\r\n");
    const QString out = files.path(QStringLiteral("sortie.gxorn"));
    const CliResult run =
        runCli({QStringLiteral("inventory"), project, inventory, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 1);
    // The other buildings' total, then the one the rows went to.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Dépassement de capacité : 2000000000 + 14748")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("au bâtiment « 2 - Usine 2 »"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
} // namespace gx::test
