#include "core/inventory/inventorycolumns.h"

#include "core/format/textcompare.h"

#include <QRegularExpression>

#include <stdexcept>

namespace gx::inventory
{

namespace
{

using C = TInventoryColumn;

std::vector<TInventoryColumnInfo> makeColumns()
{
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    const auto l = [](std::initializer_list<const char *> texts) {
        QStringList list;
        for (const char *t : texts)
            list << QString::fromUtf8(t);
        return list;
    };
    return {
        {C::Batiment, s("Bâtiment"), s("Building"),
         l({"No bâtiment", "Numéro de bâtiment", "N° bâtiment", "Nom du bâtiment", "Building number",
            "Building name", "Site"}),
         s("Numéro du bâtiment dans le projet (1, 2, ...) ou son nom. Facultatif quand le projet n'a qu'un "
           "bâtiment.")},
        {C::Mesure, s("Mesure"), s("Measure"),
         l({"Code de mesure", "Code mesure", "No mesure", "Numéro de mesure", "Measure code", "Measure ID"}),
         s("Code de la mesure au catalogue (son numéro), ou son nom exact.")},
        {C::Quantite, s("Quantité"), s("Quantity"), l({"Qté", "Qte", "Nombre", "Nb", "Count", "Qty"}),
         s("Nombre d'appareils (mesures à puissance, à choix, et sans valeur). Nombre entier supérieur à "
           "0.")},
        {C::Puissance, s("Puissance (W)"), s("Power"),
         l({"Puissance", "Watts", "Puissance unitaire", "Wattage", "Power W"}),
         s("Puissance d'un appareil, en watts (mesures à puissance).")},
        {C::Capacite, s("Capacité (TR)"), s("Capacity"), l({"Capacité visée", "Tonnes de réfrigération"}),
         s("Capacité visée, en tonnes de réfrigération (mesures de réfrigération).")},
        {C::Longueur, s("Longueur (pi)"), s("Length"), l({"Longueur des comptoirs"}),
         s("Longueur des comptoirs, en pieds (mesures à longueur).")},
        {C::Superficie, s("Superficie (m²)"), s("Area"), l({"Surface", "Superficie de l'élément visé"}),
         s("Superficie de l'élément visé, en mètres carrés (mesures à superficie).")},
        {C::Pourcentage, s("Pourcentage (%)"), s("Percentage"),
         l({"Pourcentage du bâtiment", "Pourcentage du bâtiment auquel est appliquée la mesure", "%",
            "Percent"}),
         s("Pourcentage du bâtiment auquel est appliquée la mesure (mesures à pourcentage), de 1 à 100.")},
        {C::Choix, s("Choix"), s("Choice"), l({"Option", "Valeur", "Puissance choisie"}),
         s("Valeur de la liste de la mesure (mesures à choix), écrite comme dans l'assistant ; la casse, "
           "les accents et les espaces ne comptent pas, et un « ? » tient lieu d'un caractère que le "
           "fichier n'a pas pu garder (« → », « ≤ », « ₂ » dans un CSV Windows-1252).")},
        {C::CodeChoix, s("Code du choix"), s("Choice code"), l({"Code choix", "No choix", "Choice ID"}),
         s("Code de la valeur de la liste (mesures à choix) ; il suffit seul, et quand le choix est aussi "
           "écrit, les deux doivent désigner la même valeur.")},
        {C::Regulation, s("Type de régulation"), s("Control type"),
         l({"Régulation", "Contrôle", "Controle", "Mode de contrôle", "Controls", "Control"}),
         s("Type de régulation de l'éclairage, écrit comme dans l'assistant (mesures qui le demandent).")},
        {C::Modele, s("Numéro de modèle"), s("Model number"), l({"Modèle", "Model", "No modèle"}),
         s("Numéro de modèle de l'appareil (mesures qui le demandent).")},
        {C::Espace, s("Type d'espace"), s("Space type"), l({"Espace", "Zone", "Zone de production", "Space"}),
         s("Pour les mesures qui le demandent, écrit comme dans l'assistant, comme dans la grille des "
           "mesures, ou par son code : vide, « Espace régulier » ou 0 ; « Température de 0 °C à 10 °C », "
           "« T° de 0°C à 10°C » ou 1 ; « Température inférieure à 0 °C », « T° < 0°C » ou 2 ; "
           "« Non réfrigérée », « Prod. non réfrigéré » ou 3 (zone de production, programme 1 "
           "seulement). « Non réfrigéré », le texte de la grille pour un espace régulier, vaut 0.")},
        {C::Heures, s("Horaire annuel (h)"), s("Annual hours"),
         l({"Heures", "Horaire", "Heures par année", "Hours", "Operating hours"}),
         s("Nombre d'heures par année quand il diffère de celui du catalogue (« Mon cas est "
           "particulier »), de 1 à 8 760 ; vide pour l'horaire du catalogue.")},
        {C::Justificatif, s("Justificatif"), s("Justification"), l({"Justification de l'horaire"}),
         s("Raison de l'horaire particulier ; obligatoire quand l'horaire annuel est donné.")},
        {C::DlcPremium, s("DLC Premium"), s("DLC Premium"), l({"DLC"}),
         s("« oui » pour un luminaire approuvé DLC Premium (mesures « Luminaire DLC Premium »).")},
        {C::Description, s("Description"), s("Description"), l({"Nom de la mesure", "Nom"}),
         s("Nom de la mesure (mesures « Autre »).")},
        {C::Electricite, s("Électricité (kWh)"), s("Electricity"), l({"Électricité", "Electricity kWh"}),
         s("Économies d'électricité, en kWh (mesures « Autre » et simulées).")},
        {C::GazNaturel, s("Gaz naturel (kWh)"), s("Natural gas"), l({"Gaz naturel", "Gaz"}),
         s("Économies de gaz naturel, en kWh équivalents (mesures « Autre » et simulées).")},
        {C::Propane, s("Propane (kWh)"), s("Propane"), l({}),
         s("Économies de propane, en kWh équivalents (mesures « Autre » et simulées).")},
        {C::Mazout, s("Mazout (kWh)"), s("Fuel oil"), l({"Mazout", "Oil"}),
         s("Économies de mazout, en kWh équivalents (mesures « Autre » et simulées).")},
    };
}

} // namespace

const std::vector<TInventoryColumnInfo> &InventoryColumns()
{
    // Built on the first call, and only once even if several threads arrive together; nothing
    // changes the vector afterwards, so references to its entries stay valid from call to call.
    static const std::vector<TInventoryColumnInfo> columns = makeColumns();
    return columns;
}

const TInventoryColumnInfo &InventoryColumnInfo(TInventoryColumn column)
{
    for (const TInventoryColumnInfo &info : InventoryColumns())
        if (info.column == column)
            return info;
    // Reached only for a value without an entry in the table, such as an enumerator added without
    // its texts.
    throw std::out_of_range("colonne d'inventaire inconnue");
}

// The unit is removed first, which leaves "Puissance (W)" as "Puissance " with a trailing space;
// folding gives "puissance ", and the final trim drops that space. Without the trim, the header
// would not equal the alias "Puissance" once folded.
QString FoldHeader(const QString &header)
{
    // Matches from an opening mark to the first closing one; an unclosed "(W" stays in the text.
    static const QRegularExpression units(QStringLiteral("[(\\[][^)\\]]*[)\\]]"));
    static const QRegularExpression separators(QStringLiteral("[\\s_.:'’-]+"));
    QString text = header;
    text.remove(units);
    text = foldFrenchText(text);
    text.replace(QChar(0x00B0), QLatin1Char(' ')); // "N°" reads as "N"
    // Must follow the replacement of the degree sign: "N° bâtiment" then holds two spaces in a
    // row, which merge here into one, giving "n batiment".
    text.replace(separators, QStringLiteral(" "));
    return text.trimmed();
}

std::optional<TInventoryColumn> MatchHeader(const QString &header)
{
    // Several names of one column can fold alike, as "Puissance (W)" and "Puissance" do; the
    // repeats are harmless because they lead to the same column.
    static const auto folded = [] {
        std::vector<std::pair<QString, TInventoryColumn>> names;
        for (const TInventoryColumnInfo &info : InventoryColumns()) {
            names.emplace_back(FoldHeader(info.caption), info.column);
            names.emplace_back(FoldHeader(info.english), info.column);
            for (const QString &alias : info.aliases)
                names.emplace_back(FoldHeader(alias), info.column);
        }
        return names;
    }();
    const QString key = FoldHeader(header);
    // "%" folds to itself; a header of units only ("(W)") folds to nothing and matches nothing.
    const QString wanted = key.isEmpty() ? header.trimmed() : key;
    // Only a header that is blank to begin with stops here.
    if (wanted.isEmpty())
        return std::nullopt;
    // The whole folded text must be equal, so "Puissance totale" is not taken for "Puissance". If
    // two columns ever shared a folded name, the one earlier in the table would win.
    for (const auto &name : folded)
        if (name.first == wanted)
            return name.second;
    return std::nullopt;
}

// The result has one entry per header cell, at the same index. With the headers "Puissance (W)",
// "Watts" and "Prix", the first maps to Puissance, the second is left empty because Puissance is
// already taken, and the third because nothing matches.
TInventoryMapping MatchColumns(const QStringList &header)
{
    TInventoryMapping mapping(header.size());
    // Indexed by the enumerator's value, hence the size InventoryColumnCount.
    bool taken[InventoryColumnCount] = {};
    for (int i = 0; i < header.size(); ++i) {
        const auto column = MatchHeader(header.at(i));
        if (column && !taken[int(*column)]) {
            taken[int(*column)] = true;
            mapping[i] = column;
        }
    }
    return mapping;
}

} // namespace gx::inventory
