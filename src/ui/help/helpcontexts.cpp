#include "ui/help/helpcontexts.h"

namespace gx::ui
{

const std::vector<HelpContext> &HelpContexts()
{
    static const std::vector<HelpContext> contexts = {
        // Main window: the three step pages, ORN edition then the others.
        {10605, "page de l'étape 1 (ORN)"},
        {10684, "page de l'étape 2 (ORN)"},
        {10687, "page de l'étape 3 (ORN)"},
        {10340, "page de l'étape 1"},
        {10354, "page de l'étape 2"},
        {10377, "page de l'étape 3"},
        // The fields of step 1, each at its section of the page.
        {10700, "edNumeroDossier"},
        {10701, "edSiteTotalArea"},
        {10702, "cboSiteVocation"},
        {10703, "grpSiteNature"},
        {10704, "grpSiteSource"},
        {10705, "grpSiteConsommation"},
        // Measure wizard and its pages.
        {10607, "assistant de mesure (ORN)"},
        {10358, "assistant de mesure; pages tsEditMesureAutre et tsEditMesureViram"},
        {10359, "tsSelBatiment"},
        {10360, "tsSelMesure"},
        {10679, "tsSelMesure (ORN)"},
        {10361, "tsEditMesureStd"},
        {10608, "tsEditMesureStd (ORN)"},
        {10412, "boutons de catégorie et de mesure (MEL)"},
        {10413, "boutons de catégorie et de mesure (ORN)"},
        // Data-entry fields of the measure pages.
        {10362, "edMesureDetailPourcentage"},
        {10363, "edMesureDetailSuperficie"},
        {10364, "edMesureDetailRefrig"},
        {10365, "edPuissanceQte, edMesureDetailRefrigQte, edChoixQte"},
        {10366, "edPuissance, cboChoix"},
        {10367, "edLongueur"},
        {10368, "chkEfficactieLuminaire"},
        {10369, "edDescModele"},
        {10370, "cboEclIntCtrl"},
        {10371, "cgbEspaceRefrigere"},
        {10372, "cgbZoneProduction"},
        {10373, "cgbOverride, edOverrideNbHeure"},
        {10374, "cgbOverride, edOverrideNbHeure (ORN)"},
        {10375, "memOverrideJust"},
        {10376, "edAutreNom"},
        // Bonification dialog.
        {10455, "frmDetailAppui"},
    };
    return contexts;
}

} // namespace gx::ui
