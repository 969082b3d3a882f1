// Measure rows: the value text of every input type, the particulars list, the summary's grouping of
// identical descriptions, and the document's safe form (texts escaped, UTF-8 declared).

#include "reportfixture.h"

#include "core/report/reportmeasures.h"

namespace gx::test
{
namespace
{

// Takes entry 2 from the list in the project's own catalogue, so the pointer is valid only while
// that catalogue lives. The particulars test expects this entry's text to hold "<", ">" and "&",
// which makes it a check of escaping as well.
const TGxTavGainControl *detecteur(const TGxTavProject &project)
{
    return project.Catalogue().LstEclGainControl().Find(2);
}

// The search runs in the choices of the measure's own definition, so MesureInfo must already be
// set. It therefore works inside the callback given to addMeasure, and an id belonging to another
// definition's list would not do.
const TGxTavMesureChoix *choix(const TGxTavMesureImplantee &m, int id)
{
    return m.MesureInfo->SaisiInfo.fLstChoix.Find(id);
}

// One row per input type. A choixId of 0 stands for no choice, and expected is UTF-8 text in its
// final, escaped form, since it is compared with the raw markup of the cell.
struct ValueCase {
    const char *name;
    int mesureId;
    double saisiValeur;
    double quantite;
    int choixId;
    const char *expected; // the value cell's content
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// messages instead of the bytes of the struct, so it has to stay in the same namespace as
// ValueCase.
void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << c.name;
}

// The numbers are chosen to show the format: 120.4 gives "120" and 37.6 gives "38", so values are
// rounded to whole numbers, and 1234 gives "1,234" with the locale's group separator. Both choice
// cases enter a quantity of 10, but choix_sans_quantite expects it to be left out. The last two
// types have no value text and expect a lone non-breaking space, so that the cell is not empty.
const ValueCase ValueCases[] = {
    {"aucun", 300002, 0, 3, 0, "Qté.&nbsp;3"},
    {"superficie", 600001, 120.4, 0, 0, "120&nbsp;m²"},
    {"pourcentage", 400001, 37.6, 0, 0, "38&nbsp;%"},
    {"refrig_alimentation", 300001, 1234, 0, 0, "1,234&nbsp;TR"},
    {"longueur", 100003, 2500, 0, 0, "2,500&nbsp;pi"},
    {"puissance", 100002, 150, 12, 0, "12&nbsp;x&nbsp;150&nbsp;W"},
    {"choix_avec_quantite", 100001, 0, 10, 101,
     "10&nbsp;x&nbsp;Halogénures&nbsp;400&nbsp;W&nbsp;→&nbsp;DEL&nbsp;&lt;&nbsp;160&nbsp;W"},
    {"choix_sans_quantite", 100005, 0, 10, 102,
     "Halogénures&nbsp;250&nbsp;W&nbsp;→&nbsp;DEL&nbsp;&lt;&nbsp;110&nbsp;W"},
    {"viram", 500001, 0, 0, 0, "&nbsp;"},
    {"autre", 500002, 0, 0, 0, "&nbsp;"},
};

class ValueText : public ReportFixture, public ::testing::WithParamInterface<ValueCase>
{
};

TEST_P(ValueText, ByInputType)
{
    const ValueCase &c = GetParam();
    TGxTavSite &site = addSite(1);
    // The values are entered in the callback, where the definition is already known, so one body
    // can serve every input type and adapt to the options the definition has.
    addMeasure(site, c.mesureId, [&](TGxTavMesureImplantee &m) {
        m.SaisiValeur = c.saisiValeur;
        m.Quantite = c.quantite;
        // A choixId of 0 must give a null pointer here without a search, because the inputs that
        // take no choice have none to find.
        m.SaisiChoix = c.choixId ? choix(m, c.choixId) : nullptr;
        // The control is entered only for definitions whose regulation option is above 0; the
        // others keep a null pointer.
        m.ModeControl = m.MesureInfo->SaisiInfo.FOptModeRegulation > 0 ? detecteur(*project) : nullptr;
        // This is entered for every case, but it matters to the "autre" one, where the model text
        // serves as the measure's description.
        m.DescModele = QStringLiteral("Modèle spécial");
    });
    const ReportDocument doc = report(ReportKind::Saisie);
    // The opening and closing tags are part of the searched text, so the expected value must fill
    // the cell completely and that cell must end the row. An expected "3" could not be satisfied
    // by a cell holding "13".
    const int row = doc.indexOf(QStringLiteral("<td class=\"GrilleDetailDroite\">") +
                                QString::fromUtf8(c.expected) + QStringLiteral("</td></tr>"));
    // The index is used on doc.lines just below, and indexOf gives a negative number when nothing
    // is found, so the test has to stop here.
    ASSERT_GE(row, 0) << "value cell " << c.expected;
    // The description keeps its own spaces; only the value text has them made non-breaking.
    const auto cells = ReportDocument::cells(doc.lines[row]);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0].html.contains(QLatin1Char(' ')));
    EXPECT_FALSE(cells[0].html.contains(QStringLiteral("&nbsp;")));
}

