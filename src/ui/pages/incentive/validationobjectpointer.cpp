/*
 * Turns the core's list of validation problems into an owned tree of records and chooses the
 * picture of each one. buildValidationRecords makes a root and hangs one converted subtree under
 * it per problem root; recordOf copies what each node points to, then sets its level, which fixes
 * the picture. removeCorrectNodes then prunes by picture, not by level. Parents own their
 * children, while the links to parent, building and rule result are plain pointers that own
 * nothing.
 */
#include "ui/pages/incentive/validationobjectpointer.h"

#include "core/catalogue/validationinfo.h"
#include "core/validation/validationwithinfo.h"

#include <algorithm>
#include <stdexcept>

namespace gx::ui
{

namespace
{

using Level = TGxTavValidationStateLevel;
using Kind = TGxTavValidationObjectPointerType;

// A field has no warning picture: a warning falls in the default and shows 3, as an error does.
int controlPicture(Level level)
{
    switch (level) {
    case Level::vslOk:
        return 0;
    case Level::vslMessage:
        return 1;
    default:
        return 3;
    }
}

int groupPicture(Level level)
{
    switch (level) {
    case Level::vslOk:
        return 0;
    case Level::vslWarning:
        return 2;
    case Level::vslError:
        return 3;
    default: // a message and the two overridden levels
        return 1;
    }
}

// A rule shows its own severity, whatever level the tree gives its node.
int rulePicture(const TGxTavValidationInfoWithInfo *result)
{
    if (!result)
        return 0;
    // The scale of FLevel runs opposite to the pictures: 1 gives the error picture 3, 2 gives the
    // information picture 1, and other values give 0, as does a missing result.
    switch (result->ValidationInfo().FLevel) {
    case 1:
        return 3;
    case 2:
        return 1;
    default:
        return 0;
    }
}

std::unique_ptr<TGxTavValidationObjectPointer> recordOf(const ValidationNode &node)
{
    std::unique_ptr<TGxTavValidationObjectPointer> record;
    // Each kind must create its record here, since the lines after the switch dereference it.
    switch (node.kind) {
    case ValidationNode::Kind::Group:
        record = std::make_unique<TGxTavValidationObjectPointer>(Kind::voptGroup, node.caption);
        record->GroupType = node.group;
        break;
    case ValidationNode::Kind::Field:
        record = std::make_unique<TGxTavValidationObjectPointer>(Kind::voptControl, node.caption);
        record->xSite = node.site;
        record->Ctrl = validationTargetObjectName(node.target);
        break;
    case ValidationNode::Kind::Rule:
        record = std::make_unique<TGxTavValidationObjectPointer>(Kind::voptPreValidation, node.caption);
        record->xPrevalItem = node.rule;
        record->xSite = node.site;
        break;
    }
    for (const auto &child : node.children)
        record->append(recordOf(child));
    // Set last: for a rule, the picture is read from xPrevalItem, which must already be filled in
    // or the rule would show as correct.
    record->SetStateLevel(node.level);
    return record;
}

} // namespace

TGxTavValidationObjectPointer::TGxTavValidationObjectPointer(TGxTavValidationObjectPointerType typeOf,
                                                             QString caption)
    : TypeOf(typeOf), Caption(std::move(caption))
{
}

void TGxTavValidationObjectPointer::SetStateLevel(TGxTavValidationStateLevel level)
{
    switch (TypeOf) {
    case Kind::voptControl:
        FPicture = controlPicture(level);
        break;
    case Kind::voptPreValidation:
        FPicture = rulePicture(xPrevalItem);
        break;
    case Kind::voptGroup:
        FPicture = groupPicture(level);
        break;
    case Kind::voptMesure:
    case Kind::voptDocumentRequis:
        FPicture = 0;
        break;
    case Kind::voptUndefined:
        // Thrown before FStateLevel is written, so the node keeps its former level and picture.
        throw std::logic_error("Type inconnu !");
    }
    FStateLevel = level;
}

TGxTavValidationObjectPointer &
TGxTavValidationObjectPointer::append(std::unique_ptr<TGxTavValidationObjectPointer> child)
{
    // The child must not be null. Nodes sit on the heap behind unique pointers, so the returned
    // reference and the Parent links stay valid when the vector grows.
    child->Parent = this;
    Children.push_back(std::move(child));
    return *Children.back();
}

int TGxTavValidationObjectPointer::row() const
{
    if (!Parent)
        return 0;
    // The position is searched for at each call instead of being stored, so it stays right after
    // siblings are removed; the cost grows with their number.
    const auto &siblings = Parent->Children;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto &c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

QString validationTargetObjectName(ValidationTarget target)
{
    switch (target) {
    case ValidationTarget::MeasuresPage:
        return QStringLiteral("lcTechnicalData");
    case ValidationTarget::ProjectNumber:
        return QStringLiteral("edNumeroDossier");
    case ValidationTarget::SiteName:
        return QStringLiteral("edSiteTitle");
    case ValidationTarget::SiteAddress:
        return QStringLiteral("edSiteLieuxAdresse1");
    case ValidationTarget::SiteCity:
        return QStringLiteral("edSiteLieuxVille");
    case ValidationTarget::SitePostalCode:
        return QStringLiteral("meSiteLieuxCodePostal");
    case ValidationTarget::SiteConsElecKWh:
        return QStringLiteral("edSiteConsElectrickWh");
    case ValidationTarget::None:
        break;
    }
    // An empty name means the problem leads to no field or page.
    return QString();
}

std::unique_ptr<TGxTavValidationObjectPointer> buildValidationRecords(const ValidationProblems &problems)
{
    // The root has no caption and its level is never set; it only holds the top-level nodes.
    auto root = std::make_unique<TGxTavValidationObjectPointer>(Kind::voptGroup);
    for (const auto &node : problems.roots)
        root->append(recordOf(node));
    return root;
}

void removeCorrectNodes(TGxTavValidationObjectPointer &root)
{
    // The root itself is never tested. A node with picture 0 goes with its whole subtree, even if
    // a child has another picture, so parents must already reflect their children's levels. No
    // model signal is sent, so prune before the tree is given to a model.
    auto &children = root.Children;
    children.erase(
        std::remove_if(children.begin(), children.end(), [](const auto &c) { return c->Picture() == 0; }),
        children.end());
    for (auto &child : children)
        removeCorrectNodes(*child);
}

} // namespace gx::ui
