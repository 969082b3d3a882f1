// compute, import and export: the JSON document read and written by the command line, the round
// trip through a project file, and inputs that must be refused with a message naming the key.

#include "clirunner.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

QJsonObject firstSite(const QJsonDocument &doc)
{
    return doc.object().value(QStringLiteral("sites")).toArray().first().toObject();
}

// Every key of the input object is repeated in the output with the same value (objects in arrays
// compared element by element).
void expectRepeated(const QJsonObject &input, const QJsonObject &output, const QString &path)
{
    for (auto it = input.begin(); it != input.end(); ++it) {
        const QString where = path + QLatin1Char('.') + it.key();
        ASSERT_TRUE(output.contains(it.key())) << where.toStdString();
        const QJsonValue out = output.value(it.key());
        if (it->isArray() && !it->toArray().isEmpty() && it->toArray().first().isObject()) {
            const QJsonArray in = it->toArray();
            ASSERT_EQ(in.size(), out.toArray().size()) << where.toStdString();
            for (int i = 0; i < in.size(); ++i)
                expectRepeated(in[i].toObject(), out.toArray()[i].toObject(),
                               where + QStringLiteral("[%1]").arg(i));
        } else {
            EXPECT_EQ(*it, out) << where.toStdString();
        }
    }
}

TEST(CliCompute, WritesInputsThenResultsInTheDocument)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), sampleProjectJson());
    const CliResult run = runCli({QStringLiteral("compute"), in});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonDocument doc = run.json();
    ASSERT_TRUE(doc.isObject()) << run.out.toStdString();
    const QJsonObject project = doc.object();
    expectRepeated(QJsonDocument::fromJson(sampleProjectJson()).object(), project,
                   QStringLiteral("document"));
    EXPECT_EQ(project.value(QStringLiteral("noDossier")).toString(), QStringLiteral("ABCD-12345"));

    const QJsonObject site = firstSite(doc);
    EXPECT_EQ(site.value(QStringLiteral("name")).toString(), QStringLiteral("Usine <nord> & quai"));
    EXPECT_EQ(site.value(QStringLiteral("noEtNom")).toString(), QStringLiteral(" 1 - Usine <nord> & quai"));
    const QJsonArray measures = site.value(QStringLiteral("measures")).toArray();
    ASSERT_EQ(measures.size(), 2);
    const QJsonObject choice = measures[0].toObject();
    EXPECT_EQ(choice.value(QStringLiteral("mesureId")).toInt(), 100001);
    EXPECT_EQ(choice.value(QStringLiteral("horaireJust")).toString(),
              QStringLiteral("Deux quarts\nsept jours"));
    EXPECT_EQ(choice.value(QStringLiteral("typeEspace")).toInt(), 2);
    EXPECT_EQ(choice.value(QStringLiteral("horaire")).toInt(), 6000) << "program 1's interior hours";
    const QJsonObject economies = choice.value(QStringLiteral("economies")).toObject();
    EXPECT_GT(economies.value(QStringLiteral("electrique")).toInt(), 0);

    EXPECT_EQ(project.value(QStringLiteral("economiesAdmissiblesTotal")).toInt(),
              site.value(QStringLiteral("economiesAdmissibles")).toInt());
    for (const char *key : {"appuiTotal", "isAdmissible", "seuil", "admissibiliteMessage", "isValid",
                            "showAppui", "validation", "problems", "messages"})
        EXPECT_TRUE(project.contains(QLatin1String(key))) << key;
    EXPECT_TRUE(project.value(QStringLiteral("isAdmissible")).toBool());
    // Inputs come before results: the document reads in the order a person expects.
    EXPECT_LT(run.out.indexOf("\"sites\""), run.out.indexOf("\"economiesAdmissiblesTotal\""));
}

TEST(CliCompute, KeepsTheInputOrderOfMeasuresAndWritesToAFileWhenAsked)
{
    CliFiles files;
    QByteArray reversed = sampleProjectJson();
    // 600001 before 100001: not the order a report lists them in.
    const int choice = reversed.indexOf("{ \"mesureId\": 100001");
    const int surface = reversed.indexOf("{ \"mesureId\": 600001");
    const QByteArray choiceText = reversed.mid(choice, reversed.indexOf('}', choice) + 1 - choice);
    const QByteArray surfaceText = reversed.mid(surface, reversed.indexOf('}', surface) + 1 - surface);
    reversed.replace(choiceText, "@");
    reversed.replace(surfaceText, choiceText);
    reversed.replace("@", surfaceText);
    const QString in = files.write(QStringLiteral("in.json"), reversed);

    const CliResult run =
        runCli({QStringLiteral("compute"), in, QStringLiteral("-o"), files.path(QStringLiteral("out.json"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QJsonArray measures = firstSite(QJsonDocument::fromJson(files.read(QStringLiteral("out.json"))))
                                    .value(QStringLiteral("measures"))
                                    .toArray();
    ASSERT_EQ(measures.size(), 2);
    EXPECT_EQ(measures[0].toObject().value(QStringLiteral("mesureId")).toInt(), 600001);
}

TEST(CliImportExport, ProjectFileRoundTripGivesTheSameDocument)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), sampleProjectJson());
    const CliResult computed = runCli({QStringLiteral("compute"), in});
    ASSERT_EQ(computed.exitCode, 0) << computed.err.toStdString();

    const QString gxorn = files.path(QStringLiteral("projet.gxorn"));
    const CliResult imported = runCli({QStringLiteral("import"), in, QStringLiteral("-o"), gxorn});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const CliResult exported = runCli({QStringLiteral("export"), gxorn});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, computed.out) << "every input survives the file, every result is recomputed";

    // An exported document is itself a valid input.
    const QString again = files.write(QStringLiteral("again.json"), exported.out);
    EXPECT_EQ(runCli({QStringLiteral("compute"), again}).out, exported.out);
}

