-- Measures for the measure wizard's tests, over the catalogue of tests/data/project.

-- A root category whose only offer is one sub-category: the wizard skips it going down and up.
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre)
VALUES (9, 'Procédés', NULL, 7), (10, 'Moteurs', 9, 1);

INSERT INTO tblMesure (
    id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire,
    mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_TypeSaisie, Mesure_SaisieMax,
    Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire,
    Mesure_OptTypeEspace, Mesure_OptOverride_Horaire,
    Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_NB,
    Mesure_TypeAppui_KT_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE,
    Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Comb_Reg)
VALUES
    (130, 10, 'Variateur de vitesse', 1, 8, 0, 0, 0, 0, 'VIRAM', 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3,
        NULL, NULL, NULL),
    (131, 10, 'Moteur & entraînement', 2, 9, 0, 0, 0, 0, 'Autre', 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3,
        NULL, NULL, NULL),
    -- area entries capped by each building's own area, and by 500 m²
    (132, 4, 'Isolation des murs', 2, 1, 0, 0, 0, 0, 'SUP', -1, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4,
        NULL, NULL, NULL),
    (133, 4, 'Isolation du toit plat', 3, 1, 0, 0, 0, 0, 'SUP', 500, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4,
        NULL, NULL, NULL),
    -- approved luminaires with their model number
    (134, 2, 'Luminaires DLC Premium', 5, 5, 0, 2, 10, 10, 'Puiss', 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1,
        -0.25, -0.25, -0.50);

INSERT INTO tblInfoEnvTherm (MesureID, NatureID, SourceID, VocationID, SuperficieMax,
                             Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b)
VALUES (132, NULL, NULL, NULL, 100000, 2, 0, 1, 0), (133, NULL, NULL, NULL, 100000, 3, 0, 1, 0);

-- The rows of impossible calculation modes stop the offer of every measure: the wizard's tests leave
-- them out.
DELETE FROM tblMesure WHERE id_mesure IN (116, 117);
