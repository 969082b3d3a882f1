-- =====================================================================
-- 050 : measure categories
--
-- Identifiers follow the tree: root R (1..6), second level R*10+k,
-- third level R*100+k.  Categorie_Ordre gives the order shown to the
-- user among siblings (roots: lighting first, energy figures last).
-- Measure identifiers use the root too: R*100000 + sequence (see 080).
--
-- "Signalisation" (13) holds a single sub-category and no measure of
-- its own: the add-measure wizard skips that level on the way down and
-- on the way back up.
-- =====================================================================

-- Roots
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre) VALUES
    (1, 'Éclairage',                                         NULL, 1),
    (2, 'Régulation de l''éclairage',                        NULL, 2),
    (3, 'Réfrigération',                                     NULL, 3),
    (4, 'Chauffage, ventilation et conditionnement d''air',  NULL, 4),
    (6, 'Enveloppe du bâtiment',                             NULL, 5),
    (5, 'Mesures saisies en énergie',                        NULL, 6);

-- Second level
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre) VALUES
    (11, 'Éclairage intérieur',                               1, 1),
    (12, 'Éclairage extérieur',                               1, 2),
    (13, 'Signalisation',                                     1, 3),
    (21, 'Régulation de l''éclairage intérieur',              2, 1),
    (22, 'Régulation de l''éclairage extérieur',              2, 2),
    (31, 'Comptoirs réfrigérés et distributrices',            3, 1),
    (32, 'Chambres froides et entrepôts frigorifiques',       3, 2),
    (33, 'Systèmes de réfrigération centraux et industriels', 3, 3),
    (41, 'Ventilation',                                       4, 1),
    (42, 'Chauffage et climatisation',                        4, 2),
    (61, 'Isolation et étanchéité',                           6, 1),
    (62, 'Fenestration et portes',                            6, 2),
    (51, 'Simulation énergétique (Viram)',                    5, 1),
    (52, 'Autres mesures (économies saisies)',                5, 2);

-- Third level
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_Ordre) VALUES
    (111, 'Luminaires à DEL de grande hauteur (entrepôts et usines)',          11, 1),
    (112, 'Luminaires à DEL de basse hauteur',                                 11, 2),
    (113, 'Luminaires et lampes à DEL (bureaux, commerces, institutions)',     11, 3),
    (114, 'Espaces réfrigérés et comptoirs réfrigérés',                        11, 4),
    (115, 'Zones de production',                                               11, 5),
    (116, 'Conception efficace de l''éclairage (densité de puissance)',        11, 6),
    (121, 'Stationnements, cours et aires de circulation',                     12, 1),
    (122, 'Enseignes lumineuses et affiches',                                  12, 2),
    (131, 'Enseignes de sortie',                                               13, 1);
