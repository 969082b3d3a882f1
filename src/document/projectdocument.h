#pragma once

#include "document/sitefield.h"

#include "core/catalogue/catalogueenums.h"
#include "core/project/measureinputs.h"
#include "core/project/mesureimplantee.h"
#include "core/project/site.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QUndoStack;

namespace gx
{

class DocumentCommand;
class TGxTavProject;
struct TGxTavProjectContext;

// A building's chosen bonification items with the bonification they give ($/kWh).
struct BonificationState {
    std::map<int, bool> selection;
    double bonis = 0;

    static BonificationState of(const TGxTavSite &site);
    void applyTo(TGxTavSite &site) const;
};

// The open project. Windows read the project freely but change it only through the edit functions
// below: each one is a command on the undo stack, and once it is done (and the results it affects are
// computed again) the document says what changed through its signals, which is the only way the views
// learn of a change.
//
// Each edit is a command that does its own work (commands/); the functions below only build it and hand
// it to pushDone. An edit that the model refuses (an unknown catalogue ID, a calculation that fails, a
// value out of range: a TGxRefusal) leaves the project as it was and the stack untouched; its message
// reaches the user through the project's dialog service and the function returns false (or null). Any
// other failure is a fault of the program: the project is put back the same way and the user reads that
// an internal error stopped the edit, the detail going to the event log.
//
// "Modified" follows the stack: saving marks the stack clean, and undoing back to that point is "not
// modified". Sealing is not undoable (the sealed fields are locked for good) and drops the history.
class ProjectDocument : public QObject
{
    Q_OBJECT

public:
    explicit ProjectDocument(std::unique_ptr<TGxTavProject> project, QObject *parent = nullptr);
    ~ProjectDocument() override;

    // A new project as the "Nouveau projet" page creates it: the program, then `buildingCount` buildings
    // numbered from 1 and named "Bâtiment <n>".
    static std::unique_ptr<ProjectDocument> createNew(const TGxTavProjectContext &context,
                                                      TGxProgramme programme, int buildingCount);
    // The project of a file; null when it cannot be opened (LoadFromFile has told the user why).
    static std::unique_ptr<ProjectDocument> open(const TGxTavProjectContext &context, const QString &path);

    TGxTavProject &project() const { return *m_project; }
    QUndoStack *undoStack() const { return m_undoStack.get(); }
    QString fileName() const;
    bool isModified() const;

    // A project that another running program has open: every edit is refused (and so is sealing),
    // so that two programs never write the same file; saving under another name is allowed.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    // Writes the project file (atomically, through the core); marks the stack clean on success.
    bool save(const QString &path);

    // Edits (each an undoable step).
    bool setNoDossier(const QString &text);
    // Consecutive changes of the same field of the same building merge into one step (keystrokes).
    bool setSiteField(TGxTavSite &site, SiteFieldKey key, const QVariant &value);
    // Adds one measure built from `inputs` to each building listed with its own inputs (a group of
    // buildings may get values limited per building): one step. Returns the measures added, in the
    // order given; empty when refused (nothing is added then).
    std::vector<TGxTavMesureImplantee *>
    addMeasures(const std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> &perSite);
    TGxTavMesureImplantee *addMeasure(TGxTavSite &site, const TGxTavMeasureInputs &inputs);
    // Gives a measure other inputs; it keeps its identity.
    bool modifyMeasure(TGxTavMesureImplantee &measure, const TGxTavMeasureInputs &inputs);
    // Takes a measure out of its building; the history holds it until undo puts it back in its place.
    bool removeMeasure(TGxTavMesureImplantee &measure);
    bool setBonification(TGxTavSite &site, const BonificationState &state);
    bool setDeclaration(bool confirmed);
    // Seals the buildings (after the user confirmed): false when a building is incomplete (the core
    // tells the user). Clears the history.
    bool seal();

    // Groups the edits made between the two calls into one step (a nature change with the clearing of
    // the consumptions).
    void beginMacro(const QString &text);
    void endMacro();

    // Building of a measure held by the history after its removal (its list is no longer the building's).
    static TGxTavSite *siteOf(const TGxTavMesureImplantee &measure);

signals:
    void noDossierChanged(const QString &text);
    void siteChanged(gx::TGxTavSite *site, gx::SiteFieldKey key);
    void measuresInserted(const QList<gx::TGxTavMesureImplantee *> &measures);
    // After the measure left its building's list; the pointer stays valid (the history holds it).
    void measureRemoved(gx::TGxTavSite *site, gx::TGxTavMesureImplantee *measure);
    void measureChanged(gx::TGxTavMesureImplantee *measure);
    void bonificationChanged(gx::TGxTavSite *site);
    void declarationChanged(bool confirmed);
    // Savings, support or admissibility may have changed (after any of the signals above that affects
    // them).
    void resultsChanged();
    void sealed();
    void modifiedChanged(bool modified);

private:
    // Runs the command's own first do inside a guard and pushes it as done: a refusal, or a fault of the
    // program, is told to the person once and the command never reaches the stack.
    bool pushDone(std::unique_ptr<DocumentCommand> command);
    void reportRefusal(const QString &message) const;
    void syncModified();

    std::unique_ptr<TGxTavProject> m_project;
    std::unique_ptr<QUndoStack> m_undoStack;
    bool m_lastModified = false;
    bool m_readOnly = false;
};

} // namespace gx
