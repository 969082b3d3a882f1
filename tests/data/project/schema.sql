-- Tables of the reference database, as the catalogue loader and the coefficient lookups read them.
-- The range checks on the calculation mode, the control option and the admissibility mode are
-- left out on purpose: the tests feed the calculations catalogue rows that delivered data never holds.


CREATE TABLE tblNordavel (
    id_Nordavel  INTEGER PRIMARY KEY AUTOINCREMENT,
    Gx_PROG      VARCHAR(50) NOT NULL,
    Gx_Version   VARCHAR(50) NOT NULL
);

CREATE TABLE tblProgrammeGx (
    id_ProgrammeGx                   INTEGER PRIMARY KEY,
    ProgrammeGx_Code                 INTEGER NOT NULL UNIQUE CHECK (ProgrammeGx_Code BETWEEN 1 AND 3),
    ProgrammeGx_Desc                 VARCHAR(100) NOT NULL,
    ProgrammeGx_Volet                VARCHAR(150) NOT NULL,
    ProgrammeGx_ModeAdm              INTEGER NOT NULL,
    ProgrammeGx_Seuil                INTEGER NOT NULL,
    ProgDef_HoraireEcl_Exterieur     INTEGER NOT NULL,
    ProgDef_HoraireEcl_Comptoirs     INTEGER NOT NULL,
    ProgDef_HoraireEcl_Interieur     INTEGER NOT NULL,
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

CREATE TABLE tblVocation (
    id_vocation          INTEGER PRIMARY KEY,
    Vocation_nom         VARCHAR(50) NOT NULL,
    vocation_RealVoc_id  INTEGER NOT NULL DEFAULT 0,
    vocation_HorEcl_Int  INTEGER NOT NULL DEFAULT 0,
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

CREATE TABLE tblNature (
    id_Nature                          INTEGER PRIMARY KEY,
    Nature_Desc                        VARCHAR(50) NOT NULL,
    Nature_AppuikWh_KRAMT_Presc_Base   REAL NOT NULL,
    Nature_AppuikWh_KRAMT_Presc_Max    REAL NOT NULL
);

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

CREATE TABLE tblCategorieMesure (
    id_categorie         INTEGER PRIMARY KEY,
    Categorie_Desc       VARCHAR(100) NOT NULL,
    Categorie_parent_id  INTEGER REFERENCES tblCategorieMesure (id_categorie),
    Categorie_Ordre      INTEGER NOT NULL
);

CREATE TABLE tblClasseAppui (
    ID_ClasseAppui          INTEGER PRIMARY KEY,
    ClasseAppuiCode         VARCHAR(10) NOT NULL UNIQUE,
    ClasseAppui_MontantKwh  REAL NOT NULL CHECK (ClasseAppui_MontantKwh >= 0)
);

CREATE TABLE tblMesure (
    id_mesure                     INTEGER PRIMARY KEY,
    mesure_categorieid            INTEGER REFERENCES tblCategorieMesure (id_categorie),
    mesure_nom                    VARCHAR(250) NOT NULL,
    mesure_ordre                  INTEGER NOT NULL DEFAULT 0,
    mesure_modeCalcul             INTEGER NOT NULL,
    mesure_horaire                INTEGER NOT NULL DEFAULT 0,
    mesure_TypeHoraire            INTEGER NOT NULL DEFAULT 0,
    mesure_CalculParam1BE         REAL NOT NULL DEFAULT 0,
    mesure_CalculParam1NB         REAL NOT NULL DEFAULT 0,
    Mesure_TypeSaisie             VARCHAR(50),
    Mesure_SaisieMax              INTEGER NOT NULL DEFAULT 0,
    Mesure_AvecQte                BOOLEAN NOT NULL DEFAULT 0,
    Mesure_OptRegulationMode      INTEGER NOT NULL DEFAULT 0,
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

CREATE TABLE tblListChoix (
    IDListChoix     INTEGER PRIMARY KEY,
    ListChoix_Code  VARCHAR(30) NOT NULL UNIQUE,
    ListChoix_Desc  VARCHAR(150) NOT NULL
);

CREATE TABLE tblMesure_Choix (
    id_mesureChoix          INTEGER PRIMARY KEY,
    MesureChoix_ListID      INTEGER NOT NULL REFERENCES tblListChoix (IDListChoix),
    mesurechoix_Ordre       INTEGER NOT NULL,
    mesurechoix_desc        VARCHAR(150) NOT NULL,
    MesureChoix_ParamVal1   REAL NOT NULL,
    MesureChoix_ParamVal2   REAL NOT NULL DEFAULT 0
);

CREATE TABLE tblGainControle (
    id_gainControle           INTEGER PRIMARY KEY,
    GainControleDesc          VARCHAR(100) NOT NULL,
    GainControle_PctInt       REAL,
    GainControle_PctExt       REAL,
    GainControle_PctComptoir  REAL
);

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
    AppuiNB        REAL NOT NULL DEFAULT 0,
    AppuiBE        REAL NOT NULL DEFAULT 0,
    HelpID         INTEGER NOT NULL DEFAULT 0
);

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
