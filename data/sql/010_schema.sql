-- =====================================================================
-- TavData.sdb : reference catalogue of Gx-Orn
-- 010 : schema
--
-- Every table and column that the catalogue loader, the activity test
-- and the savings calculation read.  Column names are the ones the
-- program queries by name (SELECT * or explicit lists); do not rename.
--
-- Conventions
--   * Booleans are stored as 0 / 1 (declared BOOLEAN).
--   * Cross-effect factors, control gains: REAL, NULL = "not set at
--     this level" (the program then falls back to the next level).
--   * Support-class columns of tblMesure: ID of tblClasseAppui, or
--     0 / -1 when the measure is not offered for that program and
--     nature (0 = not part of that program, -1 = not applicable to
--     that building nature).  They cannot be foreign keys.
--   * Validation columns of tblMesure hold a rule NUMBER
--     (tblValidation.Validation_no), not its ID; 0 = no rule.
-- =====================================================================


-- Program tag checked at start-up: first row must be "Gx-Tav" / "1.0".
CREATE TABLE tblNordavel (
    id_Nordavel  INTEGER PRIMARY KEY AUTOINCREMENT,
    Gx_PROG      VARCHAR(50) NOT NULL,
    Gx_Version   VARCHAR(50) NOT NULL
);


-- Support programs (one row per program part, keyed by program code 1..3).
CREATE TABLE tblProgrammeGx (
    id_ProgrammeGx                   INTEGER PRIMARY KEY,
    ProgrammeGx_Code                 INTEGER NOT NULL UNIQUE CHECK (ProgrammeGx_Code BETWEEN 1 AND 3),
    ProgrammeGx_Desc                 VARCHAR(100) NOT NULL,
    ProgrammeGx_Volet                VARCHAR(150) NOT NULL,
    ProgrammeGx_ModeAdm              INTEGER NOT NULL CHECK (ProgrammeGx_ModeAdm IN (1, 2)),  -- 1 = kWh, 2 = $
    ProgrammeGx_Seuil                INTEGER NOT NULL,
    ProgDef_HoraireEcl_Exterieur     INTEGER NOT NULL,  -- h/year
    ProgDef_HoraireEcl_Comptoirs     INTEGER NOT NULL,  -- h/year
    ProgDef_HoraireEcl_Interieur     INTEGER NOT NULL,  -- h/year (program 1 uses it for every building)
    ProgrammeGx_CanOverrideHoraire   BOOLEAN NOT NULL DEFAULT 0,
    ProgDef_EffetX_TAE_Elec_Reg        REAL,
    ProgDef_EffetX_TAE_Elec_Prod       REAL,
    ProgDef_EffetX_TAE_Elec_RefriMT    REAL,
    ProgDef_EffetX_TAE_Elec_RefriBT    REAL,
    ProgDef_EffetX_NonTAE_Elec_Reg     REAL,
    ProgDef_EffetX_NonTAE_Elec_Prod    REAL,
    ProgDef_EffetX_NonTAE_Elec_RefriMT REAL,
    ProgDef_EffetX_NonTAE_Elec_RefriBT REAL,
    ProgDef_EffetX_NonTAE_Comb_Reg     REAL,
    ProgDef_EffetX_NonTAE_Comb_Prod    REAL,
    ProgDef_EffetX_NonTAE_Comb_RefriMT REAL,
    ProgDef_EffetX_NonTAE_Comb_RefriBT REAL
);


-- Building uses.  vocation_RealVoc_id > 0 makes the row a presentation
-- alias: the calculations use the data of the vocation it points to.
-- Identifier 24 is reserved by the program (see 040_vocations.sql).
CREATE TABLE tblVocation (
    id_vocation          INTEGER PRIMARY KEY,
    Vocation_nom         VARCHAR(50) NOT NULL,
    vocation_RealVoc_id  INTEGER NOT NULL DEFAULT 0,
    vocation_HorEcl_Int  INTEGER NOT NULL DEFAULT 0,   -- interior lighting h/year
    Vocation_EffetX_TAE_Elec_Reg        REAL,
    Vocation_EffetX_TAE_Elec_Prod       REAL,
    Vocation_EffetX_TAE_Elec_RefriMT    REAL,
    Vocation_EffetX_TAE_Elec_RefriBT    REAL,
    Vocation_EffetX_NonTAE_Elec_Reg     REAL,
    Vocation_EffetX_NonTAE_Elec_Prod    REAL,
    Vocation_EffetX_NonTAE_Elec_RefriMT REAL,
    Vocation_EffetX_NonTAE_Elec_RefriBT REAL,
    Vocation_EffetX_NonTAE_Comb_Reg     REAL,
    Vocation_EffetX_NonTAE_Comb_Prod    REAL,
    Vocation_EffetX_NonTAE_Comb_RefriMT REAL,
    Vocation_EffetX_NonTAE_Comb_RefriBT REAL
);


