-- A small catalogue for the project-model, savings and support tests, loaded over the bundled
-- schema. Every number here is chosen so that the expected results can be worked out by hand;
-- change one and the tests move with it.

-- Some rows hold what the delivered data never does (calculation modes 0 and 13, control option 5,
-- and in admissibility_mode3.sql an unknown admissibility mode): the schema's range checks would
-- refuse them, and the calculations must cope with them all the same.
PRAGMA ignore_check_constraints = ON;

INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Tav', '1.0');

-- Programs. Cross effects are set at program level for every cell a column exists for, so that the
-- lookup always ends somewhere; measures and uses override some of them.
INSERT INTO tblProgrammeGx (
    id_ProgrammeGx, ProgrammeGx_Code, ProgrammeGx_Desc, ProgrammeGx_Volet,
    ProgrammeGx_ModeAdm, ProgrammeGx_Seuil,
    ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs, ProgDef_HoraireEcl_Interieur,
    ProgrammeGx_CanOverrideHoraire,
    ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_TAE_Elec_Prod,
    ProgDef_EffetX_TAE_Elec_RefriMT, ProgDef_EffetX_TAE_Elec_RefriBT,
    ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Prod,
    ProgDef_EffetX_NonTAE_Elec_RefriMT, ProgDef_EffetX_NonTAE_Elec_RefriBT,
    ProgDef_EffetX_NonTAE_Comb_Reg, ProgDef_EffetX_NonTAE_Comb_Prod,
    ProgDef_EffetX_NonTAE_Comb_RefriMT, ProgDef_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (1, 1, 'Systèmes industriels', 'Volet prescriptif', 1, 500000, 4000, 6000, 2000, 1,
        -0.10, -0.05, 0.30, 0.40,  0.02, 0.00, 0.30, 0.40,  -0.30, -0.15, 0.00, 0.00),
    (2, 2, 'Bâtiments', 'Volet prescriptif', 2, 1000, 4000, 6000, 3500, 0,
        -0.10, -0.05, 0.30, 0.40,  0.02, 0.00, 0.30, 0.40,  -0.30, -0.15, 0.00, 0.00),
    (3, 3, 'Bâtiments', 'Volet sur mesure', 1, 500000, 4000, 6000, 3500, 1,
        -0.10, -0.05, 0.30, 0.40,  0.02, 0.00, 0.30, 0.40,  -0.30, -0.15, 0.00, 0.00);

-- Building uses: 11 is an alias whose calculations take the data of 7.
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
                         Vocation_EffetX_NonTAE_Comb_Reg)
VALUES
    (7, 'Entrepôt', 0, 3000, NULL),
    (10, 'Bureau', 0, 2500, -0.40),
    (11, 'Entrepôt frigorifique', 7, 1234, NULL),
    (24, 'Réservée', 0, 0, NULL);

INSERT INTO tblNature (id_Nature, Nature_Desc, Nature_AppuikWh_KRAMT_Presc_Base, Nature_AppuikWh_KRAMT_Presc_Max)
VALUES (1, 'Nouveau bâtiment', 0.10, 0.05), (2, 'Bâtiment existant', 0.08, 0.05);

-- Categories; "appareils" is lower case on purpose (sorting ignores case and accents).
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre)
VALUES
    (1, 'Éclairage', NULL, 1),
    (2, 'Intérieur', 1, 1),
    (3, 'Extérieur', 1, 2),
    (4, 'Enveloppe', NULL, 2),
    (5, 'CVCA', NULL, 3),
    (6, 'Réfrigération', NULL, 4),
    (7, 'Autres mesures', NULL, 5),
    (8, 'appareils', NULL, 6);

INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh)
VALUES (1, 'C1', 0.125), (2, 'C2', 0.375), (3, 'C5', 0.05), (4, 'C10', 0.10);

INSERT INTO tblListChoix (IDListChoix, ListChoix_Code, ListChoix_Desc)
VALUES (1, 'LAMPES', 'Lampes'), (2, 'COMP', 'Compresseurs');

INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc,
                             MesureChoix_ParamVal1, MesureChoix_ParamVal2)
VALUES (1, 1, 1, '100 W remplacée par 60 W', 100, 60), (2, 2, 1, '2 kW évités', 2, 10);

-- Control gains in percent; the presence detector has no gain for refrigerated counters.
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt,
                             GainControle_PctComptoir)
VALUES (1, 'Détecteur de présence', 50, 30, NULL), (2, 'Minuterie', 20, 25, 15);

-- Measures. The same support class serves every program and nature unless stated.
INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire,
    mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_TypeSaisie, Mesure_AvecQte,
    Mesure_OptRegulationMode, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB,
    Mesure_TypeAppui_KT_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Comb_Reg)
