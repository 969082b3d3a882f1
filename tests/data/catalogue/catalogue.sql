-- A small catalogue for the loader, activity and cross-effect tests, loaded over the bundled
-- schema. Each row is there for one rule; the comments say which.

-- Mode 13 (invalid) must reach the activity test, whatever the schema's range checks say.
PRAGMA ignore_check_constraints = ON;

INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Tav', '1.0');

-- Cross effects: each program sets a few cells with values of its own so that the tests can tell
-- which level answered; program 1 leaves the combustible-source electric factor unset everywhere.
INSERT INTO tblProgrammeGx (
    id_ProgrammeGx, ProgrammeGx_Code, ProgrammeGx_Desc, ProgrammeGx_Volet, ProgrammeGx_ModeAdm,
    ProgrammeGx_Seuil, ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs,
    ProgDef_HoraireEcl_Interieur, ProgrammeGx_CanOverrideHoraire,
    ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Comb_Reg)
VALUES
    (11, 1, 'Systèmes industriels', 'Volet prescriptif', 1, 150000, 4100, 6200, 5300, 1, -0.11, NULL, -0.31),
    (12, 2, 'Bâtiments', 'Volet prescriptif', 2, 2500, 4200, 6300, 3600, 0, -0.12, 0.02, -0.32),
    (13, 3, 'Bâtiments', 'Volet sur mesure', 1, 500000, 4300, 6400, 3700, 0, -0.13, NULL, NULL);

-- 3 is an alias of 1; 24 is the reserved use.
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
                         Vocation_EffetX_TAE_Elec_Prod, Vocation_EffetX_NonTAE_Comb_Reg)
VALUES
    (1, 'Entrepôt', 0, 3000, -0.07, -0.41),
    (2, 'Bureau', 0, 2500, NULL, NULL),
    (3, 'Entrepôt réfrigéré', 1, 1234, NULL, NULL),
    (24, 'Réservée', 0, 0, NULL, NULL);

-- The third row belongs to no grid and is ignored.
INSERT INTO tblNature (id_Nature, Nature_Desc, Nature_AppuikWh_KRAMT_Presc_Base, Nature_AppuikWh_KRAMT_Presc_Max)
VALUES (1, 'Nouveau bâtiment', 0.10, 0.15), (2, 'Bâtiment existant', 0.08, 0.12), (3, 'Autre', 9, 9);

-- Numbers out of ID order; rule 3 leaves its message and parameter NULL.
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message,
                           Validation_Solution, Validation_Code, Validation_Param, Validation_Level,
                           Validation_Portee)
VALUES
    (1, 30, 'Superficie', 'Trop de superficie', 'Réduire', 2, 0, 1, 1),
    (2, 10, 'Projet', 'Projet incomplet', 'Compléter', 0, 0, 2, 2),
    (3, 20, 'Pourcentage', NULL, 'Réduire', 3, NULL, 1, 1);

-- Éclairage > Intérieur > DEL is three levels deep with measures only at the two lower levels;
-- Vide has no measure at all.
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre)
VALUES
    (1, 'Éclairage', NULL, 2),
    (2, 'Intérieur', 1, 1),
    (3, 'DEL', 2, 1),
    (4, 'Enveloppe', NULL, 1),
    (5, 'CVCA', NULL, 3),
    (6, 'Réfrigération', NULL, 4),
    (7, 'Vide', NULL, 5),
    (8, 'Divers', NULL, 6);

INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh)
VALUES (1, 'C1', 0.12), (2, 'C2', 0.08);

-- Two lists; LUM is shared by measures 101 and 102.
INSERT INTO tblListChoix (IDListChoix, ListChoix_Code, ListChoix_Desc)
VALUES (1, 'LUM', 'Luminaires DEL'), (2, 'AUTRE', 'Autre liste');
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc,
                             MesureChoix_ParamVal1, MesureChoix_ParamVal2)
VALUES
    (11, 1, 2, 'DEL 150 W', 150, 400),
    (12, 1, 1, 'DEL 100 W', 100, 250),
    (13, 1, 3, 'DEL 200 W', 200, 455),
    (21, 2, 1, 'Autre', 1, 2);

-- Support classes are given as (Presc NB, Presc BE, SurM NB, SurM BE, SI NB, SI BE).
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul,
    mesure_TypeSaisie, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE,
    Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE, Mesure_TypeAppui_SI_Presc_NB,
    Mesure_TypeAppui_SI_Presc_BE, Mesure_EffetX_NonTAE_Elec_Prod)
