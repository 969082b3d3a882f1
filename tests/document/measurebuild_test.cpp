// The project file reader, the JSON reader and the document (the measure dialog's path) must build the
// same measure from the same inputs: one table of inputs, three entry points.

#include "document/projectdocument.h"

#include "core/file/projectfiletest.h"

#include "cli/jsonwriter.h"
#include "cli/projectjsonreader.h"
#include "cli/projectjsonwriter.h"

#include "core/project/measureinputs.h"
#include "core/validation/validationproblems.h"

namespace gx
{
// Readable inputs in a failure message.
void PrintTo(const TGxTavMeasureInputs &in, std::ostream *os)
{
    *os << in.MesureID << " v=" << in.SaisiValeur << " choix=" << in.SaisiChoixID << " q=" << in.Quantite
        << " ctl=" << in.ModeControlID << " desc=" << in.DescModele.toStdString()
        << " brut=" << in.ModeSaisiConsBrut << " h=" << in.HoraireOverride << "/" << in.HoraireAnnuelOverride
        << " esp=" << int(in.TypeEspace) << " dlc=" << in.IsDLCPremium << " cons=";
    // Each energy prints as its pair of slots, index 0 then index 1, so a mismatch in a single
    // figure can be spotted in the failure text.
    for (int e = 0; e < EnergyKindCount; ++e)
        *os << in.Consommation[e][0] << "/" << in.Consommation[e][1] << " ";
}
} // namespace gx

namespace gx::test
{
namespace
{

using U = TGxTavTypeEnergieUnit;

struct BuildCase {
    const char *name;
    TGxTavMeasureInputs inputs;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BuildCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BuildCase &c, std::ostream *os)
{
    *os << c.name;
}

// Starts from default-constructed inputs and lets the callback change them, so a row states only
// what differs from the defaults. The callback runs at once, while the table itself is being
// initialised.
TGxTavMeasureInputs inputs(int mesureId, const std::function<void(TGxTavMeasureInputs &)> &set)
{
    TGxTavMeasureInputs in;
    in.MesureID = mesureId;
    set(in);
    return in;
}

// The name of a row becomes the suffix of its test name, so it must be unique here and hold only
// letters, digits and underscores.
const BuildCase Cases[] = {
    {"choice_with_control_space_and_hours", inputs(100001,
                                                   [](TGxTavMeasureInputs &in) {
                                                       in.SaisiChoixID = 101;
                                                       in.Quantite = 40;
                                                       in.ModeControlID = 2;
                                                       in.DescModele = QStringLiteral("Modèle HB-160");
                                                       in.IsDLCPremium = true;
                                                       in.TypeEspace =
                                                           TGxTavTypeEspace::EspaceProductionNonRefrigere;
                                                       in.HoraireOverride = true;
                                                       in.HoraireAnnuelOverride = 7000;
                                                       in.HoraireJust =
                                                           QStringLiteral("Trois quarts\nde travail");
                                                   })},
    {"power", inputs(100002,
                     [](TGxTavMeasureInputs &in) {
                         in.SaisiValeur = 150;
                         in.Quantite = 25;
                         in.ModeControlID = 1;
                         in.TypeEspace = TGxTavTypeEspace::EspaceRefrigereMoyenneTemperature;
                     })},
    {"length_with_control", inputs(100003,
                                   [](TGxTavMeasureInputs &in) {
                                       in.SaisiValeur = 120;
                                       in.ModeControlID = 3;
                                   })},
    {"other_raw_figures", inputs(500002,
                                 [](TGxTavMeasureInputs &in) {
                                     in.ModeSaisiConsBrut = true;
                                     in.DescModele = QStringLiteral("Récupération de chaleur");
                                     const double own[] = {1000, 200, 0, 50};
                                     const double kWh[] = {1000, 1550, 0, 379};
                                     // Both arrays are read at every index below EnergyKindCount,
                                     // so each needs one value per energy, in the order of the
                                     // energy enumeration. At e = 1, for example, 200 goes in the
                                     // energy's own unit and 1550 in kWh.
                                     for (int e = 0; e < EnergyKindCount; ++e) {
                                         in.Consommation[e][int(U::tavteuEnergy)] = own[e];
                                         in.Consommation[e][int(U::tavteukWh)] = kWh[e];
                                     }
                                 })},
};

class ThreeEntryPoints : public ProjectFileTest, public ::testing::WithParamInterface<BuildCase>
{
protected:
    // One existing combustible plant of program 1, sealed, without measures.
    std::unique_ptr<ProjectDocument> emptyPlant()
    {
        auto document = ProjectDocument::createNew(*context, 1, 1);
        TGxTavSite &site = *document->project().Sites()[0];
        // Nature, source and area are entered before sealing, because seal() refuses a project
        // whose buildings are incomplete.
        document->setSiteField(site, {SiteField::Nature}, int(TGxTavNature::tavnBatimentExistant));
        document->setSiteField(site, {SiteField::Source}, int(TGxTavSource::tavsCombustible));
        document->setSiteField(site, {SiteField::Area}, 8000.0);
        // An ASSERT macro would not compile here: it returns without a value, and this function
        // returns the document.
        EXPECT_TRUE(document->seal());
        return document;
    }
};

TEST_P(ThreeEntryPoints, GiveTheSameMeasure)
{
    const TGxTavMeasureInputs &in = GetParam().inputs;
    auto document = emptyPlant();
    TGxTavMesureImplantee *added = document->addMeasure(*document->project().Sites()[0], in);
    ASSERT_NE(added, nullptr) << dialogs.messages().join('\n').toStdString();
    // What the person entered is kept (the annual hours left alone take the catalogue's figure).
    TGxTavMeasureInputs kept = ReadMeasureInputs(*added);
    // In the power row HoraireOverride stays false, so the hours read back are replaced by those
    // of the inputs before the comparison. In the first row it is true, and 7000 has to come back
    // as entered.
    if (!in.HoraireOverride)
        kept.HoraireAnnuelOverride = in.HoraireAnnuelOverride;
    EXPECT_EQ(kept, in);
    // This text is the reference for both readers. It is taken once the measure is known to match
    // its inputs, so a later difference points to the writing or the reading.
    const QString expected = describe(document->project());

    ASSERT_TRUE(document->save(path("p.gxorn")));
    bool ok = false;
    auto fromFile = load(path("p.gxorn"), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(describe(*fromFile), expected);

    const ValidationProblems problems = BuildValidationProblems(document->project());
    cli::JsonWriter w;
    cli::WriteProjectDocument(w, document->project(), cli::ProjectRunInfo{problems, {}, nullptr});
    // The JSON text is read into a second project on the same context. The two are separate
    // objects, so they are compared through describe() and not by address.
    TGxTavProject fromJson(*context);
    cli::ProjectJsonReader(fromJson).Read(w.finish());
    EXPECT_EQ(describe(fromJson), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ThreeEntryPoints, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace gx::test