// The case name becomes the end of the test's name, as in Report/ValueText.ByInputType/aucun.
// Names must therefore be unique in the table and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Report, ValueText, ::testing::ValuesIn(ValueCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReportFixture, ParticularsFollowTheDefinitionsOptions)
{
    // Four measures with different definitions share one building, so one document shows each kind
    // of particular, and also a definition that has none.
    TGxTavSite &site = addSite(1);
    addMeasure(site, 100001, [&](TGxTavMesureImplantee &m) {
        m.Quantite = 4;
        m.SaisiChoix = choix(m, 101);
        m.DescModele = QStringLiteral("HB-200 <série 2>");
        m.TypeEspace = TGxTavTypeEspace::EspaceRefrigereBasseTemperature;
        m.HoraireOverride = true;
        // The hours and their justification come out as one list item: 7000 is written "7,000",
        // the line break in the text turns into "<br/>", and the "&" is escaped. Escaping has to
        // come before the "<br/>" is put in, or that tag would be escaped too.
        m.HoraireAnnuelOverride = 7000;
        m.HoraireJust = QStringLiteral("Deux quarts\nsept jours & fériés");
    });
    addMeasure(site, 100002, [&](TGxTavMesureImplantee &m) { m.ModeControl = detecteur(*project); });
    // Only two of the four energies are entered. The list still has a line for each one, with "0
    // kWh" for natural gas and propane.
    addMeasure(site, 500001, [](TGxTavMesureImplantee &m) {
        m.SetConsommation(TGxTavTypeEnergie::tavteElectricite, TGxTavTypeEnergieUnit::tavteukWh, 12345);
        m.SetConsommation(TGxTavTypeEnergie::tavteMazout, TGxTavTypeEnergieUnit::tavteukWh, 7);
    });
    addMeasure(site, 600001);
    const ReportDocument doc = report(ReportKind::Saisie);

    EXPECT_TRUE(doc.contains(QStringLiteral("<li>Numéro de modèle : HB-200 &lt;série 2&gt;</li>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<li>Type d'espace : T° &lt; 0°C</li>")));
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<li>Horaire : 7,000<br/>Deux quarts<br/>sept jours &amp; fériés</li>")));
    EXPECT_TRUE(doc.contains(
        QStringLiteral("<li>Type de régulation : Détecteur &lt;présence&gt; &amp; minuterie</li>")));

    // The energies form a nested list on consecutive lines. Taking five lines after its opening
    // checks the four energies, their order and the closing of the list together, so an extra line
    // in between would fail.
    const int energy = doc.indexOf(QStringLiteral("<li>Économies saisies <ul>"));
    ASSERT_GE(energy, 0);
    EXPECT_EQ(doc.lines.mid(energy + 1, 5),
              QStringList({QStringLiteral("<li>Électricité : 12,345 kWh</li>"),
                           QStringLiteral("<li>Gaz naturel : 0 kWh</li>"),
                           QStringLiteral("<li>Propane : 0 kWh</li>"),
                           QStringLiteral("<li>Mazout :7 kWh</li>"), QStringLiteral("</ul></li>")}));

    // A definition without options still gets its (empty) list.
    const int roof = doc.indexOf(QStringLiteral("Isolation de la toiture"));
    // As above, the index must be valid before the lines that follow it are compared.
    ASSERT_GE(roof, 0);
    EXPECT_EQ(doc.lines.mid(roof + 1, 3), QStringList({QStringLiteral("<tr><td colspan=\"2\">"),
                                                       QStringLiteral("<ul>"), QStringLiteral("</ul>")}));
    // The summary report lists no particulars.
    EXPECT_FALSE(report(ReportKind::Synthese).contains(QStringLiteral("<li>")));
}

