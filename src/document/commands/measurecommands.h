#pragma once

#include "core/project/measureinputs.h"
#include "document/commands/documentcommand.h"

#include <memory>
#include <utility>
#include <vector>

namespace gx
{

class TGxTavMesureImplantee;
class TGxTavSite;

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

    const std::vector<TGxTavMesureImplantee *> &measures() const { return m_measures; }

protected:
    void apply(bool forward) override;
    // Takes the measures out of their lists without telling the views (a first do that failed).
    void dropSilently();

    std::vector<TGxTavMesureImplantee *> m_measures;

private:
    void putBack();
    void takeOut();

    std::vector<std::unique_ptr<TGxTavMesureImplantee>> m_heldOut;
    bool m_present;
};

// One measure built from its inputs for each building listed (a group of buildings): one step. The
// first do builds and computes them; a refusal part-way keeps the buildings served before it (the
// refusal is kept for the document to tell), a refusal at the first building refuses the step.
class AddMeasuresCommand : public MeasurePresenceCommand
{
public:
    AddMeasuresCommand(ProjectDocument &document,
                       std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> perSite);

    // The refusal that stopped the first do part-way; empty when every building received its measure.
    const QString &refusal() const { return m_refusal; }

protected:
    void apply(bool forward) override;

private:
    void addFirst();

    std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> m_toAdd;
    QString m_refusal;
};

// New inputs for one measure, which keeps its identity.
class ModifyMeasureCommand : public DocumentCommand
{
public:
    ModifyMeasureCommand(ProjectDocument &document, TGxTavMesureImplantee &measure,
                         TGxTavMeasureInputs after);

protected:
    // Gives the measure the inputs of that side and computes it; throws (with the measure as it was)
    // when refused.
    void apply(bool forward) override;

private:
    TGxTavMesureImplantee &m_measure;
    TGxTavMeasureInputs m_before, m_after;
};

} // namespace gx
