-- =====================================================================
-- 080 : catalogue measures
--
-- Identifiers: root category x 100000 + sequence (1xxxxx lighting,
-- 2xxxxx lighting control, 3xxxxx refrigeration, 4xxxxx HVAC, 5xxxxx
-- energy figures, 6xxxxx envelope).  500001 is fixed: the validation
-- rule of code 7 looks for it by identifier.
--
-- Calculation modes (E electric, C combustible savings, kWh/year;
-- H hours, G = 1 + control gain/100, X cross-effect factors, F the
-- measure's factor for the building nature, S entered value,
-- Q quantity, A building floor area):
--    1  envelope, tblInfoEnvTherm looked up with S:  E = m S + b
--    2  HVAC, tblInfoCVCA looked up with A:          E = (m A + b) S/100
--    3  list in kW, own hours:                       E = Q P1 hours
--    4  same as 3 (non-lighting equipment on fixed hours)
--    5  installed power:     E = H G F S Q (1 + Xe)/1000, C = ... Xc
--    6  list in W:           E = H G (P1 - P2) Q (1 + Xe)/1000, C = ... Xc
--    7  per m² or per foot:  E = H G F S (1 + Xe)/1000, C = ... Xc
--    8  Viram simulation, energy figures entered in kWh
--    9  other measure, energy figures entered by the applicant
--   10  refrigeration, X = S           } tblInfoRefrigeration
--   11  refrigeration, X = Q           } looked up with A:
--   12  refrigeration, X = S/100 x A   } E = m X + b
-- Modes 3 and 4 require schedule type 5 and a positive mesure_horaire.
--
-- Input types (Mesure_TypeSaisie): SUP area m², PCT % of building,
-- RefAlimTR capacity in TR, Long counter length in ft, Puiss power in
-- W plus quantity, Lst_<code> option of a list plus quantity, VIRAM,
-- Autre; NULL or an unknown code: quantity only.
--
-- Schedule types: 1 exterior (program hours), 2 interior luminaires,
-- 4 interior production and network control (program 1: program hours;
-- programs 2, 3: the use's hours), 5 the measure's own hours, 0 for
-- measures that do not use hours.
--
-- Classes: ID in tblClasseAppui; 0 = not offered in that program,
-- -1 = not applicable to that nature (e.g. a replacement in a new
-- building).  Every measure has at least one class > 0.
-- =====================================================================

-- ---------------------------------------------------------------------
-- 111  Lighting > interior > high-bay LED (warehouses, plants)
--   Modes 6 (W lists) and 5 (installed power x F).  F = watts avoided per LED watt
--   installed: 1.10 against an existing HID/fluorescent mix, 0.45 against the
--   code reference of a new building; DLC Premium products get more.
--   List HB_HID is shared by 100001, 100003 and 200002.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100001, 111, 1, 'Luminaire à DEL de grande hauteur remplaçant un luminaire aux halogénures métalliques ou au sodium',
         6, 2,    0, 0.00, 0.00, 'Lst_HB_HID',        0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100002, 111, 2, 'Luminaire à DEL de grande hauteur remplaçant un luminaire fluorescent T5HO ou T8',
         6, 2,    0, 0.00, 0.00, 'Lst_HB_FLUO',       0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100003, 111, 3, 'Luminaire à DEL de grande hauteur DLC Premium remplaçant un luminaire aux halogénures métalliques ou au sodium',
         6, 2,    0, 0.00, 0.00, 'Lst_HB_HID',        0,   1, 0, 1, 1, 1, 1,   -1,  1,  -1,  4,  -1,  9,   0, 0, 0, 0),
    (100004, 111, 4, 'Luminaire à DEL de grande hauteur (puissance installée saisie)',
         5, 2,    0, 0.45, 1.10, 'Puiss',          1000,   1, 0, 1, 0, 1, 1,    3,  4,   8,  2,   9,  9,   0, 0, 0, 0),
    (100005, 111, 5, 'Luminaire à DEL de grande hauteur DLC Premium (puissance installée saisie)',
         5, 2,    0, 0.55, 1.20, 'Puiss',          1000,   1, 0, 1, 1, 1, 1,    1,  1,   3,  4,   9,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 112  Lighting > interior > low-bay LED
--   List LB_HID is shared by 100007 and 100008.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100006, 112, 1, 'Luminaire à DEL de basse hauteur remplaçant un luminaire fluorescent',
         6, 2,    0, 0.00, 0.00, 'Lst_LB_FLUO',       0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100007, 112, 2, 'Luminaire à DEL de basse hauteur remplaçant un luminaire aux halogénures métalliques ou au sodium',
         6, 2,    0, 0.00, 0.00, 'Lst_LB_HID',        0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100008, 112, 3, 'Lampe à DEL remplaçant une lampe aux halogénures métalliques ou au sodium (ballast retiré)',
         6, 2,    0, 0.00, 0.00, 'Lst_LB_HID',        0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100009, 112, 4, 'Luminaire à DEL de basse hauteur (puissance installée saisie)',
         5, 2,    0, 0.40, 0.95, 'Puiss',           400,   1, 0, 1, 0, 1, 1,    3,  4,   8,  2,   9,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 113  Lighting > interior > offices, shops, institutions
--   List ENCASTRE is shared by 100010 and 100011.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100010, 113, 1, 'Luminaire encastré à DEL remplaçant un luminaire fluorescent',
         6, 2,    0, 0.00, 0.00, 'Lst_ENCASTRE',      0,   1, 0, 1, 0, 0, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100011, 113, 2, 'Trousse de conversion à DEL pour luminaire fluorescent encastré',
         6, 2,    0, 0.00, 0.00, 'Lst_ENCASTRE',      0,   1, 0, 1, 0, 0, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100012, 113, 3, 'Tube à DEL remplaçant un tube fluorescent',
         6, 2,    0, 0.00, 0.00, 'Lst_TUBE',          0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100013, 113, 4, 'Lampe à DEL remplaçant une lampe halogène, incandescente ou fluocompacte',
         6, 2,    0, 0.00, 0.00, 'Lst_LAMPE',         0,   1, 0, 0, 0, 0, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0),
    (100014, 113, 5, 'Luminaire linéaire à DEL suspendu ou en surface (puissance installée saisie)',
         5, 2,    0, 0.35, 0.80, 'Puiss',           300,   1, 0, 1, 0, 0, 1,    3,  4,   8,  2,   9,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 114  Lighting > interior > refrigerated spaces and counters
--   100016: mode 7 by length, F = W per foot of counter avoided (T8 about
--   12 W/ft to LED about 5 W/ft: 7 W/ft; new case against code LED: 3 W/ft);
--   own hours 6 000 h; control option 3 (counters).  The heat of the case
--   lights is removed by the refrigeration: positive factor at measure level
--   for the regular-space cells (the measure does not ask for a space type).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100015, 114, 1, 'Luminaire à DEL étanche pour chambre froide ou congélateur',
         6, 2,    0, 0.00, 0.00, 'Lst_FROID',         0,   1, 0, 1, 0, 1, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0);
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (100016, 114, 2, 'Éclairage à DEL des comptoirs réfrigérés (par pied de comptoir)',
         7, 5, 6000, 3.00, 7.00, 'Long',           1000,   0, 3, 1, 0, 0, 1,    0,  0,   8,  2,   9,  9,   14, 0, 0, 0,
         0.35,  NULL,  NULL,  NULL,  0.35,  NULL,  NULL,  NULL,  0.00,  NULL,  NULL,  NULL);

