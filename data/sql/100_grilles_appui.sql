-- =====================================================================
-- 100 : bonification grids of the custom part (program 3)
--
-- Base unit support and cap of sections 2 to 5, by building nature:
--   new building      : base 0.10 $/kWh, sections 2-5 capped at 0.05
--   existing building : base 0.08 $/kWh, sections 2-5 capped at 0.06
-- (existing buildings start lower but can earn more through
-- recommissioning and envelope work).
--
-- Section 1 (TypeAppui 1) is never capped.  An item shows in the grid
-- of a nature only when its rate there is above 0, so:
--   item 1.2 (recommissioning) exists only for existing buildings;
--   group 5 (integrated design) exists only for new buildings.
-- HelpID: topic of the help file that explains the commitment.
-- =====================================================================

INSERT INTO tblNature (id_Nature, Nature_Desc, Nature_AppuikWh_KRAMT_Presc_Base, Nature_AppuikWh_KRAMT_Presc_Max) VALUES
    (1, 'Nouveau bâtiment',  0.10, 0.05),
    (2, 'Bâtiment existant', 0.08, 0.06);

INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES
    (1, '1', 'Mise en service et suivi de la performance',         1),
    (2, '2', 'Performance de l''enveloppe',                        2),
    (3, '3', 'Systèmes électromécaniques à haute efficacité',      2),
    (4, '4', 'Gestion de l''énergie',                              2),
    (5, '5', 'Démarche de conception intégrée',                    2);

INSERT INTO tblAppuiItem (ID, No, Description, GroupeAppuiID, AppuiNB, AppuiBE, HelpID) VALUES
    (101, '1.1', 'Mise en service améliorée des systèmes, réalisée par un agent indépendant',                      1, 0.010, 0.010, 10461),
    (102, '1.2', 'Remise au point des systèmes existants (recommissioning) avant la réalisation des mesures',   1, 0.000, 0.015, 10462),
    (103, '1.3', 'Plan de mesurage et de vérification des économies sur deux ans',                                1, 0.005, 0.005, 10463),
    (201, '2.1', 'Étanchéité à l''air vérifiée par un essai d''infiltrométrie',                                   2, 0.010, 0.010, 10464),
    (202, '2.2', 'Fenestration à haute performance (coefficient U d''au plus 1,4 W/m²·K)',                        2, 0.010, 0.015, 10465),
    (301, '3.1', 'Récupération de chaleur sur l''air évacué (efficacité d''au moins 70 %)',                      3, 0.015, 0.015, 10466),
    (302, '3.2', 'Thermopompe géothermique ou à haute efficacité pour le chauffage',                              3, 0.020, 0.020, 10467),
    (303, '3.3', 'Récupération de la chaleur des systèmes de réfrigération pour le chauffage',                   3, 0.015, 0.015, 10468),
    (401, '4.1', 'Système de gestion technique du bâtiment avec tableau de bord énergétique',                    4, 0.010, 0.010, 10469),
    (402, '4.2', 'Sous-comptage des principaux usages électriques',                                               4, 0.005, 0.005, 10470),
    (501, '5.1', 'Processus de conception intégrée documenté dès l''esquisse',                                    5, 0.010, 0.000, 10471),
    (502, '5.2', 'Simulation énergétique comparative des options à l''étape de l''esquisse',                     5, 0.005, 0.000, 10472);