TEST(ReportGrouping, ConsecutiveIdenticalDescriptionsShareOneRow)
{
    using report::groupIdenticalDescriptions;
    // The two texts differ only in their last letter, so a comparison that looked at the category
    // part alone would wrongly join them.
    const QString a = QStringLiteral("Autres >> A");
    const QString b = QStringLiteral("Autres >> B");
    EXPECT_EQ(groupIdenticalDescriptions({a, a, b}), QStringList({a + QStringLiteral(" ( x 2 )"), b}));
    // Only neighbours are joined: with b between them, the two a entries stay separate and get no
    // count.
    EXPECT_EQ(groupIdenticalDescriptions({a, b, a}), QStringList({a, b, a}));
    // Case is ignored when comparing, and the joined row keeps the spelling of the first entry, so
    // a, its upper case form and a give one row with " ( x 3 )".
    EXPECT_EQ(groupIdenticalDescriptions({a, a.toUpper(), a}), QStringList({a + QStringLiteral(" ( x 3 )")}));
    // A run that reaches the end of the list must still be written with its count, although no
    // different entry follows to close it.
    EXPECT_EQ(groupIdenticalDescriptions({b, a, a}), QStringList({b, a + QStringLiteral(" ( x 2 )")}));
    EXPECT_EQ(groupIdenticalDescriptions({a}), QStringList({a}));
    EXPECT_TRUE(groupIdenticalDescriptions({}).isEmpty());
}

TEST_F(ReportFixture, SummaryGroupsIdenticalMeasuresOfABuilding)
{
    TGxTavSite &site = addSite(1);
    // Both measures have the same definition and are added one after the other, so their
    // descriptions are adjacent and fall into one row with " ( x 2 )".
    for (int i = 0; i < 2; ++i)
        addMeasure(site, 100001, [&](TGxTavMesureImplantee &m) { m.SaisiChoix = choix(m, 101); });
    addMeasure(site, 100002, [&](TGxTavMesureImplantee &m) { m.ModeControl = detecteur(*project); });
    addMeasure(site, 500002, [](TGxTavMesureImplantee &m) { m.DescModele = QStringLiteral("Ma <mesure>"); });
    const ReportDocument doc = report(ReportKind::Synthese);
    // The ">>" between the levels of a description is escaped along with the catalogue texts,
    // which is why the expected markup has "&gt;&gt;".
    const QString prefix =
        QStringLiteral("<tr><td colspan=\"2\">Éclairage &gt;&gt; Intérieur &amp; extérieur &gt;&gt; ");
    EXPECT_TRUE(doc.contains(
        prefix +
        QStringLiteral("Luminaire à DEL remplaçant un luminaire aux halogénures ( x 2 )</td></tr>")));
    // The closing tags directly after the description prove that a measure present once gets no
    // count.
    EXPECT_TRUE(doc.contains(prefix + QStringLiteral("Luminaire à DEL (puissance installée)</td></tr>")));
    // An "Autre" measure is described by its model text.
    EXPECT_TRUE(
        doc.contains(QStringLiteral("Mesures saisies en énergie &gt;&gt; Ma &lt;mesure&gt;</td></tr>")));
}