VALUES
    -- lighting, power x quantity, interior control
    (101, 2, 'Luminaires DEL', 1, 5, 0, 2, 10, 10, 'Puiss', 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, -0.25, -0.25, -0.50),
    (102, 2, 'Luminaires DEL à gradation', 2, 5, 0, 2, 10, 10, 'Puiss', 1, 2, 1, 1, 1, 1, 1, 1, 1, 1,
        -0.25, -0.25, 0.25),
    -- lamps replaced one for one, own hours, no control
    (103, 3, 'Remplacement de lampes', 1, 6, 1000, 5, 0, 0, 'Lst_LAMPES', 1, 0, 0, 0, 4, 4, 4, 4, 4, 4,
        0, 0, NULL),
    -- area lighting on exterior hours with an exterior control
    (104, 3, 'Contrôle de l''éclairage', 2, 7, 0, 1, 5, 4, 'SUP', 0, 1, 0, 0, 4, 4, 4, 4, 4, 4,
        -0.25, NULL, NULL),
    -- choice x quantity on the catalogue's own hours
    (105, 7, 'Compresseur à vitesse variable', 1, 3, 1500, 5, 0, 0, 'Lst_COMP', 1, 0, 0, 1, 3, 3, 3, 3, 3, 3,
        NULL, NULL, NULL),
    -- inconsistent: a choice mode on the building's hours
    (106, 7, 'Pompe à horaire du bâtiment', 2, 4, 1500, 2, 0, 0, 'Lst_COMP', 1, 0, 0, 0, 3, 3, 3, 3, 3, 3,
        NULL, NULL, NULL),
    -- energy figures entered by the user, at four support rates
    (107, 7, 'Simulation Viram', 3, 8, 0, 0, 0, 0, 'VIRAM', 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, NULL, NULL, NULL),
    (108, 7, 'Autre mesure', 4, 9, 0, 0, 0, 0, 'Autre', 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, NULL, NULL, NULL),
    (109, 7, 'Autre mesure à 12,5 cents', 5, 9, 0, 0, 0, 0, 'Autre', 0, 0, 0, 0, 1, 1, 1, 1, 1, 1,
        NULL, NULL, NULL),
    (110, 7, 'Autre mesure à 37,5 cents', 6, 9, 0, 0, 0, 0, 'Autre', 0, 0, 0, 0, 2, 2, 2, 2, 2, 2,
        NULL, NULL, NULL),
    -- coefficient tables
    (111, 4, 'Isolation de la toiture', 1, 1, 0, 0, 0, 0, 'SUP', 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, NULL, NULL, NULL),
    (112, 5, 'Récupération de chaleur', 1, 2, 0, 0, 0, 0, 'PCT', 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, NULL, NULL, NULL),
    (113, 6, 'Portes de chambre froide', 1, 10, 0, 0, 0, 0, 'SUP', 0, 0, 0, 0, 4, 4, 4, 4, 4, 4,
        NULL, NULL, NULL),
    (114, 6, 'Rideaux de nuit', 2, 11, 0, 0, 0, 0, NULL, 1, 0, 0, 0, 4, 4, 4, 4, 4, 4, NULL, NULL, NULL),
    (115, 6, 'Éclairage des vitrines', 3, 12, 0, 0, 0, 0, 'PCT', 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, NULL, NULL, NULL),
    -- rows the delivered catalogue never holds
    (116, 8, 'Mode de calcul 13', 1, 13, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, NULL, NULL, NULL),
    (117, 8, 'Mode de calcul 0', 2, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, NULL, NULL, NULL),
    (118, 2, 'Luminaires à option de contrôle 5', 3, 5, 0, 2, 10, 10, 'Puiss', 1, 5, 0, 0, 1, 1, 1, 1, 1, 1,
        NULL, NULL, NULL),
    (119, 2, 'Éclairage de comptoirs', 4, 5, 0, 2, 10, 10, 'Puiss', 1, 3, 0, 0, 1, 1, 1, 1, 1, 1,
        NULL, NULL, NULL),
    -- offered in program 1 only
    (120, 7, 'Mesure industrielle', 7, 8, 0, 0, 0, 0, 'VIRAM', 0, 0, 0, 0, -1, -1, 0, 0, 3, 3,
        NULL, NULL, NULL);

-- Coefficient rows: brackets of area, the smallest one that holds the value is used.
INSERT INTO tblInfoEnvTherm (MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                             Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES (111, NULL, NULL, NULL, 1000, 2, 100, 1, 50), (111, 0, 0, 0, 5000, 1.5, 200, 0.75, 100);

INSERT INTO tblInfoCVCA (MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                         Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES (112, NULL, NULL, NULL, 5000, 2, 1000, 1, 500), (112, NULL, NULL, NULL, 10000, 3, 0, 1, 0);

INSERT INTO tblInfoRefrigeration (MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                                  Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES
    (113, NULL, NULL, NULL, 10000, 10, 5, 8, 4),
    (114, NULL, NULL, NULL, 10000, 100, 0, 90, 0),
    (115, NULL, NULL, NULL, 10000, 0.5, 10, 0.4, 0);
