#pragma once

#include <QLocale>
#include <QString>
#include <Qt>

#include <array>

namespace gx
{
class TGxTavMesureImplantee;
class TGxTavSite;
struct TGxTavProgramColumns;
} // namespace gx

namespace gx::ui
{

// The columns of the measure grid, in display order. The model always has all of them; the page
// hides those the program, the analysis mode or the rows do not use.
enum class MeasureColumn {
    Nom,
    Pourcentage,
    Superficie,
    EconoElectrique,
    EconoCombustible,
    Puissance,
    Quantite,
    Longueur,
    Capacite,
    RegulationType,
    TypeEspace,
    Horaire,
    AnaExistant,
    AnaInstalle,
    AnaNouvVsExist,
    AnaGainRegulation,
    AnaValeurSaisi,
    AnaFacteur,
    AnaEffetElectrique,
    AnaEffetCombustible,
    AnaGainElectrique,
    AnaGainCombustible,
    AnaAppuiType,
    AnaAppuiTotal,
};
inline constexpr int MeasureColumnCount = int(MeasureColumn::AnaAppuiTotal) + 1;

// A caption drawn above the columns it spans; `level` 0 is the top row, 1 a sub-band of "Analyse".
struct MeasureBand {
    QString caption;
    MeasureColumn first;
    MeasureColumn last;
    int level;
    bool fixedWidth;
};

// The four "Informations / Détails" columns, which show only when a row uses them.
inline constexpr std::array<MeasureColumn, 4> InformationColumns = {
    MeasureColumn::Puissance, MeasureColumn::Quantite, MeasureColumn::Longueur, MeasureColumn::Capacite};
// The information band is never narrower than this.
inline constexpr int InformationBandMinWidth = 170;

QString MeasureColumnCaption(MeasureColumn column);
Qt::Alignment MeasureColumnAlignment(MeasureColumn column);
// The width a column starts with (the minimum width of an information column); 0 for "Nom", which
// takes the rest.
int MeasureColumnWidth(MeasureColumn column);
const std::array<MeasureBand, 12> &MeasureBands();

// Whether the program and the analysis mode show a column; the information columns further need a
// row that uses them (MeasureCellUsed).
bool MeasureColumnShownFor(MeasureColumn column, const TGxTavProgramColumns &program, bool analysisMode);
bool IsInformationColumn(MeasureColumn column);

// What the grid shows in a measure's cell ("---" for a text cell without a value).
QString MeasureCellText(const TGxTavMesureImplantee &measure, MeasureColumn column, const QLocale &locale);
// Whether the measure gives a value to one of the four information columns.
bool MeasureCellUsed(const TGxTavMesureImplantee &measure, MeasureColumn column);

} // namespace gx::ui
