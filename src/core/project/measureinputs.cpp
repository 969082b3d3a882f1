/*
 * Turns a measure into plain inputs and back, replacing catalogue pointers with IDs and looking
 * them up again. Building and applying share one sequence: resolve the IDs, set the catalogue
 * measure, run InitValeur, then write the inputs. That order lets entered values replace the
 * defaults.
 */
#include "core/project/measureinputs.h"

#include "core/catalogue/catalogue.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"

namespace gx
{

namespace
{

// The catalogue objects the inputs name, found before any field of a measure is written.
struct Resolved {
    const TGxTavMesureInfo *info = nullptr;
    const TGxTavMesureChoix *choix = nullptr;
    const TGxTavGainControl *control = nullptr;
};

// Stops at the first unknown ID, checking the measure, then the choice, then the control mode. The
// measure is required, while an ID of zero or less for the other two means none and leaves a null
// pointer.
Resolved resolve(const TGxTavCatalogue &catalogue, const TGxTavMeasureInputs &inputs)
{
    using Field = TGxTavMeasureInputError::Field;
    Resolved found;
    found.info = catalogue.CategorieMesure().FindMesureByID(inputs.MesureID);
    if (!found.info)
        throw TGxTavMeasureInputError(
            Field::Mesure, QStringLiteral("Mesure inconnue du catalogue : %1").arg(inputs.MesureID));
    if (inputs.SaisiChoixID > 0) {
        // A choice is looked up in the list of its own measure, so an ID belonging only to another
        // measure is refused.
        found.choix = found.info->SaisiInfo.fLstChoix.Find(inputs.SaisiChoixID);
        if (!found.choix)
            throw TGxTavMeasureInputError(Field::Choix,
                                          QStringLiteral("Choix inconnu du catalogue pour la mesure %1 : %2")
                                              .arg(inputs.MesureID)
                                              .arg(inputs.SaisiChoixID));
    }
    if (inputs.ModeControlID > 0) {
        found.control = catalogue.LstEclGainControl().Find(inputs.ModeControlID);
        if (!found.control)
            throw TGxTavMeasureInputError(
                Field::ModeControl,
                QStringLiteral("Mode de contrôle inconnu du catalogue : %1").arg(inputs.ModeControlID));
    }
    return found;
}

void write(TGxTavMesureImplantee &m, const Resolved &found, const TGxTavMeasureInputs &inputs)
{
    // Copies just the shared entry part; the IDs are not copied but become the resolved pointers
    // below.
    static_cast<TGxTavMeasureEntry &>(m) = inputs;
    m.SaisiChoix = found.choix;
    m.ModeControl = found.control;
}

// The catalogue's defaults for the building (support class, hours); the inputs come after.
void initFor(TGxTavMesureImplantee &m, const TGxTavProject &project, const TGxTavSite &site)
{
    try {
        m.InitValeur(project, site);
    } catch (const TGxRefusal &e) {
        // Only what the calculation refuses becomes a refused input; a fault stays a fault.
        throw TGxTavMeasureInputError(TGxTavMeasureInputError::Field::Calcul, e.message());
    }
}

} // namespace

bool TGxTavMeasureInputs::operator==(const TGxTavMeasureInputs &o) const
{
    // The base comparison is called by its qualified name because it covers the entered fields
    // alone; the three IDs are added here.
    return TGxTavMeasureEntry::operator==(o) && MesureID == o.MesureID && SaisiChoixID == o.SaisiChoixID &&
           ModeControlID == o.ModeControlID;
}

TGxTavMeasureInputs ReadMeasureInputs(const TGxTavMesureImplantee &m)
{
    TGxTavMeasureInputs inputs;
    static_cast<TGxTavMeasureEntry &>(inputs) = m;
    // A null pointer is written as 0, which resolve reads back as none for the choice and the
    // control mode.
    inputs.MesureID = m.MesureInfo ? m.MesureInfo->ID : 0;
    inputs.SaisiChoixID = m.SaisiChoix ? m.SaisiChoix->ID() : 0;
    inputs.ModeControlID = m.ModeControl ? m.ModeControl->ID : 0;
    return inputs;
}

std::unique_ptr<TGxTavMesureImplantee> BuildImplementedMeasure(const TGxTavProject &project,
                                                               const TGxTavSite &site,
                                                               const TGxTavMeasureInputs &inputs)
{
    const Resolved found = resolve(project.Catalogue(), inputs);
    auto m = std::make_unique<TGxTavMesureImplantee>();
    // The catalogue measure is set before InitValeur runs. If that throws, the unique_ptr frees
    // the unfinished measure.
    m->MesureInfo = found.info;
    initFor(*m, project, site);
    write(*m, found, inputs);
    return m;
}

void ApplyMeasureInputs(TGxTavMesureImplantee &m, const TGxTavProject &project, const TGxTavSite &site,
                        const TGxTavMeasureInputs &inputs)
{
    const Resolved found = resolve(project.Catalogue(), inputs);
    // Kept so that a failure in InitValeur can put the former catalogue measure back before the
    // exception goes on to the caller.
    const TGxTavMesureInfo *previous = m.MesureInfo;
    m.MesureInfo = found.info;
    try {
        initFor(m, project, site);
    } catch (...) {
        m.MesureInfo = previous;
        throw;
    }
    // Comes last so that the entered values, choice and control mode override whatever InitValeur
    // set.
    write(m, found, inputs);
}

} // namespace gx
