-- =====================================================================
-- 070 : choice lists
--
-- A measure whose input type is "Lst_<code>" offers the options of the
-- list <code>; the user picks one option and a quantity.
--
-- Replacement lists (mode 6): values in W per unit, input power with
-- ballast.  Param1 = existing fixture or lamp, Param2 = maximum input
-- power of the eligible LED product.  Savings = hours x (Param1 -
-- Param2) x quantity / 1000, before control gain and cross effects.
--
-- Fixed-hours lists (modes 3 and 4): values in kW per unit, because
-- those modes compute quantity x Param1 x hours without dividing by
-- 1000.  Param1 = average power avoided per unit over the measure's
-- hours; Param2 = reference power of the unit, i.e. the existing
-- equipment or the controlled load (information only).
--
-- Option IDs: list ID x 100 + position.
-- =====================================================================

INSERT INTO tblListChoix (IDListChoix, ListChoix_Code, ListChoix_Desc) VALUES
    ( 1, 'HB_HID',   'Luminaires de grande hauteur aux halogénures métalliques ou au sodium (W)'),
    ( 2, 'HB_FLUO',  'Luminaires fluorescents de grande hauteur T5HO ou T8 (W)'),
    ( 3, 'LB_FLUO',  'Luminaires fluorescents de basse hauteur (W)'),
    ( 4, 'LB_HID',   'Luminaires de basse hauteur aux halogénures métalliques ou au sodium (W)'),
    ( 5, 'ENCASTRE', 'Luminaires fluorescents encastrés (W)'),
    ( 6, 'TUBE',     'Tubes fluorescents (W par tube, ballast compris)'),
    ( 7, 'LAMPE',    'Lampes halogènes, incandescentes et fluocompactes (W)'),
    ( 8, 'FROID',    'Luminaires étanches de chambres froides (W)'),
    ( 9, 'PROD',     'Luminaires de zones de production (W)'),
    (10, 'EXT',      'Luminaires de stationnement et de voies d''accès (W)'),
    (11, 'PROJ',     'Projecteurs (W)'),
    (12, 'MURAL',    'Appliques murales extérieures (W)'),
    (13, 'SORTIE',   'Enseignes de sortie (kW évités par enseigne)'),
    (14, 'DETECT',   'Détecteurs de présence (kW moyens évités par détecteur)'),
    (15, 'ANTIBUEE', 'Résistances antibuée de portes de comptoirs (kW évités par porte)'),
    (16, 'DISTRIB',  'Distributrices et réfrigérateurs de boissons (kW évités par appareil)'),
    (17, 'CHMOTEUR', 'Prises de chauffe-moteur (kW évités par prise)');

INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2) VALUES
    -- HB_HID (W)
    ( 101,  1, 1, 'Halogénures métalliques 250 W (295 W) → DEL ≤ 110 W',      295, 110),
    ( 102,  1, 2, 'Halogénures métalliques 400 W (458 W) → DEL ≤ 160 W',      458, 160),
    ( 103,  1, 3, 'Halogénures métalliques 400 W (458 W) → DEL ≤ 200 W',      458, 200),
    ( 104,  1, 4, 'Halogénures métalliques 750 W (850 W) → DEL ≤ 300 W',      850, 300),
    ( 105,  1, 5, 'Halogénures métalliques 1000 W (1080 W) → DEL ≤ 400 W',   1080, 400),
    ( 106,  1, 6, 'Sodium haute pression 400 W (465 W) → DEL ≤ 180 W',        465, 180),
    -- HB_FLUO (W)
    ( 201,  2, 1, 'T8, 6 lampes 4 pi (224 W) → DEL ≤ 110 W',                  224, 110),
    ( 202,  2, 2, 'T8, 8 lampes 4 pi (296 W) → DEL ≤ 150 W',                  296, 150),
    ( 203,  2, 3, 'T5HO, 4 lampes (234 W) → DEL ≤ 120 W',                     234, 120),
    ( 204,  2, 4, 'T5HO, 6 lampes (351 W) → DEL ≤ 170 W',                     351, 170),
    -- LB_FLUO (W)
    ( 301,  3, 1, 'T8, 2 lampes 4 pi (59 W) → DEL ≤ 32 W',                     59,  32),
    ( 302,  3, 2, 'T8, 4 lampes 4 pi (112 W) → DEL ≤ 55 W',                   112,  55),
    ( 303,  3, 3, 'T5HO, 2 lampes (117 W) → DEL ≤ 60 W',                      117,  60),
    ( 304,  3, 4, 'T12 HO, 2 lampes 8 pi (207 W) → DEL ≤ 80 W',               207,  80),
    -- LB_HID (W)
    ( 401,  4, 1, 'Halogénures métalliques 175 W (210 W) → DEL ≤ 80 W',       210,  80),
    ( 402,  4, 2, 'Halogénures métalliques 250 W (295 W) → DEL ≤ 110 W',      295, 110),
    ( 403,  4, 3, 'Sodium haute pression 150 W (188 W) → DEL ≤ 70 W',         188,  70),
    -- ENCASTRE (W)
    ( 501,  5, 1, '2 pi × 4 pi, 2 lampes T8 (59 W) → DEL ≤ 32 W',              59,  32),
    ( 502,  5, 2, '2 pi × 4 pi, 3 lampes T8 (86 W) → DEL ≤ 40 W',              86,  40),
    ( 503,  5, 3, '2 pi × 4 pi, 4 lampes T12 (172 W) → DEL ≤ 45 W',           172,  45),
    ( 504,  5, 4, '2 pi × 2 pi, 2 lampes T8 en U (59 W) → DEL ≤ 30 W',         59,  30),
    -- TUBE (W per tube)
    ( 601,  6, 1, 'Tube T8 4 pi 32 W (30 W) → tube DEL ≤ 15 W',                30,  15),
    ( 602,  6, 2, 'Tube T12 4 pi 40 W (43 W) → tube DEL ≤ 15 W',               43,  15),
    ( 603,  6, 3, 'Tube T8 8 pi 59 W (55 W) → tube DEL ≤ 36 W',                55,  36),
    -- LAMPE (W)
    ( 701,  7, 1, 'Halogène MR16 50 W → DEL ≤ 7 W',                            50,   7),
    ( 702,  7, 2, 'Halogène PAR38 90 W → DEL ≤ 18 W',                          90,  18),
    ( 703,  7, 3, 'Incandescente A19 60 W → DEL ≤ 10 W',                       60,  10),
    ( 704,  7, 4, 'Fluocompacte à broches 2 × 26 W (54 W) → DEL ≤ 20 W',       54,  20),
    -- FROID (W)
    ( 801,  8, 1, 'Incandescent étanche 150 W → DEL ≤ 20 W',                  150,  20),
    ( 802,  8, 2, 'Fluorescent étanche T8, 2 lampes (59 W) → DEL ≤ 30 W',      59,  30),
    ( 803,  8, 3, 'Halogénures métalliques 250 W (295 W) → DEL ≤ 100 W',      295, 100),
    -- PROD (W)
    ( 901,  9, 1, 'Fluorescent étanche T8, 2 lampes 8 pi (123 W) → DEL ≤ 60 W',      123,  60),
    ( 902,  9, 2, 'Fluorescent étanche T5HO, 4 lampes (234 W) → DEL ≤ 120 W',        234, 120),
    ( 903,  9, 3, 'Halogénures métalliques 400 W étanche (458 W) → DEL ≤ 180 W',     458, 180),
    -- EXT (W)
    (1001, 10, 1, 'Sodium haute pression 150 W (188 W) → DEL ≤ 75 W',         188,  75),
    (1002, 10, 2, 'Sodium haute pression 250 W (295 W) → DEL ≤ 110 W',        295, 110),
    (1003, 10, 3, 'Sodium haute pression 400 W (465 W) → DEL ≤ 160 W',        465, 160),
    (1004, 10, 4, 'Halogénures métalliques 400 W (458 W) → DEL ≤ 150 W',      458, 150),
    (1005, 10, 5, 'Halogénures métalliques 1000 W (1080 W) → DEL ≤ 350 W',   1080, 350),
    -- PROJ (W)
    (1101, 11, 1, 'Projecteur halogène 500 W → DEL ≤ 50 W',                   500,  50),
    (1102, 11, 2, 'Projecteur aux halogénures métalliques 400 W (458 W) → DEL ≤ 150 W',   458, 150),
    (1103, 11, 3, 'Projecteur aux halogénures métalliques 1000 W (1080 W) → DEL ≤ 400 W', 1080, 400),
    -- MURAL (W)
    (1201, 12, 1, 'Sodium haute pression 100 W (130 W) → DEL ≤ 30 W',         130,  30),
    (1202, 12, 2, 'Halogénures métalliques 175 W (210 W) → DEL ≤ 45 W',       210,  45),
    (1203, 12, 3, 'Halogénures métalliques 250 W (295 W) → DEL ≤ 60 W',       295,  60),
    -- SORTIE (kW, lit 8 760 h; new LED sign 2 W)
    (1301, 13, 1, 'Enseigne à incandescence 2 × 20 W (40 W)',                0.038, 0.040),
    (1302, 13, 2, 'Enseigne à incandescence 2 × 15 W (30 W)',                0.028, 0.030),
    (1303, 13, 3, 'Enseigne fluocompacte 2 × 9 W (22 W avec ballast)',       0.020, 0.022),
    (1304, 13, 4, 'Enseigne fluocompacte 1 × 13 W (16 W avec ballast)',      0.014, 0.016),
    -- DETECT (kW: about 25 % of the controlled load over 4 000 h)
    (1401, 14, 1, 'Interrupteur mural à détection, charge jusqu''à 300 W',           0.07, 0.30),
    (1402, 14, 2, 'Détecteur au plafond, charge jusqu''à 500 W',                      0.12, 0.50),
    (1403, 14, 3, 'Détecteur au plafond, charge de 500 W à 1000 W',                   0.25, 1.00),
    (1404, 14, 4, 'Détecteur de grande hauteur, allée d''entrepôt (jusqu''à 2000 W)', 0.60, 2.00),
    -- ANTIBUEE (kW, 8 760 h)
    (1501, 15, 1, 'Porte de comptoir moyenne température (résistance de 100 W)',  0.050, 0.100),
    (1502, 15, 2, 'Porte de comptoir basse température (résistance de 200 W)',    0.080, 0.200),
    -- DISTRIB (kW, 8 760 h)
    (1601, 16, 1, 'Distributrice de boissons réfrigérée',                     0.14, 0.40),
    (1602, 16, 2, 'Réfrigérateur vitré de boissons',                          0.10, 0.30),
    (1603, 16, 3, 'Distributrice de collations non réfrigérée',               0.04, 0.08),
    -- CHMOTEUR (kW, 1 800 h of winter nights)
    (1701, 17, 1, 'Prise simple, chauffe-moteur d''automobile (400 W)',       0.20, 0.40),
    (1702, 17, 2, 'Prise double ou chauffe-moteur de véhicule lourd (1000 W)', 0.50, 1.00);
