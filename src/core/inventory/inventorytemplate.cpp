#include "core/inventory/inventorytemplate.h"

#include "core/catalogue/catalogue.h"
#include "core/inventory/inventorycolumns.h"

#include <cmath>

namespace gx::inventory
{

namespace
{

using C = TInventoryColumn;
using T = TGxTavTypeSaisieMesure;

// The order here is the order of the example rows.
constexpr T ExampleTypes[] = {T::Puissance,          T::Choix,       T::Aucun,
                              T::Superficie,         T::Pourcentage, T::Longueur,
                              T::RefrigAlimentation, T::Autre,       T::VIRAM};

// The first measure of that input type the program offers, in catalogue order.
const TGxTavMesureInfo *firstOfType(const TGxTavCatalogue &catalogue, TGxProgramme programme, T type)
{
    // Programme 0 tries programs 1 to 3 for each measure, while a positive one makes the inner
    // loop run once. Being active for either existing or new buildings is enough.
    for (const TGxTavCategorieMesureInfo *category : catalogue.CategorieMesure().Values())
        for (const TGxTavMesureInfo *mesure : category->Mesures().GetEnumerator())
            if (mesure->SaisiInfo.TypeSaisie() == type)
                for (TGxProgramme p = programme > 0 ? programme : 1; p <= (programme > 0 ? programme : 3);
                     ++p)
                    if (mesure->IsActifFor(p, TGxTavNature::tavnBatimentExistant) ||
                        mesure->IsActifFor(p, TGxTavNature::tavnNouveauBatiment))
                        return mesure;
    return nullptr;
}

QStringList exampleRow(const TGxTavCatalogue &catalogue, const TGxTavMesureInfo &mesure)
{
    QStringList row;
    for (int i = 0; i < InventoryColumnCount; ++i)
        row << QString();
    const auto set = [&row](C column, const QString &value) { row[int(column)] = value; };
    const TGxTavMesureSaisieInfo &saisie = mesure.SaisiInfo;
    set(C::Batiment, QStringLiteral("1"));
    set(C::Mesure, QString::number(mesure.ID));
    switch (saisie.TypeSaisie()) {
    case T::Puissance:
        set(C::Puissance, QStringLiteral("32"));
        set(C::Quantite, QStringLiteral("120"));
        break;
    case T::Choix: {
        const auto choices = saisie.fLstChoix.SortedByOrdre();
        if (!choices.empty()) {
            set(C::Choix, choices.front()->Desc());
            set(C::CodeChoix, QString::number(choices.front()->ID()));
        }
        set(C::Quantite, QStringLiteral("10"));
        break;
    }
    case T::Aucun:
        set(C::Quantite, QStringLiteral("4"));
        break;
    case T::Superficie:
        set(C::Superficie, QStringLiteral("250"));
        break;
    case T::Pourcentage:
        set(C::Pourcentage, QStringLiteral("50"));
        break;
    case T::Longueur:
        set(C::Longueur, QStringLiteral("40"));
        break;
    case T::RefrigAlimentation:
        set(C::Capacite, QStringLiteral("20"));
        break;
    case T::Autre:
        set(C::Description, QStringLiteral("Récupération de chaleur du compresseur"));
        set(C::Electricite, QStringLiteral("15000"));
        return row;
    case T::VIRAM:
        set(C::Electricite, QStringLiteral("25000"));
        set(C::GazNaturel, QStringLiteral("5000"));
        return row;
    }
    if (saisie.FOptModeRegulation > 0) {
        for (const TGxTavGainControl *control : catalogue.LstEclGainControl().GetEnumerator()) {
            const double gains[] = {control->GainExterieur, control->GainInterieur, control->GainComptoirs};
            if (saisie.FOptModeRegulation <= 3 && !std::isnan(gains[saisie.FOptModeRegulation - 1])) {
                set(C::Regulation, control->Desc);
                break;
            }
        }
    }
    if (saisie.FOptDescModele)
        set(C::Modele, QStringLiteral("ABC-123"));
    if (saisie.FOptEffLuminaire)
        set(C::DlcPremium, QStringLiteral("oui"));
    return row;
}

} // namespace

TInventoryTemplate BuildInventoryTemplate(const TGxTavCatalogue &catalogue, TGxProgramme programme)
{
    TInventoryTemplate model;
    for (const TInventoryColumnInfo &info : InventoryColumns())
        model.header << info.caption;
    for (T type : ExampleTypes)
        if (const TGxTavMesureInfo *mesure = firstOfType(catalogue, programme, type))
            model.examples.push_back(exampleRow(catalogue, *mesure));
    model.explanationHeader = {QStringLiteral("Colonne"), QStringLiteral("En anglais"),
                               QStringLiteral("Contenu")};
    // The three cells follow the order of explanationHeader.
    for (const TInventoryColumnInfo &info : InventoryColumns())
        model.explanations.push_back({info.caption, info.english, info.explanation});
    return model;
}

} // namespace gx::inventory
