-- =====================================================================
-- 110 : validation rules
--
-- Measures name a rule by its number (Validation_no) in their columns
-- Mesure_ValidationUniqueID (sum per catalogue measure) and
-- Mesure_ValidationGroupeID (sum per category); see 080_mesures.sql.
-- Rule numbers differ from the row identifiers on purpose: building
-- results are keyed by number, project results by identifier.
--
-- Building scope (Validation_Portee 1), checked on every building:
--   no 11  code 1  sum of percentages of one measure <= 100       error
--   no 12  code 2  sum of areas of one measure <= building area   error
--   no 13  code 2  sum of areas of the category <= building area  error
--                  (same description as no 12: the two results are
--                   merged into one line for the applicant)
--   no 14  code 3  sum of counter lengths of one measure <= 500 ft message
--   no 15  code 3  sum of capacities of one measure <= 400 TR      message
--   no 16  code 6  the building has at least one measure           error
--   no 17  code 7  a new building of the custom part carries the
--                  Viram simulation (measure 500001)               error
-- Project scope (Validation_Portee 2): fires as soon as one measure of
-- the project refers to it (code not used, left 0):
--   no 20, 21     prevalidation required (shared description)      error
--   no 22         window data sheets required                      message
-- =====================================================================

INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution,
                           Validation_Code, Validation_Param, Validation_Level, Validation_Portee) VALUES
    (1, 11,
     'Pourcentage du bâtiment supérieur à 100 %',
     'La somme des pourcentages du bâtiment saisis pour une même mesure dépasse 100 %.',
     'Corrigez les pourcentages saisis : une même mesure ne peut pas s''appliquer à plus de 100 % du bâtiment. Regroupez les saisies de la mesure ou réduisez les pourcentages.',
     1, NULL, 1, 1),
    (2, 12,
     'Superficie saisie supérieure à la superficie du bâtiment',
     'La superficie totale saisie pour cette mesure dépasse la superficie du bâtiment.',
     'Vérifiez les superficies saisies : leur total ne peut pas dépasser la superficie totale du bâtiment inscrite à l''étape 1.',
     2, NULL, 1, 1),
    (3, 13,
     'Superficie saisie supérieure à la superficie du bâtiment',
     'La superficie totale saisie pour les mesures de conception efficace de l''éclairage dépasse la superficie du bâtiment.',
     'Une même surface de plancher ne peut être comptée qu''une fois dans les mesures de densité de puissance d''éclairage. Réduisez les superficies saisies pour qu''elles ne se chevauchent pas.',
     2, NULL, 1, 1),
    (4, 14,
     'Longueur de comptoirs réfrigérés élevée',
     'La longueur totale de comptoirs saisie pour cette mesure dépasse 500 pieds.',
     'Vérifiez que la longueur est saisie en pieds linéaires de comptoir. Si elle est exacte, joignez à la demande le plan d''aménagement des comptoirs.',
     3, 500, 2, 1),
    (5, 15,
     'Capacité frigorifique élevée',
     'La capacité totale saisie pour cette mesure dépasse 400 tonnes de réfrigération (TR).',
     'Vérifiez que la capacité est saisie en tonnes de réfrigération (1 TR = 3,517 kW). Si elle est exacte, joignez à la demande la fiche technique des compresseurs.',
     3, 400, 2, 1),
    (6, 16,
     'Aucune mesure saisie pour ce bâtiment',
     'Le bâtiment ne comporte aucune mesure d''efficacité énergétique.',
     'Ajoutez au moins une mesure à ce bâtiment à l''étape 2, ou retirez le bâtiment du projet.',
     6, NULL, 1, 1),
    (7, 17,
     'Simulation énergétique Viram requise pour un bâtiment neuf',
     'Un bâtiment neuf du volet Sur mesure doit comporter la simulation énergétique du bâtiment établie avec Viram.',
     'Ajoutez à ce bâtiment la mesure « Simulation énergétique d''un bâtiment neuf (Viram) » à l''étape 2 et saisissez les économies établies avec Viram.',
     7, NULL, 1, 1),
    (8, 20,
     'Prévalidation du projet requise',
     'Le projet comporte une mesure dont les économies sont établies et saisies par le demandeur.',
     'Transmettez au programme le calcul détaillé des économies (hypothèses, relevés, mesurages et fiches techniques) et obtenez sa prévalidation avant de déposer la demande.',
     0, NULL, 1, 2),
    (9, 21,
     'Prévalidation du projet requise',
     'Le projet comporte une mesure de réfrigération ou d''éclairage industriel qui exige une analyse préalable.',
     'Communiquez avec votre conseiller du programme avant les travaux. Joignez le bilan de la charge frigorifique ou le relevé des luminaires existants et des conditions d''exploitation.',
     0, NULL, 1, 2),
    (10, 22,
     'Fiches techniques des fenêtres à fournir',
     'Le projet comporte le remplacement de fenêtres.',
     'Joignez à la demande les fiches techniques certifiées des fenêtres installées, indiquant le coefficient de transmission thermique (U) de l''ensemble.',
     0, NULL, 2, 2);
