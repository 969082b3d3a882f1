/*
 * Builds the tree of problems that keep a project from being valid, counts them and records the
 * verdict on the project. Checks on the project's and the buildings' own data become field nodes,
 * and the results that RunValidationRules leaves in the validation lists become rule nodes. Groups
 * are added even when they hold nothing and start without an error; a last pass over the finished
 * tree raises their level and yields the count. The rules must therefore run before the rule nodes
 * are made, and the count must come last.
 */
#include "core/validation/validationproblems.h"

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/validation/validationengine.h"

namespace gx
{

namespace
{

using Level = TGxTavValidationStateLevel;
using Group = TGxTavValidationGroup;

ValidationNode group(const QString &caption, Group kind)
{
    ValidationNode node;
    node.caption = caption;
    node.group = kind;
    return node;
}

ValidationNode field(const QString &caption, ValidationTarget target, TGxTavSite *site = nullptr)
{
    ValidationNode node;
    node.kind = ValidationNode::Kind::Field;
    node.caption = caption;
    node.level = Level::vslError;
    node.target = target;
    node.site = site;
    return node;
}

// The node keeps plain pointers to a result held in a validation list. The next RunValidationRules
// clears those lists, so the rules of an older tree must not be followed after that.
ValidationNode ruleNode(TGxTavValidationInfoWithInfo *result)
{
    ValidationNode node;
    node.kind = ValidationNode::Kind::Rule;
    node.caption = result->ValidationInfo().Desc();
    node.level = Level::vslError;
    node.rule = result;
    node.site = result->Site();
    return node;
}

ValidationNode requiredConditions(const TGxTavProject &project)
{
    ValidationNode conditions = group(QStringLiteral("Conditions obligatoires"), Group::vgRequiredConditions);
    if (!project.GetIsAdmissible()) {
        // Mode 1 gives the text about the energy savings threshold; any other value gives the one
        // about financial support.
        const int mode = project.Catalogue().ProgGxInfoList().Get(project.GxProg()).FProgModeAdm;
        conditions.children.push_back(
            field(mode == 1 ? QStringLiteral("Le projet n’atteint pas le seuil minimum d’économie d’énergie.")
                            : QStringLiteral("Le projet n’atteint pas le seuil minimum d’appui financier."),
                  ValidationTarget::MeasuresPage));
    }
    return conditions;
}

ValidationNode siteNode(const TGxTavProject &project, TGxTavSite &site)
{
    ValidationNode node = group(site.GetNoEtNom(), Group::vgPreValidation);
    ValidationNode required = group(QStringLiteral("Données obligatoires"), Group::vgRequiredField);
    // With a single building, its name and address are not asked for. The consumption test further
    // down applies whatever the number of buildings.
    if (project.Sites().size() >= 2) {
        if (site.Name.isEmpty())
            required.children.push_back(
                field(QStringLiteral("Nom du bâtiment"), ValidationTarget::SiteName, &site));
        if (site.Address.isEmpty())
            required.children.push_back(
                field(QStringLiteral("Adresse du bâtiment"), ValidationTarget::SiteAddress, &site));
        if (site.City.isEmpty())
            required.children.push_back(
                field(QStringLiteral("Ville du bâtiment"), ValidationTarget::SiteCity, &site));
        if (site.PostalCode.trimmed().isEmpty())
            required.children.push_back(
                field(QStringLiteral("Code postal du bâtiment"), ValidationTarget::SitePostalCode, &site));
    }
    if (project.GxProg() == 3 && site.GetConsRefkWh(TGxTavTypeEnergie::tavteElectricite) == 0)
        required.children.push_back(field(QStringLiteral("Consommation énergétique annuelle d’électricité"),
                                          ValidationTarget::SiteConsElecKWh, &site));
    node.children.push_back(std::move(required));

    ValidationNode prevalidation = group(QStringLiteral("Prévalidation"), Group::vgPreValidation);
    // Merging comes before the nodes are made, since each node points to one result of this list
    // and counts as one error.
    site.ValidList().MergeSimilaire();
    for (auto *result : site.ValidList().Values())
        prevalidation.children.push_back(ruleNode(result));
    node.children.push_back(std::move(prevalidation));
    return node;
}

// Counts the error leaves and raises every group to the highest level found beneath it.
int propagate(ValidationNode &node)
{
    // A group without children is a leaf too, but it keeps vslOk and counts 0. A building with two
    // missing fields and one failed rule returns 2 + 1 = 3.
    if (node.isLeaf())
        return node.level == Level::vslError ? 1 : 0;
    int errors = 0;
    for (auto &child : node.children) {
        errors += propagate(child);
        // The child has just been visited, so its level is final. The comparison relies on the
        // enum's order, which runs from vslOk up to vslError.
        if (child.level > node.level)
            node.level = child.level;
    }
    return errors;
}

void collectTexts(const ValidationNode &node, const QString &path, QStringList &out)
{
    const QString here = path.isEmpty() ? node.caption : path + QStringLiteral(" › ") + node.caption;
    if (node.isLeaf()) {
        // Leaves built here are either vslOk or vslError, so the number of texts matches
        // errorCount.
        if (node.level != Level::vslOk)
            out << here;
        return;
    }
    for (const auto &child : node.children)
        collectTexts(child, here, out);
}

} // namespace

QStringList ValidationProblems::texts() const
{
    QStringList out;
    for (const auto &root : roots)
        collectTexts(root, QString(), out);
    return out;
}

ValidationProblems BuildValidationProblems(TGxTavProject &project)
{
    ValidationProblems problems;
    problems.roots.push_back(requiredConditions(project));

    ValidationNode required = group(QStringLiteral("Données obligatoires"), Group::vgRequiredField);
    // Trimmed first, so an empty number, one made of spaces and " - " all count as missing.
    const QString number = project.NoDossier().trimmed();
    if (number.isEmpty() || number == QLatin1String("-"))
        required.children.push_back(
            field(QStringLiteral("Numéro de dossier"), ValidationTarget::ProjectNumber));
    problems.roots.push_back(std::move(required));

    RunValidationRules(project);

    ValidationNode prevalidation = group(QStringLiteral("Prévalidation"), Group::vgPreValidation);
    for (auto *result : project.ValidList().Values())
        prevalidation.children.push_back(ruleNode(result));
    problems.roots.push_back(std::move(prevalidation));

    for (const auto &site : project.Sites())
        problems.roots.push_back(siteNode(project, *site));

    for (auto &root : problems.roots)
        problems.errorCount += propagate(root);
    // If a rule throws in RunValidationRules, this line is not reached and the project keeps the
    // validity it had.
    project.SetIsValid(problems.isValid());
    return problems;
}

} // namespace gx
