/*
 * Checks the texts a localizer returns for an identity, a language or a unit type. Most tests
 * share a fixture whose localizer knows two identities, so a text read before any replacement is
 * the built-in one. Replacements then come one at a time from SetRessString or in bulk from an XML
 * stream, and refused input is expected as an exception. The unit label tests build their own
 * localizer, and the last tests read the program's instance or link an application that decides
 * the language.
 */
#include "core/app/morvapplication.h"
#include "core/localization/ondexlocalizer.h"
#include "support/recordingdialogservice.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;
using Id = TGxRessId;
using Unit = TGxMeasuringUnitsType;
using Mode = TGxMeasuringUnitsMode;

namespace
{

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// gtest builds a new fixture for each test, so a text replaced in one test cannot leak into the
// next.
class LocalizerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration ties a name to its identity. The name is what translation files and the
        // string overload of SetRessString go by, while the getters use the identity.
        loc.AddRessString("STRUnInstant", Id::STRUnInstant);
        loc.AddRessString("STRTraitementEnCours", Id::STRTraitementEnCours);
    }
    void load(const QByteArray &xml)
    {
        // QBuffer accepts setData only while it is closed, so the buffer is filled first and
        // handed over unopened. Exceptions from the load pass through to the test.
        QBuffer buffer;
        buffer.setData(xml);
        loc.LoadFromXMLStream(buffer);
    }
    TOndexLocalizer loc;
};

TEST_F(LocalizerTest, BuiltInTextInBothLanguagesUntilATranslationReplacesOne)
{
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant), "Un instant s.v.p...");
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant, mlEN), "Un instant s.v.p...");
    // Each language holds its own text: replacing the English one must leave the French one at its
    // built-in value.
    loc.SetRessString(mlEN, Id::STRUnInstant, "One moment please...");
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant, mlFR), "Un instant s.v.p...");
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant, mlEN), "One moment please...");
    EXPECT_EQ(loc.GetRessStringWithEllipsis(Id::STRTraitementEnCours), "Traitement en cours...");
}

TEST_F(LocalizerTest, UnregisteredIdentityIsAnError)
{
    // This identity exists in the enumeration but SetUp does not register it; both reading and
    // writing must throw rather than return or create an empty text.
    EXPECT_THROW(loc.GetRessString(Id::STRMsgConf_ReinitialiserValeurDefaut), std::runtime_error);
    EXPECT_THROW(loc.SetRessString(mlFR, Id::STRMsgConf_ReinitialiserValeurDefaut, "x"), std::runtime_error);
}

TEST_F(LocalizerTest, TextWithUnitOnOneOrTwoLines)
{
    // The second identity stands in for the unit here. The flag only changes the separator between
    // text and bracketed unit: a space for false, a line break for true.
    loc.SetRessString(mlFR, "STRUnInstant", "Surface");
    loc.SetRessString(mlFR, "STRTraitementEnCours", utf8("m²"));
    EXPECT_EQ(loc.GetRessWithUnit(Id::STRUnInstant, Id::STRTraitementEnCours, false), utf8("Surface [m²]"));
    EXPECT_EQ(loc.GetRessWithUnit(Id::STRUnInstant, Id::STRTraitementEnCours, true), utf8("Surface\n[m²]"));
}

TEST_F(LocalizerTest, TranslationFileSetsBothLanguagesByName)
{
    // STRNouveau is not registered by SetUp, and its presence must not make the load fail.
    // STRTraitementEnCours is missing from the file and keeps its built-in text.
    load(R"(<?xml version="1.0" encoding="UTF-8"?>
<Traductions>
  <CaptionsRes>
    <Texte><Nom>STRUnInstant</Nom><Fr>Patientez...</Fr><En></En></Texte>
    <Texte><Nom>STRNouveau</Nom><Fr>Nouveau</Fr><En>New</En></Texte>
  </CaptionsRes>
</Traductions>)");
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant, mlFR), "Patientez...");
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant, mlEN), "") << "an empty En gives an empty English text";
    EXPECT_EQ(loc.GetRessString(Id::STRTraitementEnCours), "Traitement en cours");
}

TEST_F(LocalizerTest, MalformedTranslationFileChangesNothing)
{
    // The first input lacks its last two closing tags, the second is well formed but has Autre in
    // place of CaptionsRes, the third is empty. The first holds a complete Texte before the
    // damage, so a load that applied texts while reading would leave "Patientez" behind.
    const QByteArray damaged[] = {
        "<Traductions><CaptionsRes><Texte><Nom>STRUnInstant</Nom><Fr>Patientez</Fr></Texte>",
        "<Traductions><Autre><Texte><Nom>STRUnInstant</Nom><Fr>Patientez</Fr></Texte></Autre></Traductions>",
        "",
    };
    for (const QByteArray &xml : damaged) {
        // A plain EXPECT_THROW would not see the message. ADD_FAILURE does not stop the test, so
        // the remaining inputs are still tried.
        try {
            load(xml);
            ADD_FAILURE() << "accepted: " << xml.constData();
        } catch (const std::runtime_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Fichier de traduction invalide")) << e.what();
        }
        EXPECT_EQ(loc.GetRessString(Id::STRUnInstant, mlFR), "Un instant s.v.p...");
    }
    EXPECT_THROW(loc.LoadFromXMLFile("/nulle/part/Traductions.xml"), std::runtime_error);
}