-- Building natures (1 new, 2 existing) with the base unit support of the
-- custom part and the cap of bonification sections 2 to 5, in $/kWh.
CREATE TABLE tblNature (
    id_Nature                          INTEGER PRIMARY KEY,
    Nature_Desc                        VARCHAR(50) NOT NULL,
    Nature_AppuikWh_KRAMT_Presc_Base   REAL NOT NULL,
    Nature_AppuikWh_KRAMT_Presc_Max    REAL NOT NULL
);


-- Validation rules.  Measures refer to a rule by Validation_no.
--   Validation_Code   : 1 sum <= 100, 2 sum <= building area,
--                       3 sum <= Validation_Param, 6 building has a
--                       measure, 7 new custom-part building has the
--                       Viram simulation (measure 500001); not read for
--                       project-scope rules.
--   Validation_Level  : 1 error, 2 message.
--   Validation_Portee : 1 each building, 2 project.
CREATE TABLE tblValidation (
    ID_Validation        INTEGER PRIMARY KEY,
    Validation_no        INTEGER NOT NULL UNIQUE,
    Validation_Desc      VARCHAR(150) NOT NULL,
    Validation_Message   VARCHAR(500),
    Validation_Solution  VARCHAR(1000),
    Validation_Code      INTEGER NOT NULL DEFAULT 0,
    Validation_Param     REAL,
    Validation_Level     INTEGER NOT NULL CHECK (Validation_Level IN (1, 2)),
    Validation_Portee    INTEGER NOT NULL CHECK (Validation_Portee IN (1, 2))
);


-- Measure categories; the tree exists only through Categorie_parent_id
-- (NULL for a root).
CREATE TABLE tblCategorieMesure (
    id_categorie         INTEGER PRIMARY KEY,
    Categorie_Desc       VARCHAR(100) NOT NULL,
    Categorie_parent_id  INTEGER REFERENCES tblCategorieMesure (id_categorie),
    Categorie_Ordre      INTEGER NOT NULL
);


-- Support classes in $ per admissible kWh.  The program labels a class
-- as its code followed by the rate in cents, e.g. "C1(12¢)".
CREATE TABLE tblClasseAppui (
    ID_ClasseAppui          INTEGER PRIMARY KEY,
    ClasseAppuiCode         VARCHAR(10) NOT NULL UNIQUE,
    ClasseAppui_MontantKwh  REAL NOT NULL CHECK (ClasseAppui_MontantKwh >= 0)
);


