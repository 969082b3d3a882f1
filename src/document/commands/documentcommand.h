#pragma once

#include <QUndoCommand>

namespace gx
{

class ProjectDocument;

// A step of the document's history, which does its own work: apply() writes the project and tells the
// views, for the first do as for every undo and redo, so that each edit is written in one place. The
// document runs the first do itself, inside its guard (doFirst), so that a refused edit never reaches
// the stack; the stack's first call of redo() is then skipped.
class DocumentCommand : public QUndoCommand
{
public:
    DocumentCommand(ProjectDocument &document, const QString &text) : QUndoCommand(text), m_document(document)
    {
    }

    // The first do. When it throws, the project is as it was before. A command that finds nothing to
    // change marks itself obsolete: the document drops it instead of pushing it.
    void doFirst()
    {
        m_inFirstDo = true;
        try {
            apply(true);
        } catch (...) {
            m_inFirstDo = false;
            throw;
        }
        m_inFirstDo = false;
        m_alreadyDone = true;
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
    // The person's own change, which the model may refuse; an undo or redo returns to a state the model
    // already took.
    bool inFirstDo() const { return m_inFirstDo; }

private:
    ProjectDocument &m_document;
    bool m_alreadyDone = false;
    bool m_inFirstDo = false;
};

} // namespace gx