struct Listener : IGxLocalizerListener {
    void LocalizerChanged() override { ++calls; }
    int calls = 0;
};

TEST_F(LocalizerTest, ListenersAreToldOnceEachAndOnlyOnAChange)
{
    Listener a, b;
    // The double registration of a must count once: the change to metric brings a to 1, not 2. A
    // single removal then undoes both, so the last notification reaches b alone.
    loc.RegisterLocalizerListener(&a);
    loc.RegisterLocalizerListener(&a);
    loc.RegisterLocalizerListener(&b);
    EXPECT_EQ(loc.UnitsMode(), Mode::gmumImperial);

    loc.SetUnitsMode(Mode::gmumImperial);
    EXPECT_EQ(a.calls + b.calls, 0);
    loc.SetUnitsMode(Mode::gmumMetric);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);

    loc.UnRegisterLocalizerListener(&a);
    loc.NotifyListener();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
}

struct UnitCase {
    Unit type;
    const char *metric;
    const char *imperial;
};

// Test names in listings show the case, not its bytes.
void PrintTo(const UnitCase &c, std::ostream *os)
{
    *os << c.metric << " / " << c.imperial;
}

class UnitLabelTest : public ::testing::TestWithParam<UnitCase>
{
};

TEST_P(UnitLabelTest, LabelPerUnitSystem)
{
    const UnitCase &c = GetParam();
    TOndexLocalizer loc;
    EXPECT_EQ(loc.GetMeasuringUnitString(c.type), utf8(c.imperial)) << "imperial at creation";
    // Explicit arguments override the current unit system, still imperial here. The label is the
    // same in English: "l/s /m² de mur extérieur" stays as it is.
    EXPECT_EQ(loc.GetMeasuringUnitString(c.type, Mode::gmumMetric, mlEN), utf8(c.metric));
    loc.SetUnitsMode(Mode::gmumMetric);
    EXPECT_EQ(loc.GetMeasuringUnitString(c.type), utf8(c.metric));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, UnitLabelTest,
    ::testing::Values(UnitCase{Unit::gmutChaleurparOccupant, "W / occupant", "BTU/h / occupant"},
                      UnitCase{Unit::gmutCoutauVolume, "$/m3", "$/pi3"},
                      UnitCase{Unit::gmutCoutauVolumeGazNaturel, "$/m³", "$/m³"},
                      UnitCase{Unit::gmutDebitdInfiltration, "l/s /m² de mur extérieur",
                               "PCM/pi² de mur extérieur"},
                      UnitCase{Unit::gmutPression, "kPa", "pouces d'eau"},
                      UnitCase{Unit::gmutResitanceThermique, "RSI", "R"},
                      UnitCase{Unit::gmutVolume, "m3", "pi3"}, UnitCase{Unit::gmutVolumePropane, "l", "l"}));

TEST(UnitLabelTableTest, EveryTypeHasALabelAndOtherUnitSystemsAreRefused)
{
    TOndexLocalizer loc;
    // The cast from int relies on the unit types being numbered from 0 without gaps up to
    // MeasuringUnitsTypeCount.
    for (int t = 0; t < MeasuringUnitsTypeCount; ++t)
        for (Mode m : {Mode::gmumMetric, Mode::gmumImperial})
            EXPECT_FALSE(loc.GetMeasuringUnitString(static_cast<Unit>(t), m).isEmpty()) << t;
    try {
        loc.GetMeasuringUnitString(Unit::gmutDistance, static_cast<Mode>(2));
        FAIL() << "accepted a third unit system";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "UnitsMode non prévue");
    }
}

TEST(OndexLocalizerTest, ProgramLocalizerIsFrenchWithTheDeclaredTexts)
{
    TOndexLocalizer &loc = OndexLocalizer();
    // The same address on both calls shows a single shared object. The test only reads it, since a
    // text changed here would stay changed for later tests in the process.
    EXPECT_EQ(&loc, &OndexLocalizer());
    EXPECT_EQ(loc.GetCurrentLangueID(), mlFR);
    EXPECT_EQ(loc.GetRessString(Id::STRMsgConf_ReinitialiserValeurDefaut),
              utf8("Réinitialiser à la valeur par défaut ?"));
    EXPECT_EQ(loc.GetRessString(Id::STRTraitementEnCours), "Traitement en cours");
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant), "Un instant s.v.p...");
}

TEST(OndexLocalizerTest, LinkedApplicationDecidesTheLanguage)
{
    TOndexLocalizer loc;
    loc.AddRessString("STRUnInstant", Id::STRUnInstant);
    loc.SetRessString(mlEN, "STRUnInstant", "One moment please...");
    TMorvApplication app({}, std::make_shared<test::RecordingDialogService>());
    app.SetLanguageID(mlEN);
    loc.SetApplication(&app);
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant), "One moment please...");
    // Cutting the link brings back French, the language without an application. It also happens
    // while app is alive; app is declared after loc and is destroyed first.
    loc.SetApplication(nullptr);
    EXPECT_EQ(loc.GetRessString(Id::STRUnInstant), "Un instant s.v.p...");
}

} // namespace
