-- =====================================================================
-- 090 : lighting control modes
--
-- Gains in percent, applied to the savings of a lighting measure that
-- offers a control option (factor 1 + gain/100).  A measure's option
-- selects the column: 1 exterior, 2 interior, 3 refrigerated counters;
-- a mode whose gain is NULL in that column is not offered there.
--
-- "Aucune régulation" has a 0 gain everywhere: a measure with a control
-- option always asks for a mode, and this one lets the applicant say
-- that none is installed.
--
-- Figures: occupancy sensing 30 % in interior spaces (20-35 % in the
-- literature for warehouses and offices), with daylight dimming 40 %;
-- daylight alone 25 %; scheduling 10-15 %; exterior bi-level dimming
-- on motion 35 %, astronomical time clock 15 %; counter occupancy
-- sensors 30 % (night and low-traffic hours).
-- =====================================================================

INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir) VALUES
    ( 1, 'Aucune régulation',                                              0,    0,    0),
    ( 2, 'Détecteur de présence',                                         30, NULL, NULL),
    ( 3, 'Détecteur de présence et gradation selon la lumière naturelle', 40, NULL, NULL),
    ( 4, 'Gradation selon la lumière naturelle',                          25, NULL, NULL),
    ( 5, 'Horaire programmé (minuterie ou système central)',              15,   10,   15),
    ( 6, 'Commandes en réseau intégrées aux luminaires',                  40,   30, NULL),
    ( 7, 'Photocellule et horloge astronomique',                        NULL,   15, NULL),
    ( 8, 'Gradation bi-niveau sur détection de mouvement',              NULL,   35, NULL),
    ( 9, 'Détecteur de présence pour comptoirs réfrigérés',             NULL, NULL,   30),
    (10, 'Réduction programmée du flux lumineux (réglage du maximum)',    10,   10, NULL);