-- ---------------------------------------------------------------------
-- 115  Lighting > interior > production zones (industrial program only)
--   Production zones are offered in the industrial program only (0 elsewhere);
--   schedule type 4 (program interior hours).  100020 works in process-heated
--   zones: lighting heat has no heating value there (factors 0).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100017, 115, 1, 'Luminaire à DEL pour zone de production en milieu humide, poussiéreux ou corrosif',
         6, 4,    0, 0.00, 0.00, 'Lst_PROD',          0,   1, 0, 1, 0, 1, 1,   -1,  4,   0,  0,   0,  0,   0, 0, 0, 0),
    (100018, 115, 2, 'Luminaire à DEL pour zone de production avec commandes intégrées',
         6, 4,    0, 0.00, 0.00, 'Lst_PROD',          0,   1, 2, 1, 0, 1, 1,   -1,  1,   0,  0,   0,  0,   0, 0, 0, 0),
    (100019, 115, 3, 'Éclairage de tâche à DEL aux postes de travail (puissance installée saisie)',
         5, 4,    0, 0.50, 1.20, 'Puiss',           150,   1, 0, 1, 0, 1, 1,    3,  4,   0,  0,   0,  0,   0, 0, 0, 0);
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (100020, 115, 4, 'Luminaire à DEL pour zone à température élevée : fonderie, séchoir, four (puissance installée saisie)',
         5, 4,    0, 0.50, 1.30, 'Puiss',           600,   1, 0, 1, 0, 1, 1,    3,  4,   0,  0,   0,  0,   0, 0, 0, 21,
         0.00,  0.00,  NULL,  NULL,  NULL,  NULL,  NULL,  NULL,  0.00,  0.00,  NULL,  NULL);