TEST(CliImportExport, EditionDecidesTheFilesTag)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), sampleProjectJson());
    const QString gxtav = files.path(QStringLiteral("projet.gxtav"));
    ASSERT_EQ(runCli({QStringLiteral("--edition"), QStringLiteral("TAV"), QStringLiteral("import"), in,
                      QStringLiteral("-o"), gxtav})
                  .exitCode,
              0);
    EXPECT_EQ(runCli({QStringLiteral("--edition"), QStringLiteral("tav"), QStringLiteral("export"), gxtav})
                  .exitCode,
              0);
    const CliResult orn = runCli({QStringLiteral("export"), gxtav});
    EXPECT_EQ(orn.exitCode, 1);
    EXPECT_TRUE(
        orn.err.contains(QStringLiteral("créé avec une autre version du progiciel, soit la version Gx-Tav")))
        << orn.err.toStdString();
    EXPECT_TRUE(orn.out.isEmpty());
}

struct BadInput {
    const char *name;
    QByteArray from; // replaced in the sample document
    QByteArray to;
    const char *message;
};

void PrintTo(const BadInput &c, std::ostream *out)
{
    *out << c.name;
}

const BadInput BadInputs[] = {
    {"malformed", "\"sites\": [", "\"sites\": [[", "JSON mal formé à la position"},
    // Inside a building, which is parsed apart from the rest: still the position in the whole document.
    {"malformed_in_a_building", "\"area\": 5000.0", "\"area\": 5000.0.5", "JSON mal formé à la position"},
    {"bad_escape_in_a_building", "\"city\": \"Québec\"", "\"city\": \"Qu\\ébec\"",
     "JSON mal formé à la position"},
    {"unknown_measure", "\"mesureId\": 600001", "\"mesureId\": 1234",
     "sites[0].measures[1].mesureId : mesure 1234 inconnue du catalogue"},
    {"wrong_type", "\"area\": 5000.0", "\"area\": \"grand\"", "sites[0].area : nombre attendu"},
    {"not_a_whole_number", "\"saisiChoixId\": 101", "\"saisiChoixId\": 101.5",
     "sites[0].measures[0].saisiChoixId : nombre entier attendu"},
    {"boolean", "\"isSealed\": true", "\"isSealed\": 1", "isSealed : booléen attendu"},
    {"unknown_choice", "\"saisiChoixId\": 101", "\"saisiChoixId\": 999",
     "sites[0].measures[0].saisiChoixId : choix 999 inconnu pour la mesure 100001"},
    {"unknown_control", "\"quantite\": 40", "\"quantite\": 40, \"modeControlId\": 77",
     "sites[0].measures[0].modeControlId : mode de régulation 77 inconnu du catalogue"},
    {"unknown_vocation", "\"vocationId\": -1", "\"vocationId\": 99",
     "sites[0].vocationId : vocation 99 inconnue du catalogue"},
    {"unknown_programme", "\"gxProg\": 1", "\"gxProg\": 7", "gxProg : programme 7 inconnu du catalogue"},
    {"nature_out_of_range", "\"nature\": 2", "\"nature\": 5",
     "sites[0].nature : valeur 5 hors limites (0 à 2)"},
    {"short_energy_array", "\"consRef\": [0, 0, 0, 0]", "\"consRef\": [0, 0, 0]",
     "sites[0].consRef : tableau de 4 nombres"},
    {"unknown_bonification_item", "\"area\": 5000.0", "\"area\": 5000.0, \"appuiSelection\": [101, 999]",
     "sites[0].appuiSelection[1] : élément 999 inconnu de la grille d’appui du bâtiment"},
    {"duplicate_building_number", "\"sites\": [ {", "\"sites\": [ { \"no\": 1 }, {",
     "sites[1].no : numéro de bâtiment 1 déjà utilisé"},
    {"computation_fails", "\"mesureId\": 600001", "\"mesureId\": 100002, \"quantite\": 2",
     "sites[0].measures[1] : "},
    {"other_format", "\"format\": \"gx-tav-project\"", "\"format\": \"autre\"",
     "format : « gx-tav-project » attendu"},
};

class CliBadInput : public ::testing::TestWithParam<BadInput>
{
};

