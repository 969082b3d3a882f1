// inventory over the demonstration projects and the files LibreOffice and Gnumeric save
// (tests/data/inventory/made/README.md says how they were made): each row read as the person sees it,
// the statuses and outputs of the command, the files it writes opened again by LibreOffice.

#include "clirunner.h"
#include "core/inventory/csvtable.h"
#include "spreadsheet/inventoryfile.h"
#include "support/testdatabase.h"

#include "buildinfo.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>

namespace gx::test
{
namespace
{

const QByteArray ReferenceKey(gx::build::DefaultReferenceDbPassword);

// On the bundled catalogue, which the demonstration projects are made from.
CliResult runBundled(const QStringList &arguments)
{
    return runCliOn(bundledReferenceDatabase(), ReferenceKey, arguments, 120000);
}

QString demo(const char *name)
{
    return QStringLiteral(GX_SOURCE_DIR "/examples/") + QLatin1String(name) + QStringLiteral(".gxorn");
}

QString made(const char *name)
{
    return testDataPath(QStringLiteral("inventory/made/") + QLatin1String(name));
}

const char *const Programme1 = "programme1-systemes-industriels";

QJsonObject rowAt(const QJsonArray &rows, int line)
{
    for (const QJsonValue &row : rows)
        if (row.toObject().value(QStringLiteral("line")).toInt() == line)
            return row.toObject();
    return {};
}

// The same rows, whichever program saved the file and in which format: the rounding told, the percentage
// as shown, the formula's value, the date refused as shown, the catalogue's symbols in spite of
// Windows-1252, the choice by its code; the hidden row and column told where the file keeps that they
// were hidden.
TEST(CliInventorySaved, EveryProgramsFileIsReadAsThePersonSeesIt)
{
    struct Case {
        const char *file;
        bool keepsHidden;
    } cases[] = {
        {"libreoffice.ods", true},
        {"libreoffice.xlsx", true},
        {"gnumeric.xlsx", true},
        {"libreoffice-utf8.csv", false},
        {"libreoffice-windows1252.csv", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const CliResult run = runBundled({QStringLiteral("inventory"), demo(Programme1), made(c.file),
                                          QStringLiteral("--dry-run"), QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        const QJsonObject doc = run.json().object();
        const QJsonArray rows = doc.value(QStringLiteral("rows")).toArray();
        ASSERT_EQ(rows.size(), 7) << run.out.toStdString();
        std::set<int> accepted;
        for (const QJsonValue &row : rows)
            if (row.toObject().value(QStringLiteral("status")).toString() == QLatin1String("accepted"))
                accepted.insert(row.toObject().value(QStringLiteral("line")).toInt());
        EXPECT_EQ(accepted, (std::set<int>{2, 3, 4, 5, 7, 8}));
        const QJsonObject date = rowAt(rows, 6);
        EXPECT_EQ(date.value(QStringLiteral("column")).toString(), QStringLiteral("Quantité"));
        EXPECT_EQ(date.value(QStringLiteral("reason")).toString(),
                  QStringLiteral("« 12/05/2026 » n'est pas un nombre."));
        EXPECT_EQ(rowAt(rows, 2).value(QStringLiteral("notes")).toArray().first().toString(),
                  QStringLiteral("Puissance (W) : 32,5 arrondi à 33"));
        const QJsonArray hidden = rowAt(rows, 4).value(QStringLiteral("notes")).toArray();
        EXPECT_EQ(hidden.size(), c.keepsHidden ? 1 : 0);
        if (c.keepsHidden)
            EXPECT_EQ(hidden.first().toString(), QStringLiteral("ligne masquée dans le classeur"));
        // The column of choice codes is hidden: told on the one row that fills it.
        const QJsonArray column = rowAt(rows, 8).value(QStringLiteral("notes")).toArray();
        EXPECT_EQ(column.size(), c.keepsHidden ? 1 : 0);
        if (c.keepsHidden)
            EXPECT_EQ(column.first().toString(),
                      QStringLiteral("colonne « Code du choix » masquée dans le classeur"));
        EXPECT_TRUE(rowAt(rows, 7).value(QStringLiteral("notes")).toArray().isEmpty());
        // 50 % of the building, not 0.5 % of it (nor 1 %): the savings of the whole measure's half.
        EXPECT_EQ(rowAt(rows, 5)
                      .value(QStringLiteral("savings"))
                      .toObject()
                      .value(QStringLiteral("admissible"))
                      .toInt(),
                  56250);
    }
}

// Each example row of the template applies to at least one demonstration project, but the simulated
// new building, which none of them is.
TEST(CliInventorySaved, TheTemplatesRowsImportIntoTheDemonstrationProjects)
{
    CliFiles files;
    const QString model = files.path(QStringLiteral("modele.csv"));
    ASSERT_EQ(runBundled({QStringLiteral("inventory-template"), QStringLiteral("-o"), model}).exitCode, 0);
    std::map<int, int> acceptedBy; // line -> projects
    int lines = 0;
    for (const char *project : {"programme1-systemes-industriels", "programme2-batiments-prescriptif",
                                "programme3-batiments-sur-mesure"}) {
        const QString out = files.path(QString::fromLatin1(project) + QStringLiteral(".gxorn"));
        const CliResult run = runBundled({QStringLiteral("inventory"), demo(project), model,
                                          QStringLiteral("-o"), out, QStringLiteral("--json")});
        const QJsonArray rows = run.json().object().value(QStringLiteral("rows")).toArray();
        lines = int(rows.size());
        EXPECT_TRUE(QFileInfo::exists(out)) << project;
        for (const QJsonValue &row : rows) {
            const QJsonObject r = row.toObject();
            if (r.value(QStringLiteral("status")).toString() == QLatin1String("accepted"))
                ++acceptedBy[r.value(QStringLiteral("line")).toInt()];
            else
                EXPECT_TRUE(r.value(QStringLiteral("reason"))
                                .toString()
                                .contains(QStringLiteral("n'est pas offerte")))
                    << project << ": " << r.value(QStringLiteral("message")).toString().toStdString();
        }
    }
    ASSERT_GT(lines, 5);
    EXPECT_EQ(int(acceptedBy.size()), lines - 1) << "only the simulated new building applies to none";
}

// The command's statuses and outputs, as its other commands keep them.
TEST(CliInventorySaved, StatusesAndOutputs)
{
    CliFiles files;
    const QString project = demo(Programme1);
    const QString out = files.path(QStringLiteral("sortie.gxorn"));
    struct Case {
        const char *name;
        QStringList arguments;
        int status;
        const char *message;
    } cases[] = {
        {"header alone",
         {files.write(QStringLiteral("entete.csv"), "Bâtiment;Mesure;Quantité\r\n;;\r\n\r\n ; ; \r\n"), "-o",
          out},
         1,
         "Aucune ligne à importer"},
        {"sheet of a CSV", {made("libreoffice-utf8.csv"), "--sheet", "Inventaire", "-o", out}, 2, "--sheet"},
        {"project under another name",
         {made("libreoffice.ods"), "-o", files.path(QStringLiteral("out.txt"))},
         2,
         ".gxorn"},
        {"first sheet without the columns",
         {made("libreoffice.xlsx"), "--sheet", "Notes", "-o", out},
         1,
         "Feuilles du classeur : Inventaire, Notes"},
        {"refused rows under another name",
         {made("libreoffice.ods"), "--refused", files.path(QStringLiteral("r.ods")), "-o", out},
         2,
         ".csv ou .xlsx"},
        {"past the memory budget",
         {made("empty-strings.xlsx"), "-o", out},
         1,
         "Le classeur dépasse la taille que le programme peut lire"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = runBundled(QStringList{QStringLiteral("inventory"), project} + c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("bad_alloc")));
        EXPECT_FALSE(QFileInfo::exists(out)) << "nothing is written";
    }
    for (const char *name : {"modele.ods", "modele"}) {
        const CliResult run = runBundled(
            {QStringLiteral("inventory-template"), QStringLiteral("-o"), files.path(QLatin1String(name))});
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_FALSE(files.exists(QLatin1String(name)));
    }

    // A cell naming a shared string that does not exist: its row refused with the reason, not lost.
    const CliResult missing = runBundled({QStringLiteral("inventory"), project, made("missing-string.xlsx"),
                                          QStringLiteral("--dry-run"), QStringLiteral("--json")});
    EXPECT_EQ(missing.exitCode, 1);
    const QJsonObject lost = rowAt(missing.json().object().value(QStringLiteral("rows")).toArray(), 3);
    EXPECT_EQ(lost.value(QStringLiteral("status")).toString(), QStringLiteral("refused"));
    EXPECT_EQ(lost.value(QStringLiteral("column")).toString(), QStringLiteral("Quantité"));
    EXPECT_TRUE(lost.value(QStringLiteral("reason")).toString().contains(QStringLiteral("B3")));
}

// The refused rows in either format: the file's own columns and the reason, readable as an inventory.
TEST(CliInventorySaved, RefusedRowsAsCsvOrWorkbook)
{
    CliFiles files;
    for (const char *name : {"refusees.xlsx", "refusees.csv"}) {
        SCOPED_TRACE(name);
        const QString refused = files.path(QLatin1String(name));
        const CliResult run = runBundled({QStringLiteral("inventory"), demo(Programme1),
                                          made("libreoffice.ods"), QStringLiteral("--dry-run"),
                                          QStringLiteral("--refused"), refused, QStringLiteral("--json")});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_EQ(run.json().object().value(QStringLiteral("refusedFile")).toString(), refused);
        const inventory::TInventoryTable table = spreadsheet::ReadInventoryFile(refused);
        EXPECT_EQ(table.header.last(), QStringLiteral("Raison du refus"));
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].cells.last(),
                  QStringLiteral("Ligne 6, colonne « Quantité » : « 12/05/2026 » n'est pas un nombre."));
    }
}

// LibreOffice opens the files the program writes with its CSV import's usual options (tab, comma and
// semicolon all separate) and finds every cell in its column: a reason holding ", colonne", a number
// written "1 234,56", a choice with a comma, a cell that would start a formula after a comma.
TEST(CliInventorySaved, LibreOfficeReadsTheWrittenFilesBackCellForCell)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the round trip through it is not checked";
    CliFiles files;
    const QString model = files.path(QStringLiteral("modele.csv"));
    ASSERT_EQ(runBundled({QStringLiteral("inventory-template"), QStringLiteral("-o"), model}).exitCode, 0);
    const QString inventory = files.write(QStringLiteral("inventaire.csv"),
                                          "Bâtiment;Mesure;Quantité;Puissance (W);Choix;Numéro de modèle\r\n"
                                          "1;200003;12;\"1 234,56\";;ABC-123\r\n"
                                          "1;200001;10;;\"Choix,=cmd|' /C calc'!A0\";\"=1+1\"\r\n"
                                          "1;999999;1;12.5;\"a\ttab\";x\r\n");
    const QString refused = files.path(QStringLiteral("refusees.csv"));
    runBundled({QStringLiteral("inventory"), demo(Programme1), inventory, QStringLiteral("--dry-run"),
                QStringLiteral("--refused"), refused});
    for (const QString &written : {model, refused}) {
        SCOPED_TRACE(written.toStdString());
        QProcess lo;
        lo.setProgram(soffice);
        lo.setArguments(
            {QStringLiteral("--headless"),
             QStringLiteral("-env:UserInstallation=file://") + files.path(QStringLiteral("lo-profile")),
             QStringLiteral("--infilter=CSV:9/44/59,34,76"), QStringLiteral("--convert-to"),
             QStringLiteral("xlsx"), QStringLiteral("--outdir"), files.path(QStringLiteral("lo")), written});
        lo.start();
        ASSERT_TRUE(lo.waitForFinished(180000));
        const QString converted = files.path(QStringLiteral("lo/") + QFileInfo(written).completeBaseName() +
                                             QStringLiteral(".xlsx"));
        ASSERT_TRUE(QFileInfo::exists(converted)) << lo.readAllStandardError().toStdString();
        const inventory::TInventoryTable original = spreadsheet::ReadInventoryFile(written);
        const inventory::TInventoryTable back = spreadsheet::ReadInventoryFile(converted);
        EXPECT_EQ(back.header, original.header);
        ASSERT_EQ(back.rows.size(), original.rows.size());
        for (size_t r = 0; r < original.rows.size(); ++r) {
            QStringList cells = original.rows[r].cells;
            QStringList read = back.rows[r].cells;
            while (read.size() < cells.size())
                read << QString();
            // What a neutralised cell becomes in the spreadsheet: the text without its apostrophe.
            for (QString &cell : cells)
                cell = inventory::UnneutralisedCell(cell);
            for (QString &cell : read)
                cell = inventory::UnneutralisedCell(cell);
            EXPECT_EQ(read, cells) << "row " << original.rows[r].line;
        }
    }
}

} // namespace
} // namespace gx::test