-- ---------------------------------------------------------------------
-- 116  Lighting > interior > efficient design (W/m²)
--   Mode 7 by floor area, F = W/m² avoided; capped at the building area
--   (SaisieMax -1); rule 12 per measure and rule 13 per category.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100021, 116, 1, 'Densité de puissance d''éclairage réduite par une conception efficace (par m² de plancher)',
         7, 2,    0, 3.00, 5.00, 'SUP',              -1,   0, 2, 0, 0, 0, 1,    3,  4,   8,  2,   9,  9,   12, 13, 0, 0),
    (100022, 116, 2, 'Éclairage à DEL d''un entrepôt à rayonnages élevés (par m² de plancher)',
         7, 2,    0, 2.50, 6.00, 'SUP',              -1,   0, 2, 0, 0, 0, 1,    3,  4,   8,  2,   9,  9,   12, 13, 0, 0);

-- ---------------------------------------------------------------------
-- 121  Lighting > exterior > parking lots, yards
--   Exterior lighting: schedule type 1, all cross effects 0 at measure level
--   (no interaction with the building, whatever the program or use).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (100023, 121, 1, 'Luminaire de stationnement ou de voie d''accès à DEL remplaçant un luminaire au sodium ou aux halogénures métalliques',
         6, 1,    0, 0.00, 0.00, 'Lst_EXT',           0,   1, 1, 1, 0, 0, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00),
    (100024, 121, 2, 'Projecteur à DEL (cour d''entreposage, quai de chargement, façade)',
         6, 1,    0, 0.00, 0.00, 'Lst_PROJ',          0,   1, 1, 1, 0, 0, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00),
    (100025, 121, 3, 'Applique murale à DEL remplaçant une applique au sodium ou aux halogénures métalliques',
         6, 1,    0, 0.00, 0.00, 'Lst_MURAL',         0,   1, 0, 1, 0, 0, 1,   -1,  4,  -1,  2,  -1,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00),
    (100026, 121, 4, 'Luminaire extérieur à DEL (puissance installée saisie)',
         5, 1,    0, 0.40, 1.20, 'Puiss',          1000,   1, 1, 1, 0, 0, 1,    3,  4,   8,  2,   9,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00);

-- ---------------------------------------------------------------------
-- 122  Lighting > exterior > signs
--   Not offered in new buildings (F NB 0, class -1).  F BE = 0.60: LED
--   modules use about 40 % of the power of the tubes they replace.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (100027, 122, 1, 'Enseigne lumineuse ou affiche à DEL remplaçant des tubes fluorescents ou au néon (puissance retirée saisie)',
         5, 1,    0, 0.00, 0.60, 'Puiss',          1500,   1, 0, 0, 0, 0, 1,   -1,  2,  -1,  2,  -1,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00);

