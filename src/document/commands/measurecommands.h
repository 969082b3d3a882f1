#pragma once

#include "core/project/measureinputs.h"
#include "document/commands/documentcommand.h"

#include <memory>
#include <vector>

namespace gx
{

class TGxTavMesureImplantee;

// Adding or removing measures. Who owns a measure: its building's list while it is in the project; this
// command while it is out (after undoing an addition, or after a removal), until it is put back or the
// history drops the command, which frees it then. Putting it back restores the same object, with its
// identity and its results, in the same place of the list.
class MeasurePresenceCommand : public DocumentCommand
{
public:
    // `present` says whether the measures are in the project after the step (addition) or not (removal).
    MeasurePresenceCommand(ProjectDocument &document, const QString &text,
                           std::vector<TGxTavMesureImplantee *> measures, bool present);
    ~MeasurePresenceCommand() override;

    // For the first do of a removal: the measures taken out by the document.
    void hold(std::unique_ptr<TGxTavMesureImplantee> measure) { m_heldOut.push_back(std::move(measure)); }

protected:
    void apply(bool forward) override;

private:
    void putBack();
    void takeOut();

    std::vector<TGxTavMesureImplantee *> m_measures;
    std::vector<std::unique_ptr<TGxTavMesureImplantee>> m_heldOut;
    bool m_present;
};

// New inputs for one measure, which keeps its identity.
class ModifyMeasureCommand : public DocumentCommand
{
public:
    ModifyMeasureCommand(ProjectDocument &document, TGxTavMesureImplantee &measure,
                         TGxTavMeasureInputs before, TGxTavMeasureInputs after);

    // Gives the measure `inputs` and computes it; throws (with the measure as it was) when refused.
    static void applyInputs(ProjectDocument &document, TGxTavMesureImplantee &measure,
                            const TGxTavMeasureInputs &inputs, const TGxTavMeasureInputs &fallback);

protected:
    void apply(bool forward) override;

private:
    TGxTavMesureImplantee &m_measure;
    TGxTavMeasureInputs m_before, m_after;
};

} // namespace gx
