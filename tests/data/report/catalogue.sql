-- A small catalogue for the report and command-line tests: one measure of every input type, names
-- holding "<" and "&" (they must stay text in a report), thresholds of 0 so that any project is
-- admissible and the support amounts depend only on validity and the user's declaration.

INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Tav', '1.0');

INSERT INTO tblProgrammeGx (
    id_ProgrammeGx, ProgrammeGx_Code, ProgrammeGx_Desc, ProgrammeGx_Volet, ProgrammeGx_ModeAdm, ProgrammeGx_Seuil,
    ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs, ProgDef_HoraireEcl_Interieur,
    ProgrammeGx_CanOverrideHoraire,
    ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_TAE_Elec_Prod, ProgDef_EffetX_TAE_Elec_RefriMT,
    ProgDef_EffetX_TAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Prod,
    ProgDef_EffetX_NonTAE_Elec_RefriMT, ProgDef_EffetX_NonTAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Comb_Reg,
    ProgDef_EffetX_NonTAE_Comb_Prod, ProgDef_EffetX_NonTAE_Comb_RefriMT, ProgDef_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (1, 1, 'Systèmes industriels', 'Volet prescriptif', 1, 0, 4380, 6000, 6000, 1,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 2, 'Bâtiments', 'Volet prescriptif', 2, 0, 4380, 6000, 3500, 1,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (3, 3, 'Bâtiments', 'Volet sur mesure', 1, 0, 4380, 6000, 3500, 1,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int) VALUES
    (1, 'Bureau <principal> & annexe', 0, 3000),
    (5, 'Entrepôt', 0, 4500);

INSERT INTO tblNature (id_Nature, Nature_Desc, Nature_AppuikWh_KRAMT_Presc_Base, Nature_AppuikWh_KRAMT_Presc_Max) VALUES
    (1, 'Nouveau bâtiment',  0.10, 0.05),
    (2, 'Bâtiment existant', 0.08, 0.06);

INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre) VALUES
    ( 1, 'Éclairage',                   NULL, 1),
    (11, 'Intérieur & extérieur',          1, 1),
    ( 3, 'Réfrigération',               NULL, 2),
    ( 4, 'Chauffage et ventilation',    NULL, 3),
    ( 6, 'Enveloppe du bâtiment',       NULL, 4),
    ( 5, 'Mesures saisies en énergie',  NULL, 5);

INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES
    (1, 'C1', 0.125),
    (2, 'C4', 0.10);

INSERT INTO tblListChoix (IDListChoix, ListChoix_Code, ListChoix_Desc) VALUES
    (1, 'HB',  'Luminaires de grande hauteur (W)');

INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc,
                             MesureChoix_ParamVal1, MesureChoix_ParamVal2) VALUES
    (101, 1, 1, 'Halogénures 400 W → DEL < 160 W', 458, 160),
    (102, 1, 2, 'Halogénures 250 W → DEL < 110 W', 295, 110);

-- Every measure has a support class for every program and nature. Only 100002 asks for a control
-- mode; 100001 and 100005 differ only by the quantity option.
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_ordre, mesure_nom,
    mesure_modeCalcul, mesure_TypeHoraire, mesure_horaire, mesure_CalculParam1NB, mesure_CalculParam1BE,
    Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptTypeEspace,
    Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_NB,
    Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE)
VALUES
    (100001, 11, 1, 'Luminaire à DEL remplaçant un luminaire aux halogénures',
        6, 2, 0, 0, 0, 'Lst_HB', 0,          1, 0, 1, 0, 1, 1,   2, 2, 2, 2, 2, 2),
    (100005, 11, 5, 'Luminaire à DEL à l''unité',
        6, 2, 0, 0, 0, 'Lst_HB', 0,          0, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (100002, 11, 2, 'Luminaire à DEL (puissance installée)',
        5, 2, 0, 0.45, 1.10, 'Puiss', 1000,  1, 2, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (100003, 11, 3, 'Éclairage de comptoirs réfrigérés (par pied)',
        7, 5, 6000, 3, 5, 'Long', 1000,      0, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (300001, 3, 1, 'Optimisation d''un système de réfrigération',
        10, 0, 0, 0, 0, 'RefAlimTR', 0,      0, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (300002, 3, 2, 'Distributrices à haut rendement',
        11, 0, 0, 0, 0, NULL, 0,             1, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (400001, 4, 1, 'Récupération de chaleur sur l''air évacué',
        2, 0, 0, 0, 0, 'PCT', 0,             0, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (600001, 6, 1, 'Isolation de la toiture',
        1, 0, 0, 0, 0, 'SUP', -1,            0, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (500001, 5, 1, 'Simulation énergétique',
        8, 0, 0, 0, 0, 'VIRAM', 0,           0, 0, 0, 0, 0, 0,   2, 2, 2, 2, 2, 2),
    (500002, 5, 2, 'Autre mesure',
        9, 0, 0, 0, 0, 'Autre', 0,           0, 0, 1, 0, 0, 0,   1, 1, 1, 1, 1, 1);

INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt,
                             GainControle_PctComptoir) VALUES
    (2, 'Détecteur <présence> & minuterie', 30, 30, 30);

-- Item 102 has no rate for new buildings, so it exists only in the grid of existing buildings.
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES
    (1, '1', 'Mise en service', 1),
    (2, '2', 'Enveloppe', 2);

INSERT INTO tblAppuiItem (ID, No, Description, GroupeAppuiID, AppuiNB, AppuiBE, HelpID) VALUES
    (101, '1.1', 'Mise en service améliorée', 1, 0.010, 0.010, 0),
    (102, '1.2', 'Remise au point <complète>', 1, 0.000, 0.015, 0),
    (201, '2.1', 'Étanchéité à l''air vérifiée', 2, 0.010, 0.020, 0);

INSERT INTO tblInfoEnvTherm (ID, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                             Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b) VALUES
    (1, 600001, NULL, NULL, NULL, 100000, 10, 0, 8, 0);

INSERT INTO tblInfoCVCA (id, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                         Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b) VALUES
    (1, 400001, NULL, NULL, NULL, 1000000, 2, 1000, 1.5, 500);

INSERT INTO tblInfoRefrigeration (ID, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                                  Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b) VALUES
    (1, 300001, NULL, NULL, NULL, 1000000, 1000, 0, 900, 0),
    (2, 300002, NULL, NULL, NULL, 1000000, 700, 50, 600, 0);