-- Catalogue measures.
--   mesure_modeCalcul      : 1..12 (see data/README.md)
--   mesure_TypeHoraire     : 1 exterior (program), 2 and 4 interior
--                            (program 1: program; else the vocation),
--                            5 mesure_horaire, 0 none (non-lighting)
--   mesure_CalculParam1NB/BE : factor F of modes 5 and 7, new / existing
--   Mesure_TypeSaisie      : SUP, PCT, RefAlimTR, Long, Puiss,
--                            Lst_<list code>, VIRAM, Autre; NULL or any
--                            other code = no value, quantity only
--   Mesure_SaisieMax       : cap of an area entry; 0 none, < 0 the
--                            building area, > 0 that value
--   Mesure_OptRegulationMode : 0 none, 1 exterior, 2 interior,
--                            3 refrigerated counters
--   Mesure_TypeAppui_*     : tblClasseAppui ID, or 0 / -1 = not offered
--                            (KT_Presc = program 2, KT_SurM = program 3,
--                             SI_Presc = program 1)
--   Mesure_Validation*ID   : rule number (Validation_no), 0 = none
CREATE TABLE tblMesure (
    id_mesure                     INTEGER PRIMARY KEY,
    mesure_categorieid            INTEGER REFERENCES tblCategorieMesure (id_categorie),
    mesure_nom                    VARCHAR(250) NOT NULL,
    mesure_ordre                  INTEGER NOT NULL DEFAULT 0,
    mesure_modeCalcul             INTEGER NOT NULL CHECK (mesure_modeCalcul BETWEEN 1 AND 12),
    mesure_horaire                INTEGER NOT NULL DEFAULT 0,
    mesure_TypeHoraire            INTEGER NOT NULL DEFAULT 0,
    mesure_CalculParam1BE         REAL NOT NULL DEFAULT 0,
    mesure_CalculParam1NB         REAL NOT NULL DEFAULT 0,
    Mesure_TypeSaisie             VARCHAR(50),
    Mesure_SaisieMax              INTEGER NOT NULL DEFAULT 0,
    Mesure_AvecQte                BOOLEAN NOT NULL DEFAULT 0,
    Mesure_OptRegulationMode      INTEGER NOT NULL DEFAULT 0 CHECK (Mesure_OptRegulationMode BETWEEN 0 AND 3),
    Mesure_OptDescModele          BOOLEAN NOT NULL DEFAULT 0,
    Mesure_OptEffLuminaire        BOOLEAN NOT NULL DEFAULT 0,
    Mesure_OptTypeEspace          BOOLEAN NOT NULL DEFAULT 0,
    Mesure_OptOverride_Horaire    BOOLEAN NOT NULL DEFAULT 0,
    Mesure_TypeAppui_KT_Presc_NB  INTEGER NOT NULL DEFAULT -1,
    Mesure_TypeAppui_KT_Presc_BE  INTEGER NOT NULL DEFAULT -1,
    Mesure_TypeAppui_KT_SurM_NB   INTEGER NOT NULL DEFAULT -1,
    Mesure_TypeAppui_KT_SurM_BE   INTEGER NOT NULL DEFAULT -1,
    Mesure_TypeAppui_SI_Presc_NB  INTEGER NOT NULL DEFAULT -1,
    Mesure_TypeAppui_SI_Presc_BE  INTEGER NOT NULL DEFAULT -1,
    Mesure_EffetX_TAE_Elec_Reg        REAL,
    Mesure_EffetX_TAE_Elec_Prod       REAL,
    Mesure_EffetX_TAE_Elec_RefriMT    REAL,
    Mesure_EffetX_TAE_Elec_RefriBT    REAL,
    Mesure_EffetX_NonTAE_Elec_Reg     REAL,
    Mesure_EffetX_NonTAE_Elec_Prod    REAL,
    Mesure_EffetX_NonTAE_Elec_RefriMT REAL,
    Mesure_EffetX_NonTAE_Elec_RefriBT REAL,
    Mesure_EffetX_NonTAE_Comb_Reg     REAL,
    Mesure_EffetX_NonTAE_Comb_Prod    REAL,
    Mesure_EffetX_NonTAE_Comb_RefriMT REAL,
    Mesure_EffetX_NonTAE_Comb_RefriBT REAL,
    Mesure_ValidationUniqueID     INTEGER NOT NULL DEFAULT 0,
    Mesure_ValidationGroupeID     INTEGER NOT NULL DEFAULT 0,
    Mesure_ValidationBatimentID   INTEGER NOT NULL DEFAULT 0,
    Mesure_ValidationProjetID     INTEGER NOT NULL DEFAULT 0
);


-- Choice lists.  A measure of input type "Lst_<code>" receives the
-- options of the list whose ListChoix_Code is <code> (case matters).
CREATE TABLE tblListChoix (
    IDListChoix     INTEGER PRIMARY KEY,
    ListChoix_Code  VARCHAR(30) NOT NULL UNIQUE,
    ListChoix_Desc  VARCHAR(150) NOT NULL
);

