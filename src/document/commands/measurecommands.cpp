#include "document/commands/measurecommands.h"

#include "document/projectdocument.h"

#include "core/project/mesureimplantee.h"
#include "core/project/mesureimplanteelist.h"
#include "core/project/project.h"
#include "core/project/site.h"

#include <algorithm>

namespace gx
{

MeasurePresenceCommand::MeasurePresenceCommand(ProjectDocument &document, const QString &text,
                                               std::vector<TGxTavMesureImplantee *> measures, bool present)
    : DocumentCommand(document, text), m_measures(std::move(measures)), m_present(present)
{
}

MeasurePresenceCommand::~MeasurePresenceCommand() = default;

void MeasurePresenceCommand::apply(bool forward)
{
    if (forward == m_present)
        putBack();
    else
        takeOut();
    emit document().resultsChanged();
}

void MeasurePresenceCommand::takeOut()
{
    for (TGxTavMesureImplantee *measure : m_measures) {
        TGxTavMesureImplanteeList *list = measure->Liste();
        m_heldOut.push_back(list->Take(measure->ID()));
        emit document().measureRemoved(list->Site(), measure);
    }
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

ModifyMeasureCommand::ModifyMeasureCommand(ProjectDocument &document, TGxTavMesureImplantee &measure,
                                           TGxTavMeasureInputs before, TGxTavMeasureInputs after)
    : DocumentCommand(document, QStringLiteral("Modifier la mesure « %1 »").arg(measure.GetDescription())),
      m_measure(measure), m_before(std::move(before)), m_after(std::move(after))
{
}

void ModifyMeasureCommand::applyInputs(ProjectDocument &document, TGxTavMesureImplantee &measure,
                                       const TGxTavMeasureInputs &inputs, const TGxTavMeasureInputs &fallback)
{
    TGxTavProject &project = document.project();
    const TGxTavSite &site = *ProjectDocument::siteOf(measure);
    ApplyMeasureInputs(measure, project, site, inputs);
    try {
        measure.UpdateEconomie(project);
    } catch (...) {
        ApplyMeasureInputs(measure, project, site, fallback);
        measure.UpdateEconomie(project);
        throw;
    }
}

void ModifyMeasureCommand::apply(bool forward)
{
    applyInputs(document(), m_measure, forward ? m_after : m_before, forward ? m_before : m_after);
    emit document().measureChanged(&m_measure);
    emit document().resultsChanged();
}

} // namespace gx
