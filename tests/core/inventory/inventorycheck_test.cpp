#include "core/inventory/csvtable.h"
#include "core/inventory/inventorycheck.h"
#include "core/inventory/inventorytemplate.h"
#include "core/project/mesureimplantee.h"
#include "core/project/site.h"

#include "../project/projectfixture.h"

namespace gx::inventory
{
namespace
{

using test::ProjectFixture;

class InventoryCheckTest : public ProjectFixture
{
protected:
    // This override replaces the base SetUp, so the base must be called explicitly, and before
    // addSite uses what it prepares. The names matter: a row below finds its building by
    // "Entrepôt".
    void SetUp() override
    {
        ProjectFixture::SetUp();
        usine = &addSite(1, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsElectrique, 1000);
        usine->Name = QStringLiteral("Usine Nord");
        entrepot = &addSite(1, TGxTavNature::tavnBatimentExistant, TGxTavSource::tavsElectrique, 300, 7);
        entrepot->Name = QStringLiteral("Entrepôt");
    }

    // Runs the whole path as one call. A TInventoryReadError from any of the steps passes through
    // to the caller, which the header test relies on.
    TInventoryCheck check(const QByteArray &csv)
    {
        const TInventoryTable table = ReadCsv(csv);
        return CheckInventory(*project, table, MatchColumns(table.header));
    }

