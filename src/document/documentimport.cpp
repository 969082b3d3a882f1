#include "document/documentimport.h"

#include "document/projectdocument.h"

#include <QUndoStack>

namespace gx
{

std::vector<TGxTavMesureImplantee *>
ImportMeasures(ProjectDocument &document,
               const std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> &perSite)
{
    if (perSite.empty())
        return {};
    QUndoStack &stack = *document.undoStack();
    document.beginMacro(QStringLiteral("Importer un inventaire (%1 mesures)").arg(perSite.size()));
    std::vector<TGxTavMesureImplantee *> added = document.addMeasures(perSite);
    const bool whole = added.size() == perSite.size();
    if (whole)
        document.setDeclaration(false);
    document.endMacro();
    // A row the checks let through but the model refused: the rows already added go back out, so that an
    // import is never half done, and nothing is left to redo.
    if (!whole && !added.empty()) {
        stack.undo();
        // Marked obsolete, the step leaves the history when redo reaches it, without being redone.
        const_cast<QUndoCommand *>(stack.command(stack.index()))->setObsolete(true);
        stack.redo();
        added.clear();
    }
    return added;
}

} // namespace gx
