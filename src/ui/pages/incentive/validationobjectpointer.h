#pragma once

#include "core/validation/validationproblems.h"

#include <QString>

#include <memory>
#include <vector>

namespace gx
{
class TGxTavSite;
class TGxTavValidationInfoWithInfo;
} // namespace gx

namespace gx::ui
{

enum class TGxTavValidationObjectPointerType {
    voptUndefined,
    voptControl,
    voptMesure,
    voptPreValidation,
    voptDocumentRequis,
    voptGroup
};

// One node of the step-3 validation tree with what it points to. The tree owns its nodes; a node
// refers to the project's building and rule result, which live until the next validation run
// rebuilds the tree.
class TGxTavValidationObjectPointer
{
public:
    explicit TGxTavValidationObjectPointer(TGxTavValidationObjectPointerType typeOf,
                                           QString caption = QString());

    TGxTavValidationObjectPointerType Display() const { return TypeOf; }
    TGxTavValidationStateLevel StateLevel() const { return FStateLevel; }
    // Writing the level chooses the picture; a node of undefined kind has none ("Type inconnu !",
    // thrown as std::logic_error).
    void SetStateLevel(TGxTavValidationStateLevel level);
    // 0 correct, 1 information, 2 warning, 3 error.
    int Picture() const { return FPicture; }

    TGxTavValidationObjectPointerType TypeOf;
    QString Caption;
    TGxTavValidationGroup GroupType = TGxTavValidationGroup::vgUndefined;
    TGxTavValidationInfoWithInfo *xPrevalItem = nullptr;
    TGxTavSite *xSite = nullptr;
    // For field nodes: the object name of the field, or of the page, to bring into view.
    QString Ctrl;

    // The node's place in the tree (TreeNode).
    TGxTavValidationObjectPointer *Parent = nullptr;
    std::vector<std::unique_ptr<TGxTavValidationObjectPointer>> Children;

    TGxTavValidationObjectPointer &append(std::unique_ptr<TGxTavValidationObjectPointer> child);
    int row() const;
    bool isLeaf() const { return Children.empty(); }

private:
    TGxTavValidationStateLevel FStateLevel = TGxTavValidationStateLevel::vslOk;
    int FPicture = 0;
};

// The object name of the step-1 field (or the step-2 page) a problem leads to.
QString validationTargetObjectName(ValidationTarget target);

// The tree of records for the core's problem list: levels and pictures as the list gives them (the
// groups already carry the highest level beneath them).
std::unique_ptr<TGxTavValidationObjectPointer> buildValidationRecords(const ValidationProblems &problems);

// Removes every node whose picture is "correct", with its children (step 3 shows only problems).
void removeCorrectNodes(TGxTavValidationObjectPointer &root);

} // namespace gx::ui
