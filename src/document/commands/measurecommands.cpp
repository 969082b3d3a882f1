#include "document/commands/measurecommands.h"

#include "document/projectdocument.h"

#include "core/project/mesureimplantee.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/project/site.h"
#include "core/project/totalscheck.h"

#include <optional>

namespace gx
{

MeasurePresenceCommand::MeasurePresenceCommand(ProjectDocument &document, const QString &text,
                                               std::vector<TGxTavMesureImplantee *> measures, bool present)
    : DocumentCommand(document, text), m_measures(std::move(measures)), m_present(present)
{
}

// Defined here because destroying m_heldOut needs the complete measure type, which the header only
// forward-declares.
MeasurePresenceCommand::~MeasurePresenceCommand() = default;

void MeasurePresenceCommand::apply(bool forward)
{
    // A removal (m_present false) takes out when forward and puts back on undo; an addition does
    // the reverse.
    if (forward == m_present)
        putBack();
    else
        takeOut();
    emit document().resultsChanged();
}

void MeasurePresenceCommand::takeOut()
{
    // A measure that lowered its building's admissible savings raises them when it goes.
    std::optional<TGxTavTotalsCheck> totals;
    if (inFirstDo())
        totals.emplace(document().project());
    for (TGxTavMesureImplantee *measure : m_measures) {
        TGxTavMesureImplanteeList *list = measure->Liste();
        if (totals)
            totals->Before(*list->Site());
        m_heldOut.push_back(list->Take(measure->ID()));
        if (totals) {
            try {
                totals->After(*list->Site());
            } catch (...) {
                list->Insert(std::move(m_heldOut.back()));
                m_heldOut.pop_back();
                throw;
            }
        }
        emit document().measureRemoved(list->Site(), measure);
    }
}

// The pointers returned by Take are discarded, which frees the measures at once; m_measures must
// then be cleared, as it would dangle.
void MeasurePresenceCommand::dropSilently()
{
    for (TGxTavMesureImplantee *measure : m_measures)
        measure->Liste()->Take(measure->ID());
    m_measures.clear();
}

void MeasurePresenceCommand::putBack()
{
    QList<TGxTavMesureImplantee *> inserted;
    for (auto &measure : m_heldOut) {
        // The list it was taken from (kept on the measure) is where it goes back.
        TGxTavMesureImplanteeList *list = measure->Liste();
        inserted.append(list->Insert(std::move(measure)));
    }
    m_heldOut.clear();
    emit document().measuresInserted(inserted);
}

AddMeasuresCommand::AddMeasuresCommand(ProjectDocument &document,
                                       std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> perSite)
    : MeasurePresenceCommand(document, QString(), {}, true), m_toAdd(std::move(perSite))
{
}

void AddMeasuresCommand::apply(bool forward)
{
    // An empty m_toAdd means the first do has succeeded: redo then puts the same objects back
    // instead of building new ones, so later commands that refer to them stay valid.
    if (m_toAdd.empty()) {
        MeasurePresenceCommand::apply(forward);
        return;
    }
    addFirst();
    m_toAdd.clear();
    // front() exists here: addFirst either throws or leaves at least one measure, given a
    // non-empty m_toAdd.
    setText(QStringLiteral("Ajouter la mesure « %1 »").arg(m_measures.front()->GetDescription()));
    emit document().measuresInserted(QList<TGxTavMesureImplantee *>(m_measures.begin(), m_measures.end()));
    emit document().resultsChanged();
}

void AddMeasuresCommand::addFirst()
{
    TGxTavProject &project = document().project();
    TGxTavTotalsCheck totals(project);
    try {
        for (const auto &[site, inputs] : m_toAdd) {
            try {
                auto measure = BuildImplementedMeasure(project, *site, inputs);
                totals.Before(*site);
                TGxTavMesureImplantee *added = site->MesureImplantee().Ajouter(std::move(measure));
                try {
                    totals.After(*site);
                } catch (...) {
                    site->MesureImplantee().Take(added->ID());
                    throw;
                }
                m_measures.push_back(added);
            } catch (const TGxRefusal &e) {
                // The buildings served before the one that refused keep their measure.
                if (m_measures.empty())
                    throw;
                m_refusal = e.message();
                return;
            }
        }
    } catch (...) {
        dropSilently();
        throw;
    }
}

ModifyMeasureCommand::ModifyMeasureCommand(ProjectDocument &document, TGxTavMesureImplantee &measure,
                                           TGxTavMeasureInputs after)
    : DocumentCommand(document, QStringLiteral("Modifier la mesure « %1 »").arg(measure.GetDescription())),
      m_measure(measure), m_before(ReadMeasureInputs(measure)), m_after(std::move(after))
{
}

void ModifyMeasureCommand::apply(bool forward)
{
    TGxTavProject &project = document().project();
    const TGxTavSite &site = *ProjectDocument::siteOf(m_measure);
    const TGxTavMeasureInputs &inputs = forward ? m_after : m_before;
    const TGxTavMeasureInputs &fallback = forward ? m_before : m_after;
    std::optional<TGxTavTotalsCheck> totals;
    if (inFirstDo()) {
        totals.emplace(project);
        totals->Before(site);
    }
    ApplyMeasureInputs(m_measure, project, site, inputs);
    try {
        m_measure.UpdateEconomie(project);
        if (totals)
            totals->After(site);
    } catch (...) {
        ApplyMeasureInputs(m_measure, project, site, fallback);
        m_measure.UpdateEconomie(project);
        throw;
    }
    emit document().measureChanged(&m_measure);
    emit document().resultsChanged();
}

} // namespace gx