    // GoogleTest builds a new fixture object for each test, so a measure added to a building in
    // one test is not seen by the next.
    TGxTavSite *usine = nullptr;
    TGxTavSite *entrepot = nullptr;
};

// Header names in French or English, with or without accents, case or units.
TEST(InventoryColumns, MatchHeadersWithoutRegardToCaseAccentsOrUnits)
{
    using C = TInventoryColumn;
    const QStringList header{QStringLiteral("BATIMENT"), QStringLiteral(" Code de mesure "),
                             QStringLiteral("Qté"),      QStringLiteral("Power (W)"),
                             QStringLiteral("Notes"),    QStringLiteral("Contrôle"),
                             QStringLiteral("quantite"), QStringLiteral("Horaire annuel [h/an]")};
    const TInventoryMapping mapping = MatchColumns(header);
    // Entries follow the header's order. "Notes" matches nothing, and "quantite" gets no column
    // because "Qté" already took Quantite: the first header wins.
    const TInventoryMapping expected{C::Batiment,  C::Mesure,     C::Quantite,  C::Puissance,
                                     std::nullopt, C::Regulation, std::nullopt, C::Heures};
    EXPECT_EQ(mapping, expected);
    EXPECT_EQ(MatchHeader(QStringLiteral("%")), C::Pourcentage);
    // A unit in parentheses is ignored when matching, so on its own it leaves no name to match,
    // whereas the bare "%" above is a name.
    EXPECT_EQ(MatchHeader(QStringLiteral("(W)")), std::nullopt);
}

// Each row refused names its column and its reason; each accepted row holds the inputs the wizard
// would have stored, and the measure's savings.
TEST_F(InventoryCheckTest, ChecksEachRowAsTheWizardDoes)
{
    const TInventoryCheck result =
        check("Bâtiment;Mesure;Quantité;Puissance (W);Choix;Type de régulation;Type d'espace;Horaire annuel;"
              "Justificatif;Superficie;Description;Électricité (kWh)\r\n"
              "1;101;120;32;;Détecteur de présence;;;;;;\r\n"                         // 2 accepted
              "Entrepôt;101;10;1 999,6;;minuterie;0 à 10 °C;3 000;Deux quarts;;;\r\n" // 3 accepted, rounded
              "3;101;1;32;;Minuterie;;;;;;\r\n"                                       // 4 unknown building
              "1;999;1;32;;Minuterie;;;;;;\r\n"                                       // 5 unknown measure
              "1;101;1;2 001;;Minuterie;;;;;;\r\n"           // 6 above the field's limit
              "1;101;0;32;;Minuterie;;;;;;\r\n"              // 7 quantity 0
              "1;101;1;32;;;;;;;;\r\n"                       // 8 control missing
              "1;101;1;32;;Minuterie;;9000;x;;;\r\n"         // 9 hours out of range
              "1;101;1;32;;Minuterie;;2000;;;;\r\n"          // 10 no justification
              "1;103;4;;100 W remplacée par 60 W;;;;;;;\r\n" // 11 accepted choice
              "1;103;4;;150 W;;;;;;;\r\n"                    // 12 unknown choice
              "1;104;;;;Minuterie;;;;12 000;;\r\n"           // 13 area above the field
              "1;104;;;;Minuterie;;;;800;;\r\n"              // 14 accepted area
              "1;108;;;;;;;;;Récupération;12 000\r\n"        // 15 accepted "Autre"
              "1;108;;;;;;;;;;12 000\r\n"                    // 16 "Autre" without name
              "1;104;3;;;Minuterie;;;;800;;\r\n"             // 17 value it does not take
              "1;101;1;abc;;Minuterie;;;;;;\r\n");           // 18 not a number
    ASSERT_EQ(result.rows.size(), 17u);
    struct Expect {
        int line;
        const char *column; // nullptr: accepted
        const char *reason;
    } expected[] = {
        {2, nullptr, ""},
        {3, nullptr, ""},
        {4, "Bâtiment", "inconnu du projet"},
        {5, "Mesure", "inconnue du catalogue"},
        {6, "Puissance (W)", "dépasse le maximum de 2"},
        {7, "Quantité", "supérieure à 0"},
        {8, "Type de régulation", "obligatoire"},
        {9, "Horaire annuel", "entre 1 et 8"},
        {10, "Justificatif", "justificatif"},
        {11, nullptr, ""},
        {12, "Choix", "n'est pas un choix"},
        {13, "Superficie", "dépasse le maximum de 10"},
        {14, nullptr, ""},
        {15, nullptr, ""},
        {16, "Description", "obligatoire"},
        {17, "Quantité", "ne prend pas cette valeur"},
        {18, "Puissance (W)", "n'est pas un nombre"},
    };
    for (size_t i = 0; i < result.rows.size(); ++i) {
        const TInventoryRowResult &row = result.rows[i];
        const Expect &e = expected[i];
        EXPECT_EQ(row.line, e.line);
        EXPECT_EQ(row.accepted, e.column == nullptr) << row.message().toStdString();
        if (e.column) {
            EXPECT_EQ(row.column, QString::fromUtf8(e.column)) << row.message().toStdString();
            EXPECT_TRUE(row.reason.contains(QString::fromUtf8(e.reason))) << row.message().toStdString();
            EXPECT_TRUE(row.message().startsWith(QStringLiteral("Ligne %1, colonne « ").arg(e.line)));
        }
    }
    EXPECT_EQ(result.accepted, 5);
    EXPECT_EQ(result.refused, 12);

    const TInventoryRowResult &led = result.rows[1];
    EXPECT_EQ(led.site, entrepot);
    EXPECT_EQ(led.inputs.SaisiValeur, 2000);
    EXPECT_EQ(led.inputs.Quantite, 10);
    EXPECT_EQ(led.inputs.ModeControlID, 2);
    EXPECT_EQ(led.inputs.TypeEspace, TGxTavTypeEspace::EspaceRefrigereMoyenneTemperature);
    EXPECT_TRUE(led.inputs.HoraireOverride);
    EXPECT_EQ(led.inputs.HoraireAnnuelOverride, 3000);
    EXPECT_EQ(led.inputs.HoraireJust, QStringLiteral("Deux quarts"));
    // The rounding is told, never silent; a whole number says nothing.
    // (Numbers are grouped by the locale's non-breaking space.)
    const auto plain = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
    ASSERT_EQ(led.notes.size(), 1);
    EXPECT_EQ(plain(led.notes.front()), QStringLiteral("Puissance (W) : 1 999,6 arrondi à 2 000"));
    EXPECT_TRUE(result.rows[0].notes.isEmpty());
    EXPECT_TRUE(plain(led.message()).endsWith(QStringLiteral("(Puissance (W) : 1 999,6 arrondi à 2 000).")));
    EXPECT_EQ(result.rows[9].inputs.SaisiChoixID, 1);
    EXPECT_EQ(result.rows[12].inputs.SaisiValeur, 800);
    EXPECT_EQ(result.rows[13].inputs.DescModele, QStringLiteral("Récupération"));
    EXPECT_EQ(result.rows[13].inputs.Consommation[0][int(TGxTavTypeEnergieUnit::tavteukWh)], 12000);

    // The savings are those of the measure the project would hold, and nothing was added.
    auto built = BuildImplementedMeasure(*project, *usine, result.rows[0].inputs);
    usine->MesureImplantee().Ajouter(std::move(built));
    const TGxTavMesureImplantee *added = usine->MesureImplantee().Values().front();
    EXPECT_EQ(result.rows[0].savingsAdmissible, added->GetEconomie(TGxTavTypeEconomie::tavteAdmissible));
    EXPECT_GT(result.rows[0].savingsAdmissible, 0);
    EXPECT_EQ(entrepot->MesureImplantee().Count(), 0);
}

TEST_F(InventoryCheckTest, RefusesAHeaderWithoutTheColumnsItNeeds)
{
    // Returns an empty string if no error is thrown, so an accepted header fails the expectations
    // below.
    const auto messageOf = [this](const QByteArray &csv) {
        try {
            check(csv);
        } catch (const TInventoryReadError &e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_TRUE(messageOf("Produit;Prix\r\nx;1\r\n")
                    .startsWith(QStringLiteral("Aucune colonne de l'en-tête (ligne 1)")));
    // One required column is present here and the other is not; the message must name the absent
    // one. The next check swaps them.
    EXPECT_TRUE(messageOf("Bâtiment;Quantité\r\n1;1\r\n").contains(QStringLiteral("« Mesure »")));
    EXPECT_TRUE(messageOf("Mesure;Quantité\r\n101;1\r\n").contains(QStringLiteral("« Bâtiment »")));
}

// A choice by its text whatever its case, accents or spacing, with "?" for a character the file's
// encoding lost, or by its code alone; a space type by the wizard's caption, the grid's text or its code.
TEST_F(InventoryCheckTest, ChoicesAndSpaceTypesByTextOrByCode)
{
    const TInventoryCheck result = check("Bâtiment;Mesure;Quantité;Puissance (W);Choix;Code du choix;Type de "
                                         "régulation;Type d'espace\r\n"
                                         "1;103;4;;100 w REMPLACEE  par 60W;;;\r\n"
                                         "1;103;4;;100 W remplac?e par 60 W;;;\r\n"
                                         "1;103;4;;;1;;\r\n"
                                         "1;103;4;;100 W remplacée par 60 W;1;;\r\n"
                                         "1;103;4;;100 W remplacée par 60 W;2;;\r\n"
                                         "1;103;4;;;99;;\r\n"
                                         "1;103;4;;?00 W remplacée par 60 W;;;\r\n"
                                         "2;101;1;32;;;Minuterie;Température de 0 °C à 10 °C\r\n"
                                         "2;101;1;32;;;Minuterie;T° de 0°C à 10°C\r\n"
                                         "2;101;1;32;;;Minuterie;T° < 0°C\r\n"
                                         "2;101;1;32;;;Minuterie;2\r\n"
                                         "2;101;1;32;;;Minuterie;Non réfrigéré\r\n"
                                         "2;101;1;32;;;Minuterie;Non réfrigérée\r\n"
                                         "2;101;1;32;;;Minuterie;tiède\r\n");
    using E = TGxTavTypeEspace;
    struct Expect {
        const char *column; // nullptr: accepted
        int choix;
        E espace;
    } expected[] = {
        {nullptr, 1, E::EspaceRegulier},
        {nullptr, 1, E::EspaceRegulier},
        {nullptr, 1, E::EspaceRegulier},
        {nullptr, 1, E::EspaceRegulier},
        {"Code du choix", 0, E::EspaceRegulier}, // code and text disagree
        {"Code du choix", 0, E::EspaceRegulier}, // unknown code
        {nullptr, 1, E::EspaceRegulier},         // "?" stands for one character
        {nullptr, 0, E::EspaceRefrigereMoyenneTemperature},
        {nullptr, 0, E::EspaceRefrigereMoyenneTemperature},
        {nullptr, 0, E::EspaceRefrigereBasseTemperature},
        {nullptr, 0, E::EspaceRefrigereBasseTemperature},
        {nullptr, 0, E::EspaceRegulier}, // the grid's text of a regular space
        {nullptr, 0, E::EspaceProductionNonRefrigere},
        {"Type d'espace", 0, E::EspaceRegulier},
    };
    ASSERT_EQ(result.rows.size(), std::size(expected));
    for (size_t i = 0; i < result.rows.size(); ++i) {
        const TInventoryRowResult &row = result.rows[i];
        const Expect &e = expected[i];
        ASSERT_EQ(row.accepted, e.column == nullptr) << row.message().toStdString();
        if (e.column) {
            EXPECT_EQ(row.column, QString::fromUtf8(e.column)) << row.message().toStdString();
            continue;
        }
        if (e.choix)
            EXPECT_EQ(row.inputs.SaisiChoixID, e.choix) << row.line;
        else
            EXPECT_EQ(row.inputs.TypeEspace, e.espace) << row.line;
    }
}

// Measures are added after sealing; a project without a building takes none, and a file without a data
// row is not an empty success.
TEST_F(InventoryCheckTest, WhetherMeasuresMayBeAddedIsTheProjectsOneRule)
{
    const QByteArray row =
        "Bâtiment;Mesure;Quantité;Puissance (W);Type de régulation\r\n1;101;1;32;Minuterie\r\n";
    project->RestoreSealedState(true);
    ASSERT_TRUE(project->MayAddMeasures());
    EXPECT_EQ(check(row).accepted, 1);

    TGxTavProject empty(project->Context());
    empty.SetGxProg(1);
    const QString why = empty.WhyMeasuresCannotBeAdded();
    ASSERT_FALSE(why.isEmpty());
    const TInventoryTable table = ReadCsv(row);
    const TInventoryCheck refused = CheckInventory(empty, table, MatchColumns(table.header));
    EXPECT_EQ(refused.refused, 1);
    EXPECT_EQ(refused.rows[0].reason, why);

    try {
        check("Bâtiment;Mesure;Quantité\r\n;;\r\n ; ; \r\n");
        ADD_FAILURE() << "a header alone was read as an inventory";
    } catch (const TInventoryReadError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Aucune ligne à importer")))
            << e.message().toStdString();
    }
}

TEST_F(InventoryCheckTest, TheTemplateExamplesAreAccepted)
{
    const TInventoryTemplate model = BuildInventoryTemplate(project->Catalogue(), 1);
    // With no examples the loop over the rows would have nothing to check and would pass.
    ASSERT_FALSE(model.examples.empty());
    // The examples go through WriteCsv and back through ReadCsv, so they must also survive the
    // quoting and the added apostrophes.
    const QByteArray csv = WriteCsv(model.header, model.examples);
    const TInventoryCheck result = check(csv);
    for (const TInventoryRowResult &row : result.rows)
        EXPECT_TRUE(row.accepted) << row.message().toStdString();
    EXPECT_EQ(model.explanations.size(), size_t(InventoryColumnCount));
}

} // namespace
} // namespace gx::inventory
