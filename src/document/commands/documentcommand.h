#pragma once

#include <QUndoCommand>

namespace gx
{

class ProjectDocument;

// A step of the document's history. The document does a command's work once itself before pushing it
// (so that a refused edit never reaches the stack); the stack's first call of redo() is then skipped.
class DocumentCommand : public QUndoCommand
{
public:
    DocumentCommand(ProjectDocument &document, const QString &text) : QUndoCommand(text), m_document(document)
    {
    }

    void redo() final
    {
        if (m_alreadyDone) {
            m_alreadyDone = false;
            return;
        }
        apply(true);
    }
    void undo() final { apply(false); }

protected:
    // Puts the project in the state after (forward) or before the step, and tells the views.
    virtual void apply(bool forward) = 0;
    ProjectDocument &document() const { return m_document; }

private:
    ProjectDocument &m_document;
    bool m_alreadyDone = true;
};

} // namespace gx
