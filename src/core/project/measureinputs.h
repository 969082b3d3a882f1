#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/project/measureentry.h"
#include "core/project/refusal.h"

#include <QString>

#include <memory>

namespace gx
{

class TGxTavMesureImplantee;
class TGxTavProject;
class TGxTavSite;

// What a person enters for one implemented measure, with catalogue objects named by their IDs (0 for
// none). It is the whole of what a project file or a JSON document keeps of a measure: everything else
// (support class, hours, savings) is computed again from the catalogue.
struct TGxTavMeasureInputs : TGxTavMeasureEntry {
    int MesureID = 0;
    int SaisiChoixID = 0;
    int ModeControlID = 0;

    bool operator==(const TGxTavMeasureInputs &other) const;
    bool operator!=(const TGxTavMeasureInputs &other) const { return !(*this == other); }
};

// An input that names a catalogue object the catalogue does not hold. `field` says which, so that each
// reader can word the message for its own format.
class TGxTavMeasureInputError : public TGxRefusal
{
public:
    enum class Field { Mesure, Choix, ModeControl, Calcul };
    TGxTavMeasureInputError(Field field, const QString &message) : TGxRefusal(message), FField(field) {}
    Field field() const { return FField; }

private:
    Field FField;
};

// The inputs an implemented measure holds now.
TGxTavMeasureInputs ReadMeasureInputs(const TGxTavMesureImplantee &measure);

// A new measure (new identity, savings not computed, in no list) for `site`: the catalogue's defaults
// for that building first (InitValeur), then the inputs. The project file reader, the JSON reader and
// the measure dialog all build measures here, so that the same inputs always give the same measure.
// Throws TGxTavMeasureInputError when an ID is unknown to the catalogue or InitValeur fails.
std::unique_ptr<TGxTavMesureImplantee> BuildImplementedMeasure(const TGxTavProject &project,
                                                               const TGxTavSite &site,
                                                               const TGxTavMeasureInputs &inputs);

// Gives an existing measure other inputs, keeping its identity and its list. Every catalogue ID is
// resolved before anything is written, so a refused input leaves the measure as it was. The savings are
// not recomputed here (the caller runs UpdateEconomie).
void ApplyMeasureInputs(TGxTavMesureImplantee &measure, const TGxTavProject &project, const TGxTavSite &site,
                        const TGxTavMeasureInputs &inputs);

} // namespace gx
