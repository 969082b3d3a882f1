-- =====================================================================
-- 040 : building uses (vocations)
--
-- Used by programs 2 and 3 (a program-1 building has no use).
-- vocation_HorEcl_Int: yearly interior lighting hours used by the
-- measures whose schedule type is 2 or 4.  Figures are typical
-- operating hours of the use, lit areas weighted (corridors and
-- 24-hour zones included), for buildings in a cold climate.
--
-- Vocation-level cross effects override the program level for that
-- use only (programs 2 and 3; program 1 skips this level).  A NULL
-- leaves the program value in force.
--   1  Bureau          : internal gains partly offset cooling; smaller
--                        heating penalty than the program default.
--   3  Épicerie        : open refrigerated cases cool the sales area;
--                        medium-temperature spaces a bit more
--                        favourable than the default.
--   5  Entrepôt        : low set-point (15 °C), smaller heating penalty.
--   6  Entrepôt frigo. : larger refrigeration credit (low-temperature
--                        rooms run most of the year).
--   9  Usine 24/7      : process heat covers the heating load.
--   20 Centre données  : cooled all year; lighting heat is removed by
--                        electric cooling (positive electric factor).
--   24 Stationnement   : unheated; no interaction at all.
--
-- Identifier 24 is reserved by the program: measures of modes 1, 2, 3,
-- 4, 7 and 10 to 12 are never offered to a building whose calculation
-- use is 24, and the refrigerated-space option is not shown.  It is
-- therefore the parking structure (no envelope, HVAC or refrigeration
-- data; luminaires only).
--
-- Rows 25 to 28 are presentation aliases (vocation_RealVoc_id > 0): the
-- name is offered to the user, the calculations use the target's data.
-- =====================================================================

INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int) VALUES
    ( 2, 'Commerce de détail (non alimentaire)',      0, 4200),
    ( 4, 'Restaurant',                                0, 4800),
    ( 7, 'Usine — un quart de travail',               0, 3000),
    ( 8, 'Usine — deux quarts de travail',            0, 5000),
    (10, 'Atelier d''entretien ou garage',            0, 3500),
    (11, 'École primaire ou secondaire',              0, 2500),
    (12, 'Cégep ou université',                       0, 3500),
    (13, 'Hôpital',                                   0, 6500),
    (14, 'Résidence pour aînés ou CHSLD',             0, 6000),
    (15, 'Hôtel ou motel',                            0, 4500),
    (16, 'Aréna ou centre sportif',                   0, 4500),
    (17, 'Lieu de culte',                             0, 1500),
    (18, 'Immeuble d''habitation (aires communes)',   0, 8000),
    (19, 'Centre commercial',                         0, 4800),
    (21, 'Salle de spectacle ou cinéma',              0, 2800),
    (22, 'Bibliothèque ou musée',                     0, 3200),
    (23, 'Caserne de pompiers ou poste de police',    0, 6000);

-- Uses with their own cross effects (only the columns that differ from
-- the program defaults are filled).
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
    Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg) VALUES
    ( 1, 'Bureau ou édifice administratif',  0, 3000, -0.10, 0.05, -0.25),
    ( 5, 'Entrepôt non réfrigéré',           0, 4500, -0.10, 0.00, -0.20),
    (20, 'Centre de données',                0, 8760,  0.30, 0.30,  0.00);

INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
    Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_TAE_Elec_RefriMT,
    Vocation_EffetX_NonTAE_Elec_RefriMT, Vocation_EffetX_NonTAE_Comb_Reg) VALUES
    ( 3, 'Épicerie ou supermarché',          0, 5800, -0.08, 0.35, 0.35, -0.22);

INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
    Vocation_EffetX_TAE_Elec_RefriMT, Vocation_EffetX_TAE_Elec_RefriBT,
    Vocation_EffetX_NonTAE_Elec_RefriMT, Vocation_EffetX_NonTAE_Elec_RefriBT) VALUES
    ( 6, 'Entrepôt frigorifique',            0, 5000, 0.32, 0.45, 0.32, 0.45);

INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
    Vocation_EffetX_TAE_Elec_Prod, Vocation_EffetX_NonTAE_Comb_Prod) VALUES
    ( 9, 'Usine — production continue (24 h/7 j)', 0, 8760, -0.05, -0.10);

-- Reserved identifier 24: unheated parking, no interaction with heating.
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int,
    Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg) VALUES
    (24, 'Stationnement intérieur ou extérieur', 0, 8760, 0.00, 0.00, 0.00);

-- Presentation aliases.  Hours and effects are those of the target
-- use; the values repeated here are for the reader only.
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int) VALUES
    (25, 'Centre de distribution',   5, 4500),
    (26, 'Clinique médicale',        1, 3000),
    (27, 'Pharmacie',                2, 4200),
    (28, 'Dépanneur',                3, 5800);
