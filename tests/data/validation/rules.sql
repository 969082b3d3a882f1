-- Test catalogue for the validation rules: measures of energy figures (mode 8, no coefficient
-- lookups) that refer to rules of every supported code.
INSERT INTO tblProgrammeGx (id_ProgrammeGx, ProgrammeGx_Code, ProgrammeGx_Desc, ProgrammeGx_Volet,
    ProgrammeGx_ModeAdm, ProgrammeGx_Seuil, ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs,
    ProgDef_HoraireEcl_Interieur, ProgrammeGx_CanOverrideHoraire,
    ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_TAE_Elec_Prod, ProgDef_EffetX_TAE_Elec_RefriMT,
    ProgDef_EffetX_TAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Prod,
    ProgDef_EffetX_NonTAE_Elec_RefriMT, ProgDef_EffetX_NonTAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Comb_Reg,
    ProgDef_EffetX_NonTAE_Comb_Prod, ProgDef_EffetX_NonTAE_Comb_RefriMT, ProgDef_EffetX_NonTAE_Comb_RefriBT)
VALUES
    (1, 1, 'Systèmes industriels', 'Prescriptif', 1, 1000, 4000, 6000, 6000, 1, 0,0,0,0,0,0,0,0,0,0,0,0),
    (2, 2, 'Bâtiments', 'Prescriptif', 2, 1000, 4000, 6000, 3000, 0, 0,0,0,0,0,0,0,0,0,0,0,0),
    (3, 3, 'Bâtiments', 'Sur mesure', 1, 1000, 4000, 6000, 3000, 1, 0,0,0,0,0,0,0,0,0,0,0,0);

INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int)
VALUES (1, 'Bureau', 0, 3000);

INSERT INTO tblNature (id_Nature, Nature_Desc, Nature_AppuikWh_KRAMT_Presc_Base, Nature_AppuikWh_KRAMT_Presc_Max)
VALUES (1, 'Nouveau', 0.10, 0.05), (2, 'Existant', 0.08, 0.06);

INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (1, 'C1', 0.10);

INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre)
VALUES (10, 'Éclairage', NULL, 1), (20, 'Réfrigération', NULL, 2);

-- Rules: numbers differ from row ids on purpose. Rules 12 and 16 share a description.
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message,
    Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
VALUES
    (1, 11, 'Pourcentage dépassé', '', 'Réduire', 1, NULL, 1, 1),
    (2, 12, 'Superficie dépassée', '', 'Réduire', 2, NULL, 1, 1),
    (3, 13, 'Limite du groupe', '', 'Réduire', 3, 10, 1, 1),
    (4, 14, 'Aucune mesure', '', 'Ajouter', 6, NULL, 1, 1),
    (5, 15, 'Simulation requise', '', 'Ajouter', 7, NULL, 1, 1),
    (6, 20, 'Prévalidation requise', '', 'Communiquer', 0, NULL, 2, 2),
    (7, 16, 'SUPERFICIE DÉPASSÉE', '', 'Réduire', 3, 10, 1, 1);

INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul,
    Mesure_TypeSaisie, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB,
    Mesure_TypeAppui_KT_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE,
    Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationProjetID)
VALUES
    (101, 10, 'Mesure pourcentage', 1, 8, 'PCT', 1, 1, 1, 1, 1, 1, 11, 0, 0),
    (102, 10, 'Mesure superficie', 2, 8, 'SUP', 1, 1, 1, 1, 1, 1, 12, 0, 0),
    (103, 20, 'Groupe A', 1, 8, 'SUP', 1, 1, 1, 1, 1, 1, 0, 13, 0),
    (104, 20, 'Groupe B', 2, 8, 'SUP', 1, 1, 1, 1, 1, 1, 0, 13, 0),
    (105, 20, 'Groupe C', 3, 8, 'SUP', 1, 1, 1, 1, 1, 1, 0, 16, 0),
    (106, 10, 'Prévalidée', 3, 8, 'SUP', 1, 1, 1, 1, 1, 1, 0, 0, 20),
    (500001, 10, 'Simulation', 4, 8, 'VIRAM', 1, 1, 1, 1, 1, 1, 0, 0, 0);
