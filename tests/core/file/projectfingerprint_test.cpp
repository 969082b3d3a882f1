// The project's fingerprint: every input changes it, what keeps the inputs (a save and a reading, the
// locale, the order the measures come in) does not, and a code typed from paper is read leniently.
#include "projectfiletest.h"

#include "core/project/projectfingerprint.h"

#include <QRegularExpression>

using namespace gx;
using namespace gx::test;

namespace
{

using U = TGxTavTypeEnergieUnit;
using E = TGxTavTypeEnergie;

class ProjectFingerprintTest : public ProjectFileTest
{
};

TGxTavMesureImplantee &measureOf(TGxTavProject &p, int site, int mesureId)
{
    for (TGxTavMesureImplantee *m : p.Sites()[site]->MesureImplantee().Values())
        if (m->MesureInfo->ID == mesureId)
            return *m;
    throw std::runtime_error("no such measure");
}

struct Edit {
    const char *name;
    std::function<void(TGxTavProject &)> apply;
};

const Edit Edits[] = {
    {"numero", [](TGxTavProject &p) { p.SetNoDossier(QStringLiteral("SI-2024-018")); }},
    {"declaration", [](TGxTavProject &p) { p.SetIsConfirmedByUser(false); }},
    {"site_no", [](TGxTavProject &p) { p.Sites()[0]->No = 9; }},
    {"site_nom", [](TGxTavProject &p) { p.Sites()[0]->Name += QLatin1Char('x'); }},
    {"site_adresse", [](TGxTavProject &p) { p.Sites()[0]->Address = QStringLiteral("1201, boulevard"); }},
    {"site_ville", [](TGxTavProject &p) { p.Sites()[0]->City = QStringLiteral("Granby"); }},
    {"site_code_postal", [](TGxTavProject &p) { p.Sites()[0]->PostalCode = QStringLiteral("J2S 8A8"); }},
    {"site_superficie", [](TGxTavProject &p) { p.Sites()[0]->Area = 8000.5; }},
    {"site_nature", [](TGxTavProject &p) { p.Sites()[0]->Nature = TGxTavNature::tavnNouveauBatiment; }},
    {"site_source", [](TGxTavProject &p) { p.Sites()[0]->Source = TGxTavSource::tavsElectrique; }},
    {"site_vocation", [](TGxTavProject &p) { p.Sites()[1]->SetVocationID(5); }},
    {"site_consommation", [](TGxTavProject &p) { p.Sites()[0]->SetConsRef(E::tavteMazout, 301); }},
    {"site_consommation_kwh", [](TGxTavProject &p) { p.Sites()[0]->SetConsRefkWh(E::tavteMazout, 2275); }},
    {"appui_base", [](TGxTavProject &p) { p.Sites()[1]->AppuiKWhBase = 0.11; }},
    {"bonification_element", [](TGxTavProject &p) { p.Sites()[1]->SetAppuiSelectionner(101, false); }},
    {"bonification_taux", [](TGxTavProject &p) { p.Sites()[1]->SetAppuiBonis(0.03); }},
    {"mesure_choix",
     [](TGxTavProject &p) {
         auto &m = measureOf(p, 0, 100001);
         m.SaisiChoix = m.MesureInfo->SaisiInfo.fLstChoix.Find(102);
     }},
    {"mesure_quantite", [](TGxTavProject &p) { measureOf(p, 0, 100001).Quantite = 41; }},
    {"mesure_valeur", [](TGxTavProject &p) { measureOf(p, 0, 100002).SaisiValeur = 151; }},
    {"mesure_modele",
     [](TGxTavProject &p) { measureOf(p, 0, 100001).DescModele = QStringLiteral("HB-161"); }},
    {"mesure_regulation",
     [](TGxTavProject &p) {
         measureOf(p, 0, 100001).ModeControl = p.Catalogue().LstEclGainControl().Find(1);
     }},
    {"mesure_dlc", [](TGxTavProject &p) { measureOf(p, 0, 100001).IsDLCPremium = false; }},
    {"mesure_espace",
     [](TGxTavProject &p) {
         measureOf(p, 0, 100001).TypeEspace = TGxTavTypeEspace::EspaceRefrigereMoyenneTemperature;
     }},
    {"mesure_horaire_choisi", [](TGxTavProject &p) { measureOf(p, 0, 100001).HoraireOverride = false; }},
    {"mesure_horaire", [](TGxTavProject &p) { measureOf(p, 0, 100001).HoraireAnnuelOverride = 7001; }},
    {"mesure_justification",
     [](TGxTavProject &p) { measureOf(p, 0, 100001).HoraireJust += QLatin1Char('.'); }},
    {"mesure_mode_consommation", [](TGxTavProject &p) { measureOf(p, 0, 500002).ModeSaisiConsBrut = false; }},
    {"mesure_consommation",
     [](TGxTavProject &p) { measureOf(p, 0, 500002).SetConsommation(E::tavtePropane, U::tavteuEnergy, 1); }},
    {"mesure_consommation_kwh",
     [](TGxTavProject &p) {
         measureOf(p, 1, 500001).SetConsommation(E::tavteElectricite, U::tavteukWh, 45001);
     }},
    {"mesure_retiree",
     [](TGxTavProject &p) { p.Sites()[1]->MesureImplantee().Supprimer(measureOf(p, 1, 400001).ID()); }},
    // Two measures of one catalogue measure trading their values is no change; one taking the
    // other's is.
    {"mesure_doublee",
     [](TGxTavProject &p) {
         for (TGxTavMesureImplantee *m : p.Sites()[1]->MesureImplantee().Values())
             if (m->MesureInfo->ID == 300002)
                 m->Quantite = 6;
     }},
};

TEST_F(ProjectFingerprintTest, EveryInputChangesIt)
{
    const QString before = ProjectFingerprint(*fullProject());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{4}(-[0-9A-F]{4}){3}$")).match(before).hasMatch())
        << before.toStdString();
    QStringList seen{before};
    for (const Edit &edit : Edits) {
        auto project = fullProject();
        edit.apply(*project);
        const QString after = ProjectFingerprint(*project);
        EXPECT_NE(after, before) << edit.name;
        EXPECT_FALSE(seen.contains(after)) << edit.name << " gives the code of another edit";
        seen << after;
    }
}

TEST_F(ProjectFingerprintTest, KeptBySavingReadingLocaleAndMeasureOrder)
{
    auto project = fullProject();
    const QString before = ProjectFingerprint(*project);
    // Built again, its measures have other identities and so come in another order.
    EXPECT_EQ(ProjectFingerprint(*fullProject()), before);
    // Trading the values of two measures of one catalogue measure.
    std::vector<TGxTavMesureImplantee *> twins;
    for (TGxTavMesureImplantee *m : project->Sites()[1]->MesureImplantee().Values())
        if (m->MesureInfo->ID == 300002)
            twins.push_back(m);
    ASSERT_EQ(twins.size(), 2u);
    std::swap(twins[0]->Quantite, twins[1]->Quantite);
    EXPECT_EQ(ProjectFingerprint(*project), before);

    const QString file = path("projet.gxorn");
    ASSERT_TRUE(project->SaveToFile(file));
    EXPECT_EQ(ProjectFingerprint(*project), before) << "the file's name is not an input";
    bool ok = false;
    auto loaded = load(file, ok);
    ASSERT_TRUE(ok) << dialogs.messages().join("\n").toStdString();
    EXPECT_EQ(ProjectFingerprint(*loaded), before);

    for (const char *locale : {"fr_CA", "en_US", "de_DE", "C"}) {
        context->locale = QLocale(QString::fromLatin1(locale));
        auto reread = load(file, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(ProjectFingerprint(*reread), before) << locale;
    }
}

TEST_F(ProjectFingerprintTest, TypedCodesAreReadLeniently)
{
    const struct {
        const char *typed;
        const char *read; // empty: not a fingerprint
    } cases[] = {
        {"0A1B-2C3D-4E5F-6071", "0A1B-2C3D-4E5F-6071"},
        {"0a1b 2c3d 4e5f 6071", "0A1B-2C3D-4E5F-6071"},
        {" 0A1B2C3D4E5F6071 ", "0A1B-2C3D-4E5F-6071"},
        {"OA1B-2C3D-4E5F-6O71", "0A1B-2C3D-4E5F-6071"}, // the letter O for a zero
        {"0A1B-2C3D-4E5F-607", ""},                     // a digit missing
        {"0A1B-2C3D-4E5F-60712", ""},                   // one too many
        {"0A1B-2C3D-4E5F-607G", ""},                    // not hexadecimal
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizedFingerprint(QString::fromUtf8(c.typed)), QString::fromUtf8(c.read)) << c.typed;
}

} // namespace
