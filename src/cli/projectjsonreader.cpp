#include "cli/projectjsonreader.h"

#include "cli/jsonnode.h"
#include "cli/jsonsites.h"

#include "core/catalogue/catalogue.h"
#include "core/file/projectfileschema.h"
#include "core/project/measureinputs.h"
#include "core/project/project.h"

#include <QJsonDocument>

#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace gx
{
namespace cli
{

namespace
{

QString parseErrorText(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("objet non terminé");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("« : » attendu après un nom");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("tableau non terminé");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("« , » attendue entre deux valeurs");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("valeur illisible");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("fin inattendue dans un nombre");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("nombre illisible");
    case QJsonParseError::IllegalEscapeSequence:
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("texte illisible (UTF-8 attendu)");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("texte non terminé");
    case QJsonParseError::MissingObject:
        return QStringLiteral("objet attendu");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("imbrication trop profonde");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("document trop volumineux");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("texte en trop après le document");
    case QJsonParseError::NoError:
        break;
    }
    return QStringLiteral("erreur de syntaxe");
}

// Refuses bad syntax before looking at the shape: [1, 2] is well-formed JSON and passes the first
// test, but is turned away by the second because its top level is not an object.
QJsonObject parseDocument(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonInputError(QStringLiteral("JSON mal formé à la position %1 : %2")
                                 .arg(error.offset)
                                 .arg(parseErrorText(error.error)));
    if (!document.isObject())
        throw JsonInputError(QStringLiteral("document : objet JSON attendu"));
    return document.object();
}

// Both variables start at the accepted value, so a document without these keys passes and only a
// different value fails: {"formatVersion": 2} gives an error on formatVersion, {} gives none.
void checkFormat(const Node &root)
{
    QString format = QStringLiteral("gx-tav-project");
    root.read("format", format);
    if (format != QLatin1String("gx-tav-project"))
        fail(root.path("format"), QStringLiteral("« gx-tav-project » attendu"));
    int version = 1;
    root.read("formatVersion", version);
    if (version != 1)
        fail(root.path("formatVersion"), QStringLiteral("version %1 non prise en charge").arg(version));
}

// Where the building page derives the kWh equivalents from the consumptions (an existing building of
// programs 2 and 3), so does the document: absent, they are derived; given, they must be what the
// consumptions give, else the project would show one figure beside another that contradicts it.
void deriveKWhEquivalents(const Node &node, TGxTavSite &site)
{
    if (!site.AutoCalculerkWhEquiv())
        return;
    const bool given = node.has("consRefKWh");
    for (int i = 0; i < EnergyKindCount; ++i) {
        const QString index = QStringLiteral("[%1]").arg(i);
        const int consumption = site.GetConsRef(EnergyKinds[i]);
        int derived = 0;
        try {
            derived = TGxTavSite::KWhEquivalentOf(EnergyKinds[i], consumption);
        } catch (const std::exception &) {
            fail(node.path("consRef") + index,
                 QStringLiteral("bâtiment %1 : l'équivalent en kWh de la consommation %2 dépasse ce qu'un "
                                "projet peut garder")
                     .arg(site.No)
                     .arg(consumption));
        }
        if (given && site.GetConsRefkWh(EnergyKinds[i]) != derived)
            fail(node.path("consRefKWh") + index,
                 QStringLiteral("bâtiment %1 : %2 kWh ne correspond pas à la consommation de référence %3 "
                                "(équivalent : %4 kWh)")
                     .arg(site.No)
                     .arg(site.GetConsRefkWh(EnergyKinds[i]))
                     .arg(consumption)
                     .arg(derived));
        site.SetConsRefkWh(EnergyKinds[i], derived);
    }
}

void readSite(const Node &node, TGxTavSite &site, std::set<int> &numbers)
{
    const TGxTavCatalogue &catalogue = site.Project().Catalogue();
    node.read("no", site.No);
    if (!numbers.insert(site.No).second)
        fail(node.path("no"), QStringLiteral("numéro de bâtiment %1 déjà utilisé").arg(site.No));
    node.read("name", site.Name, TGxTavTextBounds::SiteText);
    node.read("address", site.Address, TGxTavTextBounds::SiteText);
    node.read("city", site.City, TGxTavTextBounds::SiteText);
    node.read("postalCode", site.PostalCode, TGxTavTextBounds::PostalCode);
    int vocationId = site.VocationID();
    node.read("vocationId", vocationId);
    if (vocationId > 0) {
        if (!catalogue.Vocations().Contains(vocationId))
            fail(node.path("vocationId"),
                 QStringLiteral("vocation %1 inconnue du catalogue").arg(vocationId));
        site.SetVocationID(vocationId);
    }
    // Stored as given, kWh equivalents included, as a project file is read: they go in while the
    // nature is still undefined, so that the setter derives no equivalent of its own; once the
    // nature is known, deriveKWhEquivalents derives them or checks them against the consumptions.
    double consRef[EnergyKindCount] = {};
    double consRefKWh[EnergyKindCount] = {};
    for (int i = 0; i < EnergyKindCount; ++i) {
        consRef[i] = site.GetConsRef(EnergyKinds[i]);
        consRefKWh[i] = site.GetConsRefkWh(EnergyKinds[i]);
    }
    node.readEnergies("consRef", consRef);
    node.readEnergies("consRefKWh", consRefKWh);
    for (int i = 0; i < EnergyKindCount; ++i) {
        const QString index = QStringLiteral("[%1]").arg(i);
        site.SetConsRef(EnergyKinds[i], toInt(QJsonValue(consRef[i]), node.path("consRef") + index));
        site.SetConsRefkWh(EnergyKinds[i], toInt(QJsonValue(consRefKWh[i]), node.path("consRefKWh") + index));
    }
    TGxTavNature nature = TGxTavNature::tavnNonDefini;
    node.readEnum("nature", nature, 2);
    if (nature != TGxTavNature::tavnNonDefini)
        site.Nature = nature;
    TGxTavSource source = TGxTavSource::tavsNonDefini;
    node.readEnum("source", source, 2);
    if (source != TGxTavSource::tavsNonDefini)
        site.Source = source;
    deriveKWhEquivalents(node, site);
    node.read("area", site.Area);
    node.read("appuiKWhBase", site.AppuiKWhBase);
    double bonis = site.AppuiKWhBonis();
    node.read("appuiKWhBonis", bonis);
    site.SetAppuiBonis(bonis);
}

// Collects the inputs in a plain structure and has BuildImplementedMeasure make the measure from
// them. The result is not yet among the site's measures: the caller owns it until Ajouter.
std::unique_ptr<TGxTavMesureImplantee> readMeasure(const Node &node, TGxTavProject &project, TGxTavSite &site)
{
    if (!node.has("mesureId"))
        fail(node.path("mesureId"), QStringLiteral("identifiant de mesure manquant"));
    TGxTavMeasureInputs in;
    node.read("mesureId", in.MesureID);
    node.read("saisiValeur", in.SaisiValeur);
    node.read("saisiChoixId", in.SaisiChoixID);
    node.readStoredWhole("quantite", in.Quantite);
    node.read("descModele", in.DescModele, TGxTavTextBounds::DescModele);
    node.read("modeControlId", in.ModeControlID);
    node.read("isDLCPremium", in.IsDLCPremium);
    node.readEnum("typeEspace", in.TypeEspace, SpaceTypeCount - 1);
    node.read("horaireOverride", in.HoraireOverride);
    node.read("horaireAnnuelOverride", in.HoraireAnnuelOverride);
    node.read("horaireJust", in.HoraireJust, TGxTavTextBounds::Justificatif);
    node.read("modeSaisiConsBrut", in.ModeSaisiConsBrut);
    double figures[EnergyKindCount];
    const std::pair<const char *, TGxTavTypeEnergieUnit> arrays[] = {
        {"consEnergy", TGxTavTypeEnergieUnit::tavteuEnergy}, {"consKWh", TGxTavTypeEnergieUnit::tavteukWh}};
    // figures has no initial value, so it is copied only when readEnergies returns true; otherwise
    // Consommation keeps its defaults.
    for (const auto &array : arrays)
        if (node.readEnergies(array.first, figures))
            for (int i = 0; i < EnergyKindCount; ++i)
                in.Consommation[int(EnergyKinds[i])][int(array.second)] = figures[i];
    try {
        return BuildImplementedMeasure(project, site, in);
    } catch (const TGxTavMeasureInputError &e) {
        // The cases have no break because fail throws. The exception's field picks the key that
        // the error names, so the message points at the value to correct.
        switch (e.field()) {
        case TGxTavMeasureInputError::Field::Mesure:
            fail(node.path("mesureId"), QStringLiteral("mesure %1 inconnue du catalogue").arg(in.MesureID));
        case TGxTavMeasureInputError::Field::Choix:
            fail(node.path("saisiChoixId"),
                 QStringLiteral("choix %1 inconnu pour la mesure %2").arg(in.SaisiChoixID).arg(in.MesureID));
        case TGxTavMeasureInputError::Field::ModeControl:
            fail(node.path("modeControlId"),
                 QStringLiteral("mode de régulation %1 inconnu du catalogue").arg(in.ModeControlID));
        // A failed computation has no single key at fault, so it leaves the switch and is reported
        // on mesureId with the exception's own text.
        case TGxTavMeasureInputError::Field::Calcul:
            break;
        }
        fail(node.path("mesureId"), e.message());
    }
}

void readMeasures(const Node &siteNode, TGxTavProject &project, TGxTavSite &site, MeasureOrder &order)
{
    const QJsonArray measures = siteNode.array("measures");
    // operator[] makes an entry even for a building without measures, so the writer finds an empty
    // list for it.
    auto &ordered = order[&site];
    for (int i = 0; i < measures.size(); ++i) {
        const Node node = Node::element(measures, i, siteNode.path("measures"));
        std::unique_ptr<TGxTavMesureImplantee> m = readMeasure(node, project, site);
        // readMeasure stays outside the try: its JsonInputError is also a std::exception and
        // already names the exact key, which a second wrapping here would bury under the path of
        // the whole measure.
        try {
            // Adding computes the savings from the catalogue.
            ordered.push_back(site.MesureImplantee().Ajouter(std::move(m)));
        } catch (const std::exception &e) {
            fail(node.where(), QString::fromUtf8(e.what()));
        }
    }
}

void readSelections(const Node &siteNode, TGxTavSite &site)
{
    const QJsonArray items = siteNode.array("appuiSelection");
    for (int i = 0; i < items.size(); ++i) {
        const QString path = siteNode.path("appuiSelection") + QStringLiteral("[%1]").arg(i);
        const int id = toInt(items[i], path);
        // Only the items of the grid of the building's nature can be chosen (and saved).
        const bool known =
            site.NatureIsSet() &&
            site.Project().Catalogue().GetGrilleAppui(site.Nature).Groupes.FindItem(id) != nullptr;
        if (!known)
            fail(path, QStringLiteral("élément %1 inconnu de la grille d’appui du bâtiment").arg(id));
        site.SetAppuiSelectionner(id, true);
    }
}

} // namespace

MeasureOrder ProjectJsonReader::Read(QByteArray json)
{
    // Parsed one building at a time where the document allows it (see jsonsites.h); else whole, the text
    // let go once parsed.
    std::optional<JsonSites> split = SplitSites(json);
    QJsonObject top;
    if (split) {
        const QJsonDocument rest = QJsonDocument::fromJson(split->rest);
        top = rest.object();
        if (!rest.isObject() || top.value(QLatin1String("sites")) != QJsonArray())
            split.reset();
    }
    if (!split)
        top = parseDocument(std::exchange(json, QByteArray()));
    const Node root(top, QString());
    const QJsonArray sites = root.array("sites");
    const int siteCount = split ? int(split->sites.size()) : int(sites.size());
    const auto siteNode = [&](int i) {
        if (!split)
            return Node::element(sites, i, QStringLiteral("sites"));
        const auto [begin, end] = split->sites[std::size_t(i)];
        const QJsonDocument site =
            QJsonDocument::fromJson(QByteArray::fromRawData(json.constData() + begin, end - begin));
        if (!site.isObject()) {
            // The cut missed what the parser finds wrong: the whole document says where.
            parseDocument(json);
            throw JsonInputError(QStringLiteral("JSON mal formé"));
        }
        return Node(site.object(), QStringLiteral("sites[%1]").arg(i));
    };
    checkFormat(root);

    QString noDossier = m_project.NoDossier();
    root.read("noDossier", noDossier, TGxTavTextBounds::NoDossier);
    m_project.SetNoDossier(noDossier);
    int programme = m_project.GxProg();
    root.read("gxProg", programme);
    if (programme < 1 || programme > 255 ||
        !m_project.Catalogue().ProgGxInfoList().Contains(TGxProgramme(programme)))
        fail(root.path("gxProg"), QStringLiteral("programme %1 inconnu du catalogue").arg(programme));
    m_project.SetGxProg(TGxProgramme(programme));
    bool sealed = m_project.IsSealed();
    root.read("isSealed", sealed);
    m_project.RestoreSealedState(sealed);
    bool confirmed = m_project.IsConfirmedByUser();
    root.read("isConfirmedByUser", confirmed);
    m_project.SetIsConfirmedByUser(confirmed);

    // Buildings first, then every measure, then the selections: the order in which a project file
    // is read, so that both paths give the same project. Each pass parses the buildings again rather than
    // keep them all parsed.
    std::set<int> numbers;
    for (int i = 0; i < siteCount; ++i)
        readSite(siteNode(i), m_project.AddSite(), numbers);
    MeasureOrder order;
    for (int i = 0; i < siteCount; ++i)
        readMeasures(siteNode(i), m_project, *m_project.Sites()[std::size_t(i)], order);
    for (int i = 0; i < siteCount; ++i)
        readSelections(siteNode(i), *m_project.Sites()[std::size_t(i)]);
    return order;
}

} // namespace cli
} // namespace gx
