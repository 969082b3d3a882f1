-- =====================================================================
-- 030 : support programs
--
-- Code 1  Industrial systems program, prescriptive part (one building).
--         Threshold on admissible savings: 50 000 kWh.  Interior
--         lighting hours are set here for every plant (6 000 h, about
--         two shifts six days a week); the applicant may override them
--         with a justification, since plants run from one shift to 24/7.
-- Code 2  Buildings program, prescriptive part (buildings < 10 000 m²).
--         Threshold on total support: 1 000 $.  Interior hours come
--         from the building use (tblVocation); no override.
-- Code 3  Buildings program, custom part "Sur mesure" (buildings of
--         10 000 m² and more).  Threshold on admissible savings:
--         500 000 kWh.  Override allowed (documented case by case).
--
-- Exterior lighting: 4 380 h (dusk to dawn, yearly average at 46° N).
-- Refrigerated counters: 6 000 h (store hours plus restocking).
--
-- Cross effects of lighting savings (fraction of the direct electric
-- savings).  Every column is filled at program level so that the
-- three-level lookup (measure, vocation, program) always ends here:
--   all-electric building (TAE): less lighting heat must be made up by
--     electric heating in regular spaces (negative), partly in
--     production areas where process heat covers much of the load;
--     in refrigerated spaces less heat means less refrigeration
--     (positive, larger at low temperature where the COP is lower);
--   combustible building (NonTAE): the heating penalty falls on the
--     fuels (negative combustible factor, furnace efficiency included);
--     electric factor about 0 (a little cooling saved in larger
--     buildings); refrigerated spaces are not heated, so 0 on fuels.
-- The all-electric columns carry no combustible factor (there is no
-- such column at any level).
-- =====================================================================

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
    (1, 1, 'Systèmes industriels',
        'Volet prescriptif',
        1, 50000,
        4380, 6000, 6000,
        1,
        -0.12, -0.05,  0.30,  0.40,
         0.00,  0.00,  0.30,  0.40,
        -0.30, -0.15,  0.00,  0.00),
    (2, 2, 'Bâtiments',
        'Volet prescriptif (bâtiments de moins de 10 000 m²)',
        2, 1000,
        4380, 6000, 3500,
        0,
        -0.15, -0.10,  0.30,  0.40,
         0.02,  0.00,  0.30,  0.40,
        -0.35, -0.20,  0.00,  0.00),
    (3, 3, 'Bâtiments',
        'Volet Sur mesure (bâtiments de 10 000 m² et plus)',
        1, 500000,
        4380, 6000, 3500,
        1,
        -0.12, -0.08,  0.30,  0.40,
         0.04,  0.00,  0.30,  0.40,
        -0.28, -0.18,  0.00,  0.00);