-- Options of the choice lists.  Param1 / Param2 are calculation values:
--   mode 6      : W, Param1 = existing fixture, Param2 = new fixture
--   modes 3, 4  : kW, Param1 = power avoided per unit (Param2 is the
--                 reference power, for information only)
CREATE TABLE tblMesure_Choix (
    id_mesureChoix          INTEGER PRIMARY KEY,
    MesureChoix_ListID      INTEGER NOT NULL REFERENCES tblListChoix (IDListChoix),
    mesurechoix_Ordre       INTEGER NOT NULL,
    mesurechoix_desc        VARCHAR(150) NOT NULL,
    MesureChoix_ParamVal1   REAL NOT NULL,
    MesureChoix_ParamVal2   REAL NOT NULL DEFAULT 0
);


-- Lighting control modes, gains in percent; NULL = not offered for
-- that kind of lighting (interior, exterior, refrigerated counters).
CREATE TABLE tblGainControle (
    id_gainControle           INTEGER PRIMARY KEY,
    GainControleDesc          VARCHAR(100) NOT NULL,
    GainControle_PctInt       REAL,
    GainControle_PctExt       REAL,
    GainControle_PctComptoir  REAL
);


-- Bonification grids of the custom part.  TypeAppui 1 = section 1
-- (never capped), 2 = sections 2 to 5 (capped by tblNature).  An item
-- appears in the grid of a nature only when its rate there is > 0.
-- No is text and sorts as text: keep it one digit per level.
CREATE TABLE tblAppuiGroupe (
    ID           INTEGER PRIMARY KEY,
    No           VARCHAR(10) NOT NULL,
    Description  VARCHAR(250) NOT NULL,
    TypeAppui    INTEGER NOT NULL CHECK (TypeAppui IN (1, 2))
);

CREATE TABLE tblAppuiItem (
    ID             INTEGER PRIMARY KEY,
    No             VARCHAR(10) NOT NULL,
    Description    VARCHAR(250) NOT NULL,
    GroupeAppuiID  INTEGER NOT NULL REFERENCES tblAppuiGroupe (ID),
    AppuiNB        REAL NOT NULL DEFAULT 0,   -- $/kWh, new building
    AppuiBE        REAL NOT NULL DEFAULT 0,   -- $/kWh, existing building
    HelpID         INTEGER NOT NULL DEFAULT 0 -- help topic
);


-- Coefficient tables, queried row by row (never loaded in memory).
-- Selectors NatureID, SourceID, VocationID: NULL or 0 match any value.
-- The row used is the one with the smallest SuperficieMax >= the area
-- given (mode 1: the entered element area; modes 2, 10-12: the
-- building floor area).  Savings = m x value + b (kWh/year).

-- Building envelope (mode 1).
CREATE TABLE tblInfoEnvTherm (
    ID              INTEGER PRIMARY KEY,
    MesureID        INTEGER NOT NULL REFERENCES tblMesure (id_mesure),
    NatureID        INTEGER,
    SourceID        INTEGER,
    VocationID      INTEGER,
    SuperficieMax   REAL NOT NULL,
    Calc_EcoGx_m    REAL NOT NULL,
    Calc_EcoGx_b    REAL NOT NULL,
    Calc_EcoAdm_m   REAL NOT NULL,
    Calc_EcoAdm_b   REAL NOT NULL
);

-- Heating, ventilation and air conditioning (mode 2).
CREATE TABLE tblInfoCVCA (
    id              INTEGER PRIMARY KEY,
    MesureID        INTEGER NOT NULL REFERENCES tblMesure (id_mesure),
    NatureID        INTEGER,
    SourceID        INTEGER,
    VocationID      INTEGER,
    SuperficieMax   REAL NOT NULL,
    Calc_EcoGx_m    REAL NOT NULL,
    Calc_EcoGx_b    REAL NOT NULL,
    Calc_EcoAdm_m   REAL NOT NULL,
    Calc_EcoAdm_b   REAL NOT NULL
);

-- Refrigeration (modes 10 to 12).
CREATE TABLE tblInfoRefrigeration (
    ID              INTEGER PRIMARY KEY,
    MesureID        INTEGER NOT NULL REFERENCES tblMesure (id_mesure),
    NatureID        INTEGER,
    SourceID        INTEGER,
    VocationID      INTEGER,
    SuperficieMax   REAL NOT NULL,
    Calc_EcoGx_m    REAL NOT NULL,
    Calc_EcoGx_b    REAL NOT NULL,
    Calc_EcoAdm_m   REAL NOT NULL,
    Calc_EcoAdm_b   REAL NOT NULL
);
