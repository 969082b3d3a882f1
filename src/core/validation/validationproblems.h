#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace gx
{

class TGxTavProject;
class TGxTavSite;
class TGxTavValidationInfoWithInfo;

enum class TGxTavValidationStateLevel {
    vslOk,
    vslMessage,
    vslWarningOverride,
    vslErrorOverride,
    vslWarning,
    vslError
};
enum class TGxTavValidationGroup {
    vgUndefined,
    vgRequiredConditions,
    vgRequiredField,
    vgMeasure,
    vgPreValidation,
    vgRequiredDoc
};

// The field or page a problem leads the user to.
enum class ValidationTarget {
    None,
    MeasuresPage, // step 2 (threshold not reached)
    ProjectNumber,
    SiteName,
    SiteAddress,
    SiteCity,
    SitePostalCode,
    SiteConsElecKWh,
};

// One node of the step-3 problem tree: a group, a missing field, or a failed rule.
struct ValidationNode {
    enum class Kind { Group, Field, Rule };

    Kind kind = Kind::Group;
    QString caption;
    TGxTavValidationGroup group = TGxTavValidationGroup::vgUndefined;
    TGxTavValidationStateLevel level = TGxTavValidationStateLevel::vslOk;
    ValidationTarget target = ValidationTarget::None;
    TGxTavSite *site = nullptr;
    TGxTavValidationInfoWithInfo *rule = nullptr;
    std::vector<ValidationNode> children;

    bool isLeaf() const { return children.empty(); }
};

// What step 3 shows before it hides the nodes without a problem: the required conditions, the
// required data, the rules' results for the project and for each building. The window and the
// command line take the same list from here.
struct ValidationProblems {
    std::vector<ValidationNode> roots;
    int errorCount = 0;

    bool isValid() const { return errorCount == 0; }
    // One text per problem, its groups first: "Bâtiment › Données obligatoires › Nom du bâtiment".
    QStringList texts() const;
};

// Runs the rules (clearing earlier results), merges each building's similar results, builds the
// tree, counts the error leaves and stores the project's validity.
ValidationProblems BuildValidationProblems(TGxTavProject &project);

} // namespace gx
