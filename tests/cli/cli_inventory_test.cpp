// inventory and inventory-template end to end: the result of each row, the project written (or not), the
// exit status.

#include "clirunner.h"
#include "support/testdatabase.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

class CliInventory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A sealed project takes no measure: the sample, not yet sealed.
        QByteArray json = sampleProjectJson();
        json.replace("\"isSealed\": true", "\"isSealed\": false");
        const QString in = files.write(QStringLiteral("sample.json"), json);
        project = files.path(QStringLiteral("projet.gxorn"));
        ASSERT_EQ(runCli({QStringLiteral("import"), in, QStringLiteral("-o"), project}).exitCode, 0);
    }

    // The number of measures of the project file, as export sees it.
    int measureCount(const QString &path)
    {
        const CliResult run = runCli({QStringLiteral("export"), path});
        int count = 0;
        for (const QJsonValue &site : run.json().object().value(QStringLiteral("sites")).toArray())
            count += site.toObject().value(QStringLiteral("measures")).toArray().size();
        return count;
    }

    CliFiles files;
    QString project;
};

const QByteArray Inventory = "Bâtiment;Mesure;Quantité;Puissance (W);Type de régulation\r\n"
                             "1;100002;10;40;Détecteur <présence> & minuterie\r\n"
                             "1;100002;10;1 500;Détecteur <présence> & minuterie\r\n"
                             "1;=cmd|' /C calc'!A0;1;40;Détecteur <présence> & minuterie\r\n";

TEST_F(CliInventory, WritesTheAcceptedRowsAndFailsWhenARowIsRefused)
{
    const QString inventory = files.write(QStringLiteral("inventaire.csv"), Inventory);
    const QString out = files.path(QStringLiteral("sortie.gxorn"));
    const int before = measureCount(project);
    const CliResult run = runCli({QStringLiteral("inventory"), project, inventory, QStringLiteral("-o"), out,
                                  QStringLiteral("--json")});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QJsonObject doc = run.json().object();
    EXPECT_EQ(doc.value(QStringLiteral("accepted")).toInt(), 1);
    EXPECT_EQ(doc.value(QStringLiteral("refused")).toInt(), 2);
    EXPECT_TRUE(doc.value(QStringLiteral("written")).toBool());
    const QJsonArray rows = doc.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("status")).toString(), QStringLiteral("accepted"));
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("measure")).toInt(), 100002);
    EXPECT_GT(rows[0]
                  .toObject()
                  .value(QStringLiteral("savings"))
                  .toObject()
                  .value(QStringLiteral("admissible"))
                  .toInt(),
              0);
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("line")).toInt(), 3);
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("column")).toString(), QStringLiteral("Puissance (W)"));
    EXPECT_TRUE(
        rows[1].toObject().value(QStringLiteral("reason")).toString().contains(QStringLiteral("maximum")));
    EXPECT_EQ(rows[2].toObject().value(QStringLiteral("column")).toString(), QStringLiteral("Mesure"));
    EXPECT_EQ(measureCount(out), before + 1);
    EXPECT_EQ(measureCount(project), before) << "the project read is left as it was";

    // Text output: one line per row, then the totals.
    const CliResult text =
        runCli({QStringLiteral("inventory"), project, inventory, QStringLiteral("--dry-run")});
    EXPECT_EQ(text.exitCode, 1);
    const QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Ligne 2 : acceptée, bâtiment 1")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Ligne 3, colonne « Puissance (W) » : ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("1 ligne(s) acceptée(s), 2 refusée(s)")));
}

TEST_F(CliInventory, DryRunWritesNothingAndAllAcceptedSucceeds)
{
    const QString inventory = files.write(QStringLiteral("bon.csv"),
                                          Inventory.left(Inventory.indexOf("\r\n1;100002;10;1")) + "\r\n");
    const QString out = files.path(QStringLiteral("sortie.gxorn"));
    const CliResult dry = runCli({QStringLiteral("inventory"), project, inventory, QStringLiteral("-o"), out,
                                  QStringLiteral("--dry-run"), QStringLiteral("--json")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_FALSE(dry.json().object().value(QStringLiteral("written")).toBool());
    EXPECT_FALSE(files.exists(QStringLiteral("sortie.gxorn")));
    const CliResult run =
        runCli({QStringLiteral("inventory"), project, inventory, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(files.exists(QStringLiteral("sortie.gxorn")));
}

TEST_F(CliInventory, BadInputsAreToldAndNothingIsWritten)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"vide.csv", "", "Le fichier est vide."},
        {"image.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), "pas un tableur"},
        {"inconnu.csv", "Produit;Prix\r\nx;1\r\n", "Aucune colonne de l'en-tête"},
        {"long.csv", QByteArray("Mesure\r\n") + QByteArray(1000000, '9'), "Ligne 2 : la ligne dépasse"},
        {"octets.csv", "\xEF\xBB\xBFMesure\r\n\xC3\x28\r\n", "octets invalides"},
    };
    for (const Case &c : cases) {
        const QString inventory = files.write(QString::fromLatin1(c.name), c.bytes);
        const CliResult run = runCli({QStringLiteral("inventory"), project, inventory, QStringLiteral("-o"),
                                      files.path(QStringLiteral("sortie.gxorn"))});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.name) + QStringLiteral(" : ")))
            << run.err.toStdString();
        EXPECT_FALSE(files.exists(QStringLiteral("sortie.gxorn"))) << c.name;
    }
    const CliResult usage =
        runCli({QStringLiteral("inventory"), project, files.path(QStringLiteral("vide.csv"))});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("check"), project, QStringLiteral("--dry-run")}).exitCode, 2);
}

// The template of each format reads back as an inventory whose example rows the command takes.
TEST_F(CliInventory, TheTemplateInBothFormatsIsAnInventory)
{
    for (const char *name : {"modele.xlsx", "modele.csv"}) {
        const QString path = files.path(QString::fromLatin1(name));
        const CliResult made = runCli({QStringLiteral("inventory-template"), QStringLiteral("-o"), path});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        const CliResult run = runCli({QStringLiteral("inventory"), project, path, QStringLiteral("--dry-run"),
                                      QStringLiteral("--json")});
        EXPECT_GT(run.json().object().value(QStringLiteral("accepted")).toInt(), 0)
            << name << run.out.toStdString();
    }
    EXPECT_TRUE(files.read(QStringLiteral("modele.xlsx")).startsWith("PK\x03\x04"));
    EXPECT_TRUE(QString::fromUtf8(files.read(QStringLiteral("modele-colonnes.csv")))
                    .contains(QStringLiteral("Horaire annuel")));
}

} // namespace
} // namespace gx::test