// The input report makes each catalogue measure's description once per document: measures of one
// catalogue measure in two buildings share it, while each "Autre" measure keeps its own model text.
TEST_F(ReportFixture, InputReportDescribesEveryMeasureWithItsOwnText)
{
    // Each pass adds a building with one lamp and one "Autre" measure, so the lamp's description
    // is expected twice and each model text once. If descriptions were shared by catalogue measure
    // for 500002 too, "Pompe <A>" would also appear in the second building and both counts would
    // be wrong.
    for (const char *model : {"Pompe <A>", "Pompe B"}) {
        TGxTavSite &site = addSite(1);
        addMeasure(site, 100001, [&](TGxTavMesureImplantee &m) { m.SaisiChoix = choix(m, 101); });
        addMeasure(site, 500002, [&](TGxTavMesureImplantee &m) { m.DescModele = QString::fromUtf8(model); });
    }
    const ReportDocument doc = report(ReportKind::Saisie);
    const QString lamp =
        QStringLiteral("<tr><td>Éclairage &gt;&gt; Intérieur &amp; extérieur &gt;&gt; Luminaire "
                       "à DEL remplaçant un luminaire aux halogénures</td>");
    EXPECT_EQ(doc.count(lamp), 2);
    for (const char *model : {"Pompe &lt;A&gt;", "Pompe B"})
        EXPECT_EQ(doc.count(QStringLiteral("<tr><td>Mesures saisies en énergie &gt;&gt; ") +
                            QString::fromUtf8(model) + QStringLiteral("</td>")),
                  1)
            << model;
}

TEST_F(ReportFixture, DocumentIsUtf8AndEveryUserOrCatalogueTextStaysText)
{
    // Every text entered from here on holds characters that mean something in HTML, and each
    // reaches the document by a different way: project number, file name, building name, address
    // and model text.
    project->SetNoDossier(QStringLiteral("A<1>&B"));
    // The document shows only the base name, so neither the folders nor the ".gxorn" extension are
    // part of the expected cell.
    project->Filename = QStringLiteral("/tmp/dossiers/Projet <x> & y.gxorn");
    // Programme 2 has a Vocation column in the summary table where programme 1 has none, which
    // gives a catalogue text a place there too.
    TGxTavSite &site =
        addSite(2, TGxTavNature::tavnBatimentExistant, 5000, QStringLiteral("Usine <script>"), 1);
    site.Address = QStringLiteral("1 rue <b>");
    addMeasure(site, 500002,
               [](TGxTavMesureImplantee &m) { m.DescModele = QStringLiteral("<i>modèle</i>"); });

    for (const ReportKind kind : {ReportKind::Saisie, ReportKind::Synthese}) {
        const ReportDocument doc = report(kind);
        // The encoding is declared before the title because the title already holds accented and
        // user text, which a browser must be able to decode.
        EXPECT_EQ(doc.lines.mid(0, 3), QStringList({QStringLiteral("<html>"), QStringLiteral("<head>"),
                                                    QStringLiteral("<meta charset=\"utf-8\">")}));
        const QString title = kind == ReportKind::Saisie
                                  ? QStringLiteral("Rapport de saisie : Projet A&lt;1&gt;&amp;B")
                                  : QStringLiteral("Rapport synthèse : Projet A&lt;1&gt;&amp;B");
        EXPECT_EQ(doc.lines[3], QStringLiteral("<title>") + title + QStringLiteral("</title>"));
        EXPECT_TRUE(doc.contains(QStringLiteral("<td>Projet &lt;x&gt; &amp; y</td>")));
        EXPECT_TRUE(doc.contains(
            QStringLiteral("<td class=\"GrilleDetailGauche\">Bureau &lt;principal&gt; &amp; annexe</td>")));
        EXPECT_TRUE(doc.contains(QStringLiteral("Usine &lt;script&gt;")));
        // This is the complete set of tags a report may use. A text written without escaping would
        // bring in a name such as "script", "b", "i" or "x", which is not in the list.
        const QStringList allowed{"html",     "head", "meta", "title", "style", "!--", "body", "table",
                                  "colgroup", "col",  "tr",   "td",    "ul",    "li",  "br",   "hr"};
        // The tag is taken by value because the slash of a closing tag is removed from it, so
        // "/td" is looked up as "td".
        for (QString tag : doc.tagNames()) {
            if (tag.startsWith(QLatin1Char('/')))
                tag.remove(0, 1);
            EXPECT_TRUE(allowed.contains(tag)) << "markup from a text: <" << tag.toStdString() << ">";
        }
        EXPECT_EQ(doc.lines.back(), QStringLiteral("</html>"));
    }
}

} // namespace
} // namespace gx::test