TEST_P(CliBadInput, IsRefusedWithAMessageNamingTheKeyAndNoOutput)
{
    const BadInput &c = GetParam();
    QByteArray json = sampleProjectJson();
    ASSERT_TRUE(json.contains(c.from)) << c.from.toStdString();
    json.replace(c.from, c.to);
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"), json);
    for (const QString &output : {QStringLiteral("compute.json"), QStringLiteral("import.gxorn")}) {
        const QString command = output.section(QLatin1Char('.'), 0, 0);
        const CliResult run = runCli({command, in, QStringLiteral("-o"), files.path(output)});
        EXPECT_EQ(run.exitCode, 1) << command.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_FALSE(files.exists(output)) << "no output";
    }
    EXPECT_TRUE(runCli({QStringLiteral("compute"), in}).out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cli, CliBadInput, ::testing::ValuesIn(BadInputs),
                         [](const auto &info) { return std::string(info.param.name); });

// An existing building of program 3: the building page derives its kWh equivalents from the
// consumptions, and so do compute and import. Absent, they are derived; given, they must agree; a
// consumption whose equivalent no project can keep (999 999 999 litres) is refused, naming the
// building and the field.
TEST(CliCompute, KWhEquivalentsAreDerivedFromTheConsumptionsOrAContradictionIsRefused)
{
    const auto document = [](const QByteArray &consumptions) {
        return R"({ "format": "gx-tav-project", "formatVersion": 1, "gxProg": 3, "noDossier": "ABCD-12345",
  "sites": [ { "no": 1, "name": "Usine", "nature": 2, "source": 1, "area": 5000.0, )" +
               consumptions + R"(, "measures": [] } ] })";
    };
    CliFiles files;
    const CliResult derived =
        runCli({QStringLiteral("compute"),
                files.write(QStringLiteral("ok.json"), document(R"("consRef": [14500000, 1000, 0, 0])"))});
    ASSERT_EQ(derived.exitCode, 0) << derived.err.toStdString();
    const QJsonArray kWh = derived.json()["sites"][0]["consRefKWh"].toArray();
    ASSERT_EQ(kWh.size(), 4);
    EXPECT_EQ(kWh[0].toInt(), 14500000);
    EXPECT_GT(kWh[1].toInt(), 1000) << "a fuel is converted";
    EXPECT_EQ(kWh[2].toInt(), 0);

    struct Refused {
        QByteArray consumptions;
        const char *message;
    };
    for (const Refused &c :
         {Refused{
              R"("consRef": [999999999, 999999999, 999999999, 999999999])",
              "sites[0].consRef[1] : bâtiment 1 : l'équivalent en kWh de la consommation 999999999 dépasse"},
          Refused{R"("consRef": [14500000, 0, 0, 0], "consRefKWh": [0, 0, 0, 0])",
                  "sites[0].consRefKWh[0] : bâtiment 1 : 0 kWh ne correspond pas à la consommation de "
                  "référence 14500000 (équivalent : 14500000 kWh)"}}) {
        const QString in = files.write(QStringLiteral("in.json"), document(c.consumptions));
        for (const QString &command : {QStringLiteral("compute"), QStringLiteral("import")}) {
            const CliResult run =
                runCli({command, in, QStringLiteral("-o"), files.path(QStringLiteral("sortie.gxorn"))});
            EXPECT_EQ(run.exitCode, 1) << command.toStdString();
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
            EXPECT_FALSE(files.exists(QStringLiteral("sortie.gxorn")));
        }
    }
}

TEST(CliCompute, ADocumentThatIsNotAnObjectIsRefused)
{
    CliFiles files;
    const CliResult run =
        runCli({QStringLiteral("compute"), files.write(QStringLiteral("in.json"), "[1, 2]")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("document : objet JSON attendu"))) << run.err.toStdString();
}

TEST(CliCompute, AMissingKeyKeepsTheValueOfANewObject)
{
    CliFiles files;
    const QString in = files.write(QStringLiteral("in.json"),
                                   R"({"gxProg": 1, "sites": [{"nature": 2, "source": 1, "area": 100},
                                       {"nature": 2, "source": 1, "area": 100}]})");
    const CliResult run = runCli({QStringLiteral("compute"), in});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject project = run.json().object();
    EXPECT_EQ(project.value(QStringLiteral("noDossier")).toString(), QString());
    EXPECT_FALSE(project.value(QStringLiteral("isSealed")).toBool());
    const QJsonArray sites = project.value(QStringLiteral("sites")).toArray();
    ASSERT_EQ(sites.size(), 2);
    EXPECT_EQ(sites[1].toObject().value(QStringLiteral("no")).toInt(), 2)
        << "numbered as buildings are created";
    EXPECT_EQ(sites[1].toObject().value(QStringLiteral("vocationId")).toInt(), -1);
    EXPECT_TRUE(project.value(QStringLiteral("problems"))
                    .toArray()
                    .contains(QStringLiteral("Données obligatoires › Numéro de dossier")));
}

} // namespace
} // namespace gx::test