-- ---------------------------------------------------------------------
-- 131  Lighting > signage > exit signs
--   Mode 3, own hours 8 760 h, list in kW.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (100028, 131, 1, 'Enseigne de sortie à DEL remplaçant une enseigne à incandescence ou fluocompacte',
         3, 5, 8760, 0.00, 0.00, 'lst_SORTIE',        0,   1, 0, 0, 0, 0, 0,   -1,  2,  -1,  2,  -1,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 21  Lighting control > interior
--   200001: mode 3, 4 000 h, list in kW.  200002 to 200004 carry control
--   option 2 (interior gains); 200004 uses schedule type 4.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (200001, 21, 1, 'Détecteur de présence ou d''absence (au plafond ou mural)',
         3, 5, 4000, 0.00, 0.00, 'Lst_DETECT',        0,   1, 0, 1, 0, 0, 0,    1,  1,   1,  1,   9,  9,   0, 0, 0, 0),
    (200002, 21, 2, 'Luminaire à DEL de grande hauteur avec commandes intégrées remplaçant un luminaire aux halogénures métalliques ou au sodium',
         6, 2,    0, 0.00, 0.00, 'Lst_HB_HID',        0,   1, 2, 1, 0, 1, 1,   -1,  1,  -1,  1,  -1,  9,   0, 0, 0, 0),
    (200003, 21, 3, 'Luminaire à DEL avec capteurs intégrés de présence et de lumière naturelle (puissance installée saisie)',
         5, 2,    0, 0.45, 1.10, 'Puiss',           600,   1, 2, 1, 0, 1, 1,    1,  1,   1,  1,   9,  9,   0, 0, 0, 0),
    (200004, 21, 4, 'Rénovation de l''éclairage d''une aire ouverte avec commandes en réseau (par m² desservi)',
         7, 4,    0, 2.00, 4.50, 'SUP',              -1,   0, 2, 0, 0, 0, 1,    1,  1,   1,  1,   9,  9,   12, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 22  Lighting control > exterior
--   Control option 1 (exterior gains); cross effects 0.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT,
    Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (200005, 22, 1, 'Luminaire extérieur à DEL avec gradation sur détection (puissance installée saisie)',
         5, 1,    0, 0.40, 1.20, 'Puiss',          1000,   1, 1, 1, 0, 0, 1,    1,  1,   1,  1,   9,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00),
    (200006, 22, 2, 'Projecteur à DEL avec gradation bi-niveau remplaçant un projecteur aux halogénures métalliques ou halogène',
         6, 1,    0, 0.00, 0.00, 'Lst_PROJ',          0,   1, 1, 1, 0, 0, 1,   -1,  1,  -1,  1,  -1,  9,   0, 0, 0, 0,
         0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00);

-- ---------------------------------------------------------------------
-- 31  Refrigeration > counters and vending
--   300001, 300003: mode 10 by counter length (ft), rule 14.  300002, 300005:
--   mode 4, 8 760 h, lists in kW.  300004: mode 11, no input code (NULL):
--   quantity of motors only.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (300001, 31, 1, 'Portes vitrées ajoutées à des comptoirs réfrigérés ouverts (moyenne température)',
        10, 0,    0, 0.00, 0.00, 'Long',           1000,   0, 0, 0, 0, 0, 0,    0,  0,  -1,  5,  -1,  9,   14, 0, 0, 0),
    (300002, 31, 2, 'Régulation des résistances antibuée des portes de comptoirs réfrigérés',
         4, 5, 8760, 0.00, 0.00, 'Lst_ANTIBUEE',      0,   1, 0, 0, 0, 0, 0,    0,  0,   4,  5,   9,  9,   0, 0, 0, 0),
    (300003, 31, 3, 'Couvercles de nuit pour comptoirs réfrigérés ouverts',
        10, 0,    0, 0.00, 0.00, 'Long',           1000,   0, 0, 0, 0, 0, 0,    0,  0,  -1,  5,  -1,  9,   14, 0, 0, 0),
    (300004, 31, 4, 'Moteurs de ventilateur à commutation électronique (ECM) dans les comptoirs et chambres froides',
        11, 0,    0, 0.00, 0.00, NULL,                0,   1, 0, 0, 0, 0, 0,    5,  5,   4,  5,   9,  9,   0, 0, 0, 0),
    (300005, 31, 5, 'Régulateur pour distributrice ou réfrigérateur de boissons',
         4, 5, 8760, 0.00, 0.00, 'Lst_DISTRIB',       0,   1, 0, 0, 0, 0, 0,    5,  5,   4,  5,   9,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 32  Refrigeration > cold rooms and refrigerated warehouses
--   300006: mode 11 with an input code that the program does not know
--   ("QTE"): treated as quantity only.  300008: mode 12 (% of building).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (300006, 32, 1, 'Régulation de la vitesse des ventilateurs d''évaporateurs de chambres froides (par évaporateur)',
        11, 0,    0, 0.00, 0.00, 'QTE',               0,   1, 0, 0, 0, 0, 0,    5,  5,   4,  5,   9,  9,   0, 0, 0, 0),
    (300007, 32, 2, 'Porte à enroulement rapide pour chambre froide ou congélateur',
        11, 0,    0, 0.00, 0.00, NULL,                0,   1, 0, 0, 0, 0, 0,    5,  5,   4,  5,   9,  9,   0, 0, 0, 0),
    (300008, 32, 3, 'Isolation accrue des panneaux d''un entrepôt frigorifique (pourcentage du bâtiment)',
        12, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    5,  5,   4,  5,   9,  9,   11, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 33  Refrigeration > central and industrial systems
--   Mode 10 by capacity (TR), rule 15; 300011 mode 12, coefficient rows for
--   the grocery use only (vocation 3 and its alias 28); 300012 industrial
--   program only, prevalidated (rule 21).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (300009, 33, 1, 'Pression de condensation flottante (systèmes de réfrigération centraux)',
        10, 0,    0, 0.00, 0.00, 'RefAlimTR',       500,   0, 0, 0, 0, 0, 0,    5,  5,   5,  5,   9,  9,   15, 0, 0, 0),
    (300010, 33, 2, 'Sous-refroidissement mécanique ou compresseurs à vitesse variable',
        10, 0,    0, 0.00, 0.00, 'RefAlimTR',       500,   0, 0, 0, 0, 0, 0,    5,  5,   5,  5,   9,  9,   15, 0, 0, 0),
    (300011, 33, 3, 'Système de réfrigération centralisé à haute efficacité pour supermarché (pourcentage du bâtiment desservi)',
        12, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    0,  0,   4,  5,   9,  9,   11, 0, 0, 0),
    (300012, 33, 4, 'Optimisation de la régulation d''un système de réfrigération industriel (ammoniac ou CO₂)',
        10, 0,    0, 0.00, 0.00, 'RefAlimTR',      1000,   0, 0, 0, 0, 0, 0,    7,  7,   0,  0,   0,  0,   15, 0, 0, 21);

-- ---------------------------------------------------------------------
-- 41  HVAC > ventilation
--   Mode 2 by % of the building served (rule 11).  400004 has coefficient
--   rows for all-electric buildings only.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (400001, 41, 1, 'Entraînement à fréquence variable sur les ventilateurs d''alimentation et de retour',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    6,  6,   5,  6,   9,  9,   11, 0, 0, 0),
    (400002, 41, 2, 'Récupérateur de chaleur sur l''air évacué',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    6,  6,   5,  6,   9,  9,   11, 0, 0, 0),
    (400003, 41, 3, 'Ventilation selon la demande (sondes de CO₂)',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    0,  0,   5,  6,   9,  9,   11, 0, 0, 0),
    (400004, 41, 4, 'Ventilateurs de déstratification à grand diamètre (entrepôts et usines)',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    6,  6,   5,  6,   9,  9,   11, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 42  HVAC > heating and cooling
--   400005 has rows up to 10 000 m² only (packaged rooftop units), so it is
--   never offered to larger buildings.  400007: existing all-electric
--   buildings only.  400008: mode 4, 1 800 h of winter nights, list in kW.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (400005, 42, 1, 'Thermopompe à haute efficacité (unités autonomes de toit)',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    6,  6,   5,  6,   0,  0,   11, 0, 0, 0),
    (400006, 42, 2, 'Refroidisseur à haute efficacité',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,    0,  0,   5,  6,   9,  9,   11, 0, 0, 0),
    (400007, 42, 3, 'Thermostats électroniques pour plinthes et aérothermes électriques',
         2, 0,    0, 0.00, 0.00, 'PCT',             100,   0, 0, 0, 0, 0, 0,   -1,  6,  -1,  6,  -1,  9,   11, 0, 0, 0),
    (400008, 42, 4, 'Régulateur de chauffe-moteur pour prises de stationnement',
         4, 5, 1800, 0.00, 0.00, 'Lst_CHMOTEUR',      0,   1, 0, 0, 0, 0, 0,    5,  5,   5,  5,   9,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 51  Energy figures > Viram simulation
--   Mode 8, input VIRAM.  500001 is required in new buildings of the custom
--   part (rule 17).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (500001, 51, 1, 'Simulation énergétique d''un bâtiment neuf (Viram)',
         8, 0,    0, 0.00, 0.00, 'VIRAM',             0,   0, 0, 0, 0, 0, 0,    0,  0,   0,  0,   9, -1,   0, 0, 0, 0),
    (500002, 51, 2, 'Simulation énergétique d''un bâtiment existant (Viram)',
         8, 0,    0, 0.00, 0.00, 'VIRAM',             0,   0, 0, 0, 0, 0, 0,    0,  0,   0,  0,  -1,  9,   0, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 52  Energy figures > other measures
--   Mode 9, input Autre; projects holding one need prevalidation (rule 20).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (500003, 52, 1, 'Autre mesure d''efficacité énergétique (économies saisies)',
         9, 0,    0, 0.00, 0.00, 'Autre',             0,   0, 0, 0, 0, 0, 0,    4,  4,   0,  0,   9,  9,   0, 0, 0, 20),
    (500004, 52, 2, 'Amélioration d''un procédé industriel (économies saisies)',
         9, 0,    0, 0.00, 0.00, 'Autre',             0,   0, 0, 0, 0, 0, 0,    4,  4,   0,  0,   0,  0,   0, 0, 0, 20),
    (500005, 52, 3, 'Récupération de chaleur d''un procédé industriel (économies saisies)',
         9, 0,    0, 0.00, 0.00, 'Autre',             0,   0, 0, 0, 0, 0, 0,    4,  4,   0,  0,   0,  0,   0, 0, 0, 20);

-- ---------------------------------------------------------------------
-- 61  Envelope > insulation and air tightness
--   Mode 1 by element area; 600001, 600003, 600004 capped at the building
--   area (SaisieMax -1) and checked by rule 12.
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (600001, 61, 1, 'Isolation de la toiture',
         1, 0,    0, 0.00, 0.00, 'SUP',              -1,   0, 0, 0, 0, 0, 0,    0,  0,   6,  6,   9,  9,   12, 0, 0, 0),
    (600002, 61, 2, 'Isolation des murs extérieurs',
         1, 0,    0, 0.00, 0.00, 'SUP',               0,   0, 0, 0, 0, 0, 0,    0,  0,   6,  6,   9,  9,   0, 0, 0, 0),
    (600003, 61, 3, 'Étanchéisation à l''air de l''enveloppe (par m² de plancher traité)',
         1, 0,    0, 0.00, 0.00, 'SUP',              -1,   0, 0, 0, 0, 0, 0,    0,  0,  -1,  6,  -1,  9,   12, 0, 0, 0),
    (600004, 61, 4, 'Isolation de la dalle sur sol et des fondations',
         1, 0,    0, 0.00, 0.00, 'SUP',              -1,   0, 0, 0, 0, 0, 0,    0,  0,   6,  6,   9,  9,   12, 0, 0, 0);

-- ---------------------------------------------------------------------
-- 62  Envelope > windows and doors
--   Mode 1; caps of 5 000 m² (windows) and 500 m² (doors).  Windows need
--   their data sheets (rule 22).
-- ---------------------------------------------------------------------
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
VALUES
    (600005, 62, 1, 'Fenêtres à haute performance (triple vitrage à faible émissivité)',
         1, 0,    0, 0.00, 0.00, 'SUP',            5000,   0, 0, 0, 0, 0, 0,    0,  0,   6,  6,   9,  9,   0, 0, 0, 22),
    (600006, 62, 2, 'Portes de garage et de quai de chargement isolées',
         1, 0,    0, 0.00, 0.00, 'SUP',             500,   0, 0, 0, 0, 0, 0,    6,  6,   6,  6,   9,  9,   0, 0, 0, 0);