VALUES
    -- Program 1 only; 102 writes the list code's prefix in lower case and has no class for new
    -- buildings (0) nor for the buildings programs (-1).
    (101, 3, 'DEL haute baie', 2, 6, 'Lst_LUM', -1, -1, -1, -1, 1, 1, -0.20),
    (102, 3, 'DEL basse baie', 1, 6, 'lst_LUM', -1, -1, -1, -1, 0, 2, NULL),
    -- Envelope, HVAC and refrigeration: offered when their coefficient rows allow it.
    (103, 4, 'Isolation du toit', 1, 1, 'SUP', -1, 1, -1, 1, -1, -1, NULL),
    (104, 5, 'Thermopompe', 1, 2, 'PCT', 1, 1, -1, -1, -1, 1, NULL),
    (105, 6, 'Entraînement à vitesse variable', 1, 10, 'RefAlimTR', -1, 1, -1, -1, -1, -1, NULL),
    -- Modes that need no table: 3 and 7 are refused to the reserved use, 5 is not.
    (106, 2, 'Enseigne de sortie', 3, 3, 'Autre', 1, 1, -1, -1, -1, -1, NULL),
    (113, 2, 'Lampes fluorescentes', 1, 5, 'SUP', -1, 1, -1, -1, -1, -1, NULL),
    (114, 2, 'Éclairage extérieur', 2, 7, 'SUP', -1, 1, -1, -1, -1, -1, NULL),
    -- No category, or category 0: skipped.
    (108, NULL, 'Orpheline', 1, 5, 'SUP', 1, 1, 1, 1, 1, 1, NULL),
    (109, 0, 'Sans catégorie', 1, 5, 'SUP', 1, 1, 1, 1, 1, 1, NULL),
    -- Invalid modes: 110 is offered nowhere but to new buildings of the custom part; 111 nowhere.
    (110, 8, 'Mode invalide', 2, 13, '', -1, -1, 1, -1, -1, -1, NULL),
    (111, 8, 'Mode nul', 3, 0, 'Inconnu_X', -1, -1, -1, -1, -1, -1, NULL);

-- Every column of one measure, each with a value of its own.
INSERT INTO tblMesure VALUES (
    107, 8, 'Simulation', 1, 9, 1234, 5, 5.5, 4.5, 'VIRAM', -1, 1, 2, 1, 0, 1, 1,
    21, 22, 31, 32, 11, 12,
    0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12,
    30, 0, 20, 10);

INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt,
                             GainControle_PctComptoir)
VALUES (1, 'Minuterie', 10, 20, NULL), (2, 'détecteur', 30, NULL, NULL), (3, 'Aucun', 0, 0, 0);

-- Groups and items in an order that differs from their numbers. Item 12 and the whole group B
-- have no support for new buildings.
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui)
VALUES (1, '2', 'Groupe A', 1), (2, '3', 'Groupe B', 2), (3, '1', 'Groupe C', 2);
INSERT INTO tblAppuiItem (ID, No, Description, GroupeAppuiID, AppuiNB, AppuiBE, HelpID)
VALUES
    (11, '2', 'A2', 1, 0.01, 0.02, 101),
    (12, '1', 'A1', 1, 0, 0.05, 102),
    (21, '1', 'B1', 2, 0, 0.03, 201),
    (31, '1', 'C1', 3, 0.04, 0.04, 301);

-- Envelope: existing buildings of use 1 only, one small bracket (offered whatever the area).
INSERT INTO tblInfoEnvTherm (ID, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                             Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES (1, 103, 2, NULL, 1, 500, 1, 0, 1, 0);

-- HVAC: brackets 5 000 and 10 000 m² for any use (selectors NULL or 0), a bigger bracket for new
-- buildings only, and a small bracket of its own for use 2.
INSERT INTO tblInfoCVCA (id, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                         Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES
    (1, 104, 0, NULL, NULL, 5000, 1.0, 10, 0.5, 5),
    (2, 104, NULL, 0, NULL, 10000, 2.0, 20, 1.5, 15),
    (3, 104, 1, NULL, NULL, 1000000, 9, 90, 9, 90),
    (4, 104, 2, 2, 2, 2000, 3.0, 30, 2.5, 25);

-- Refrigeration: combustible-source existing buildings of use 1 (reached through alias 3 as well).
INSERT INTO tblInfoRefrigeration (ID, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                                  Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES (1, 105, 2, 2, 1, 10000, 4, 40, 3, 30);
