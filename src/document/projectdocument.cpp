#include "document/projectdocument.h"

#include "document/commands/measurecommands.h"
#include "document/commands/valuecommands.h"

#include "core/project/mesureimplantee.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/project/site.h"

#include <QUndoStack>

namespace gx
{

namespace
{

const QString ReadOnlyMessage = QStringLiteral(
    "Ce projet est ouvert en lecture seule : enregistrez-le sous un autre nom pour le modifier.");

} // namespace

BonificationState BonificationState::of(const TGxTavSite &site)
{
    return {site.AppuiSelection(), site.AppuiKWhBonis()};
}

void BonificationState::applyTo(TGxTavSite &site) const
{
    // Cleared first, otherwise items chosen now but absent from this state would stay selected.
    site.ClearAppuiSelectionner();
    for (const auto &item : selection)
        site.SetAppuiSelectionner(item.first, item.second);
    site.SetAppuiBonis(bonis);
}

ProjectDocument::ProjectDocument(std::unique_ptr<TGxTavProject> project, QObject *parent)
    : QObject(parent), m_project(std::move(project)), m_undoStack(std::make_unique<QUndoStack>())
{
    // A new project is unsaved work: no point of its history matches a file.
    if (m_project->IsModified())
        m_undoStack->resetClean();
    // Set before the connections, so that modifiedChanged reports only a real change from the
    // initial state.
    m_lastModified = m_project->IsModified();
    connect(m_undoStack.get(), &QUndoStack::cleanChanged, this, &ProjectDocument::syncModified);
    connect(m_undoStack.get(), &QUndoStack::indexChanged, this, &ProjectDocument::syncModified);
}

// The stack goes first: the measures its commands hold refer to the project's lists.
ProjectDocument::~ProjectDocument()
{
    // Disconnected first, so that no signal from the stack being cleared reaches syncModified
    // during destruction.
    m_undoStack->disconnect(this);
    m_undoStack.reset();
}

std::unique_ptr<ProjectDocument> ProjectDocument::createNew(const TGxTavProjectContext &context,
                                                            TGxProgramme programme, int buildingCount)
{
    auto project = std::make_unique<TGxTavProject>(context);
    project->SetGxProg(programme);
    for (int i = 0; i < buildingCount; ++i) {
        TGxTavSite &site = project->AddSite();
        site.Name = QStringLiteral("Bâtiment %1").arg(site.No);
    }
    // Must precede the constructor, which reads this flag to decide that the new history has no
    // clean point.
    project->DataChanged();
    return std::make_unique<ProjectDocument>(std::move(project));
}

std::unique_ptr<ProjectDocument> ProjectDocument::open(const TGxTavProjectContext &context,
                                                       const QString &path)
{
    auto project = std::make_unique<TGxTavProject>(context);
    if (!project->LoadFromFile(path))
        return nullptr;
    return std::make_unique<ProjectDocument>(std::move(project));
}

QString ProjectDocument::fileName() const
{
    return m_project->Filename;
}

bool ProjectDocument::isModified() const
{
    return !m_undoStack->isClean();
}

bool ProjectDocument::save(const QString &path)
{
    try {
        // A false return is passed on without a message from here; only an exception is reported
        // at this level.
        if (!m_project->SaveToFile(path))
            return false;
    } catch (const std::exception &e) {
        reportRefusal(QString::fromUtf8(e.what()));
        return false;
    }
    m_undoStack->setClean();
    // setClean emits nothing when the stack was already clean, so the project's flag is brought in
    // line explicitly.
    syncModified();
    return true;
}

void ProjectDocument::syncModified()
{
    const bool modified = isModified();
    if (modified)
        m_project->DataChanged();
    else
        m_project->ClearModified();
    // The project's flag is written on every call, but the signal goes out only on a transition:
    // three edits in a row after a save emit it once.
    if (modified != m_lastModified) {
        m_lastModified = modified;
        emit modifiedChanged(modified);
    }
}

void ProjectDocument::reportRefusal(const QString &message) const
{
    m_project->Context().ShowDialogError(message);
}

// Takes ownership of the command. True means the edit was accepted, not that a step was added: an
// obsolete command is freed on return and still gives true.
bool ProjectDocument::pushDone(std::unique_ptr<DocumentCommand> command)
{
    if (m_readOnly) {
        reportRefusal(ReadOnlyMessage);
        return false;
    }
    try {
        // The command emits its signals here, before the push, so views that react to them still
        // see the stack without this step.
        command->doFirst();
    } catch (const std::exception &e) {
        // A refusal's own text, or the internal-error message (a fault's detail goes to the log); the
        // command has put the project back as it was.
        reportRefusal(PersonMessageFor(e));
        return false;
    }
    // push() calls redo() at once; doFirst has set the flag that makes that call do nothing, so
    // the edit is not applied twice.
    if (!command->isObsolete())
        m_undoStack->push(command.release());
    return true;
}

bool ProjectDocument::setNoDossier(const QString &text)
{
    const QString before = m_project->NoDossier();
    // Tested before the read-only check in pushDone, so setting the same text succeeds even on a
    // read-only project.
    if (text == before)
        return true;
    return pushDone(std::make_unique<SetNoDossierCommand>(*this, before, text));
}

bool ProjectDocument::setSiteField(TGxTavSite &site, SiteFieldKey key, const QVariant &value)
{
    return pushDone(std::make_unique<SetSiteFieldCommand>(*this, site, key, value));
}

std::vector<TGxTavMesureImplantee *>
ProjectDocument::addMeasures(const std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> &perSite)
{
    if (perSite.empty())
        return {};
    const QString why = m_project->WhyMeasuresCannotBeAdded();
    if (!why.isEmpty()) {
        reportRefusal(why.front().toUpper() + why.mid(1));
        return {};
    }
    auto command = std::make_unique<AddMeasuresCommand>(*this, perSite);
    const AddMeasuresCommand *held = command.get();
    if (!pushDone(std::move(command)))
        return {};
    if (!held->refusal().isEmpty())
        reportRefusal(held->refusal());
    return held->measures();
}

TGxTavMesureImplantee *ProjectDocument::addMeasure(TGxTavSite &site, const TGxTavMeasureInputs &inputs)
{
    const auto added = addMeasures({{&site, inputs}});
    return added.empty() ? nullptr : added.front();
}

bool ProjectDocument::modifyMeasure(TGxTavMesureImplantee &measure, const TGxTavMeasureInputs &inputs)
{
    return pushDone(std::make_unique<ModifyMeasureCommand>(*this, measure, inputs));
}

bool ProjectDocument::removeMeasure(TGxTavMesureImplantee &measure)
{
    TGxTavMesureImplanteeList *list = measure.Liste();
    // A measure held by the history still points to its list, so the pointer alone proves nothing;
    // looking up its ID tells whether it is in the project and stops a second removal.
    if (!list || !list->Find(measure.ID()))
        return false;
    return pushDone(std::make_unique<MeasurePresenceCommand>(
        *this, QStringLiteral("Supprimer la mesure « %1 »").arg(measure.GetDescription()),
        std::vector<TGxTavMesureImplantee *>{&measure}, false));
}

bool ProjectDocument::setBonification(TGxTavSite &site, const BonificationState &state)
{
    const BonificationState before = BonificationState::of(site);
    // Exact comparison, doubles included: a state read with BonificationState::of and handed back
    // unchanged creates no step.
    if (before.selection == state.selection && before.bonis == state.bonis)
        return true;
    return pushDone(std::make_unique<SetBonificationCommand>(*this, site, before, state));
}

bool ProjectDocument::setDeclaration(bool confirmed)
{
    const bool before = m_project->IsConfirmedByUser();
    if (before == confirmed)
        return true;
    return pushDone(std::make_unique<SetDeclarationCommand>(*this, before, confirmed));
}

bool ProjectDocument::seal()
{
    if (m_readOnly) {
        reportRefusal(ReadOnlyMessage);
        return false;
    }
    // A refusal to seal returns before the history is touched, so the earlier steps can still be
    // undone.
    if (!m_project->SealIt())
        return false;
    m_undoStack->clear();
    // clear() leaves the stack clean, which would present the sealed project as saved; resetClean
    // makes it count as modified until the next save.
    m_undoStack->resetClean();
    syncModified();
    emit sealed();
    emit resultsChanged();
    return true;
}

// Calls must be paired with endMacro, since the stack allows no undo or redo while a macro is
// open. A macro that receives no edit still leaves a step in the history.
void ProjectDocument::beginMacro(const QString &text)
{
    m_undoStack->beginMacro(text);
}

void ProjectDocument::endMacro()
{
    m_undoStack->endMacro();
}

TGxTavSite *ProjectDocument::siteOf(const TGxTavMesureImplantee &measure)
{
    // Null only for a measure without a list; callers that dereference the result, such as
    // ModifyMeasureCommand, need a measure that has one.
    return measure.Liste() ? measure.Liste()->Site() : nullptr;
}

} // namespace gx
