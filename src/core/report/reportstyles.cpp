/*
 * Supplies the style sheet that gives the report its look, as lines of HTML added to the
 * document's list. The report's tables, rows and cells only name a class, and the rules here turn
 * that name into borders, colours, sizes and alignment. The class name is the only link between
 * the two: if it is renamed on one side only, nothing fails, but the elements that use it lose
 * their look.
 */
#include "core/report/report.h"

namespace gx
{

// Each << adds one entry to the list, so the string pieces of a long rule are joined into a single
// line of the document. Nothing is cleared first: the block lands after whatever the caller has
// already added. Grille is an outer table with a fixed width of 675px, while SousGrille has no
// visible border and takes 100% so that it fills the cell it sits in. In
// GrilleDetailCaptionDroite, padding-right: 6px must stay after padding: 1px, since the shorthand
// sets all four sides and would undo it.
void AddReportStyles(QStringList &lines)
{
    // The comment markers keep very old renderers from printing the rules as text.
    lines << QStringLiteral("<style id=\"Tav_styles\" type=\"text/css\">") << QStringLiteral("<!--")
          << QStringLiteral("body { font-family: Arial, Helvetica, sans-serif; }")
          << QStringLiteral(".Grille { padding: 2px; color: #000000; font-size: 8.0pt; font-style: normal; "
                            "text-decoration: none; text-align: left; vertical-align: middle; "
                            "border: .5pt solid windowtext; white-space: nowrap; width: 675px; }")
          << QStringLiteral(
                 ".SousGrille { padding: 2px; color: #000000; font-size: 8.0pt; font-style: normal; "
                 "text-decoration: none; text-align: left; vertical-align: middle; "
                 "border: 0pt solid windowtext; white-space: nowrap; width: 100%; }")
          << QStringLiteral(
                 ".GrilleEntete { padding: 1px; text-align: left; font-size: 12.0pt; font-weight: bold; "
                 "background: #9F9C85; width: auto; color: #FFFFFF; }")
          << QStringLiteral(".GrilleEnteteCentre { padding: 1px; text-align: center; font-size: 12.0pt; "
                            "font-weight: bold; background: #9F9C85; width: auto; color: #FFFFFF; }")
          << QStringLiteral(".GrilleLigneVide { text-align: left; font-size: 5.0pt; width: auto; }")
          << QStringLiteral(".GrilleEnteteSousTitre { padding: 1px; text-align: left; font-size: 10.0pt; "
                            "font-weight: 600; background: #C4C6B8; width: auto; color: #FFFFFF; }")
          << QStringLiteral(".GrilleCategorieMesure { padding: 1px; text-align: left; font-size: 8.0pt; "
                            "font-weight: bold; background: #D4D6D8; width: auto; color: #FFFFFF; }")
          << QStringLiteral(".GrilleEnteteColTitre { padding: 1px; text-align: center; width: auto; "
                            "font-size: 8.0pt; font-weight: bold; background-color: #EDF4F7; }")
          << QStringLiteral(
                 ".GrilleEnteteSousTitreCentre { padding: 1px; text-align: center; font-size: 10.0pt; "
                 "font-weight: 600; background: #C4C6B8; width: auto; color: #FFFFFF; }")
          << QStringLiteral(".GrilleDetailCaption { padding: 1px; font-size: 8.0pt; width: auto; "
                            "font-weight: bold; background-color: #EDF4F7; }")
          << QStringLiteral(".GrilleDetailCaptionCentre { padding: 1px; font-size: 8.0pt; width: auto; "
                            "font-weight: bold; background-color: #EDF4F7; text-align: center; }")
          << QStringLiteral(".GrilleDetailCaptionDroite { padding: 1px; font-size: 8.0pt; width: auto; "
                            "font-weight: bold; background-color: #EDF4F7; text-align: right; "
                            "padding-right: 6px; }")
          << QStringLiteral(".GrilleDetailDroite { font-size: 8.0pt; width: auto; text-align: right; "
                            "padding-right: 6px; }")
          << QStringLiteral(".GrilleDetailCentre { font-size: 8.0pt; width: auto; text-align: center; "
                            "padding-right: 6px; }")
          << QStringLiteral(".GrilleDetailGauche { font-size: 8.0pt; width: auto; text-align: left; "
                            "padding-right: 6px; }")
          << QStringLiteral("-->") << QStringLiteral("</style>");
}

} // namespace gx
