-- =====================================================================
-- Consistency checks of the reference catalogue.
--
-- Run after the SQL files, on the same database:
--   cd data/sql && (cat $(ls *.sql | sort); cat ../check_catalogue.sql) \
--       | sqlcipher -bail :memory:
-- Every query returns rows ONLY when something is wrong; silence means
-- the catalogue is consistent.  Each row starts with the name of the
-- failed check.
-- =====================================================================

-- ---------------------------------------------------------------------
-- A. What the loader needs
-- ---------------------------------------------------------------------

-- Program tag read at start-up.
SELECT 'tag: first row must be Gx-Tav / 1.0', Gx_PROG, Gx_Version
FROM (SELECT * FROM tblNordavel ORDER BY id_Nordavel LIMIT 1)
WHERE upper(Gx_PROG) <> 'GX-TAV' OR Gx_Version <> '1.0'
UNION ALL
SELECT 'tag: table is empty', NULL, NULL WHERE NOT EXISTS (SELECT 1 FROM tblNordavel);

-- The three program codes, each with every program-level cross effect
-- (the last level of the lookup must always answer).
SELECT 'program missing', c.code
FROM (SELECT 1 AS code UNION ALL SELECT 2 UNION ALL SELECT 3) c
WHERE c.code NOT IN (SELECT ProgrammeGx_Code FROM tblProgrammeGx);

SELECT 'program: cross effect not set at program level', ProgrammeGx_Code
FROM tblProgrammeGx
WHERE ProgDef_EffetX_TAE_Elec_Reg IS NULL OR ProgDef_EffetX_TAE_Elec_Prod IS NULL
   OR ProgDef_EffetX_TAE_Elec_RefriMT IS NULL OR ProgDef_EffetX_TAE_Elec_RefriBT IS NULL
   OR ProgDef_EffetX_NonTAE_Elec_Reg IS NULL OR ProgDef_EffetX_NonTAE_Elec_Prod IS NULL
   OR ProgDef_EffetX_NonTAE_Elec_RefriMT IS NULL OR ProgDef_EffetX_NonTAE_Elec_RefriBT IS NULL
   OR ProgDef_EffetX_NonTAE_Comb_Reg IS NULL OR ProgDef_EffetX_NonTAE_Comb_Prod IS NULL
   OR ProgDef_EffetX_NonTAE_Comb_RefriMT IS NULL OR ProgDef_EffetX_NonTAE_Comb_RefriBT IS NULL;

-- Aliases must point to an existing use that is not itself an alias;
-- the reserved identifier 24 must exist.
SELECT 'vocation: alias target missing or itself an alias', a.id_vocation, a.vocation_RealVoc_id
FROM tblVocation a LEFT JOIN tblVocation t ON t.id_vocation = a.vocation_RealVoc_id
WHERE a.vocation_RealVoc_id > 0 AND (t.id_vocation IS NULL OR t.vocation_RealVoc_id > 0);

SELECT 'vocation: reserved identifier 24 missing' WHERE NOT EXISTS (SELECT 1 FROM tblVocation WHERE id_vocation = 24);

SELECT 'vocation: interior hours out of 1..8760', id_vocation, vocation_HorEcl_Int
FROM tblVocation WHERE vocation_HorEcl_Int NOT BETWEEN 1 AND 8760;

-- Grid base and cap for both natures.
SELECT 'nature row missing', n.id
FROM (SELECT 1 AS id UNION ALL SELECT 2) n
WHERE n.id NOT IN (SELECT id_Nature FROM tblNature);

-- Category tree.
SELECT 'category: parent missing', id_categorie, Categorie_parent_id
FROM tblCategorieMesure
WHERE Categorie_parent_id > 0 AND Categorie_parent_id NOT IN (SELECT id_categorie FROM tblCategorieMesure);

SELECT 'measure: category missing', id_mesure, mesure_categorieid
FROM tblMesure WHERE mesure_categorieid NOT IN (SELECT id_categorie FROM tblCategorieMesure);

-- Support classes: every positive ID exists; every measure is offered
-- somewhere.
SELECT 'measure: support class missing', id_mesure, cls
FROM (SELECT id_mesure, Mesure_TypeAppui_SI_Presc_NB AS cls FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_TypeAppui_SI_Presc_BE FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_TypeAppui_KT_Presc_NB FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_TypeAppui_KT_Presc_BE FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_TypeAppui_KT_SurM_NB FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_TypeAppui_KT_SurM_BE FROM tblMesure)
WHERE cls > 0 AND cls NOT IN (SELECT ID_ClasseAppui FROM tblClasseAppui);

SELECT 'measure: offered nowhere', id_mesure
FROM tblMesure
WHERE max(Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE,
          Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_Presc_BE,
          Mesure_TypeAppui_KT_SurM_NB, Mesure_TypeAppui_KT_SurM_BE) <= 0;

-- Choice lists: the code after the first "_" must name a list that has
-- options (the prefix is read without regard to case, the code is not).
SELECT 'measure: choice list missing or empty', m.id_mesure, m.Mesure_TypeSaisie
FROM tblMesure m
WHERE upper(substr(m.Mesure_TypeSaisie, 1, instr(m.Mesure_TypeSaisie || '_', '_') - 1)) = 'LST'
  AND NOT EXISTS (SELECT 1 FROM tblMesure_Choix c JOIN tblListChoix l ON c.MesureChoix_ListID = l.IDListChoix
                  WHERE l.ListChoix_Code = substr(m.Mesure_TypeSaisie, instr(m.Mesure_TypeSaisie, '_') + 1));

SELECT 'choice list: used by no measure', ListChoix_Code
FROM tblListChoix l
WHERE NOT EXISTS (SELECT 1 FROM tblMesure m
                  WHERE upper(substr(m.Mesure_TypeSaisie, 1, instr(m.Mesure_TypeSaisie || '_', '_') - 1)) = 'LST'
                    AND substr(m.Mesure_TypeSaisie, instr(m.Mesure_TypeSaisie, '_') + 1) = l.ListChoix_Code);

-- Validation rules named by the measures exist, at the right scope.
SELECT 'measure: unknown rule number', id_mesure, no, scope
FROM (SELECT id_mesure, Mesure_ValidationUniqueID AS no, 'measure' AS scope FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_ValidationGroupeID, 'category' FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_ValidationBatimentID, 'building' FROM tblMesure
      UNION ALL SELECT id_mesure, Mesure_ValidationProjetID, 'project' FROM tblMesure)
WHERE no <> 0 AND no NOT IN (SELECT Validation_no FROM tblValidation);

SELECT 'measure: sum rule expected (building scope, code 1-3)', m.id_mesure, v.Validation_no
FROM tblMesure m JOIN tblValidation v
  ON v.Validation_no IN (m.Mesure_ValidationUniqueID, m.Mesure_ValidationGroupeID)
WHERE v.Validation_Portee <> 1 OR v.Validation_Code NOT IN (1, 2, 3);

SELECT 'measure: project rule expected (scope 2)', m.id_mesure, v.Validation_no
FROM tblMesure m JOIN tblValidation v ON v.Validation_no = m.Mesure_ValidationProjetID
WHERE v.Validation_Portee <> 2;

-- Building-scope codes the engine supports; code 3 needs a limit.
SELECT 'rule: unsupported code at building scope', Validation_no, Validation_Code
FROM tblValidation WHERE Validation_Portee = 1 AND Validation_Code NOT IN (1, 2, 3, 6, 7);

SELECT 'rule: code 3 without a positive limit', Validation_no
FROM tblValidation WHERE Validation_Portee = 1 AND Validation_Code = 3 AND NOT (Validation_Param > 0);

-- Sum rules add up the entered value: they make sense only on measures
-- that have one (code 1 on percentages, code 2 on areas).
SELECT 'rule: code 1 on a measure that is not a percentage', m.id_mesure
FROM tblMesure m JOIN tblValidation v ON v.Validation_no IN (m.Mesure_ValidationUniqueID, m.Mesure_ValidationGroupeID)
WHERE v.Validation_Code = 1 AND upper(ifnull(m.Mesure_TypeSaisie, '')) <> 'PCT'
UNION ALL
SELECT 'rule: code 2 on a measure that is not an area', m.id_mesure
FROM tblMesure m JOIN tblValidation v ON v.Validation_no IN (m.Mesure_ValidationUniqueID, m.Mesure_ValidationGroupeID)
WHERE v.Validation_Code = 2 AND upper(ifnull(m.Mesure_TypeSaisie, '')) <> 'SUP';

-- ---------------------------------------------------------------------
-- B. What the calculation needs
-- ---------------------------------------------------------------------

-- Modes 3 and 4 take the measure's own hours (schedule type 5).
SELECT 'mode 3/4: schedule type must be 5 with positive hours', id_mesure
FROM tblMesure
WHERE mesure_modeCalcul IN (3, 4) AND (mesure_TypeHoraire <> 5 OR mesure_horaire <= 0);

-- Schedule type 5 always needs hours; lighting modes need a schedule.
SELECT 'schedule type 5 without hours', id_mesure FROM tblMesure
WHERE mesure_TypeHoraire = 5 AND mesure_horaire <= 0
UNION ALL
SELECT 'lighting mode without schedule type 1, 2, 4 or 5', id_mesure FROM tblMesure
WHERE mesure_modeCalcul IN (5, 6, 7) AND mesure_TypeHoraire NOT IN (1, 2, 4, 5);

-- Input type consistent with the mode.
SELECT 'mode and input type do not match', id_mesure, mesure_modeCalcul, Mesure_TypeSaisie
FROM (SELECT id_mesure, mesure_modeCalcul, Mesure_TypeSaisie,
             upper(substr(ifnull(Mesure_TypeSaisie, ''), 1, instr(ifnull(Mesure_TypeSaisie, '') || '_', '_') - 1)) AS k
      FROM tblMesure)
WHERE NOT (   (mesure_modeCalcul = 1  AND k = 'SUP')
           OR (mesure_modeCalcul = 2  AND k = 'PCT')
           OR (mesure_modeCalcul IN (3, 4, 6) AND k = 'LST')
           OR (mesure_modeCalcul = 5  AND k = 'PUISS')
           OR (mesure_modeCalcul = 7  AND k IN ('SUP', 'LONG'))
           OR (mesure_modeCalcul = 8  AND k = 'VIRAM')
           OR (mesure_modeCalcul = 9  AND k = 'AUTRE')
           OR (mesure_modeCalcul = 10 AND k IN ('SUP', 'LONG', 'REFALIMTR'))
           OR (mesure_modeCalcul = 11 AND k NOT IN ('SUP', 'PCT', 'REFALIMTR', 'LONG', 'PUISS', 'LST', 'VIRAM', 'AUTRE'))
           OR (mesure_modeCalcul = 12 AND k = 'PCT'));

-- Modes 5 and 7 need a factor for every nature in which they are offered.
SELECT 'mode 5/7: factor F missing for an offered nature', id_mesure
FROM tblMesure
WHERE mesure_modeCalcul IN (5, 7)
  AND (   (mesure_CalculParam1NB <= 0 AND max(Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_KT_Presc_NB, Mesure_TypeAppui_KT_SurM_NB) > 0)
       OR (mesure_CalculParam1BE <= 0 AND max(Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_KT_Presc_BE, Mesure_TypeAppui_KT_SurM_BE) > 0));

-- Units of the lists: mode 6 in W with a positive difference; modes 3
-- and 4 in kW (a value above 5 kW per unit is surely a W figure).
SELECT 'mode 6 list: Param1 must exceed Param2 (W)', m.id_mesure, c.id_mesureChoix
FROM tblMesure m
JOIN tblListChoix l ON l.ListChoix_Code = substr(m.Mesure_TypeSaisie, instr(m.Mesure_TypeSaisie, '_') + 1)
JOIN tblMesure_Choix c ON c.MesureChoix_ListID = l.IDListChoix
WHERE m.mesure_modeCalcul = 6 AND NOT (c.MesureChoix_ParamVal1 > c.MesureChoix_ParamVal2 AND c.MesureChoix_ParamVal2 > 0)
UNION ALL
SELECT 'mode 3/4 list: Param1 must be kW', m.id_mesure, c.id_mesureChoix
FROM tblMesure m
JOIN tblListChoix l ON l.ListChoix_Code = substr(m.Mesure_TypeSaisie, instr(m.Mesure_TypeSaisie, '_') + 1)
JOIN tblMesure_Choix c ON c.MesureChoix_ListID = l.IDListChoix
WHERE m.mesure_modeCalcul IN (3, 4) AND NOT (c.MesureChoix_ParamVal1 > 0 AND c.MesureChoix_ParamVal1 < 5);

-- A control option needs at least one control mode with a gain of that kind.
SELECT 'control option without any control mode of that kind', id_mesure, Mesure_OptRegulationMode
FROM tblMesure m
WHERE (Mesure_OptRegulationMode = 1 AND NOT EXISTS (SELECT 1 FROM tblGainControle WHERE GainControle_PctExt IS NOT NULL))
   OR (Mesure_OptRegulationMode = 2 AND NOT EXISTS (SELECT 1 FROM tblGainControle WHERE GainControle_PctInt IS NOT NULL))
   OR (Mesure_OptRegulationMode = 3 AND NOT EXISTS (SELECT 1 FROM tblGainControle WHERE GainControle_PctComptoir IS NOT NULL));

-- Modes 1, 2 and 10 to 12 need coefficient rows.
SELECT 'coefficients missing', id_mesure, mesure_modeCalcul
FROM tblMesure m
WHERE (mesure_modeCalcul = 1 AND NOT EXISTS (SELECT 1 FROM tblInfoEnvTherm t WHERE t.MesureID = m.id_mesure))
   OR (mesure_modeCalcul = 2 AND NOT EXISTS (SELECT 1 FROM tblInfoCVCA t WHERE t.MesureID = m.id_mesure))
   OR (mesure_modeCalcul IN (10, 11, 12) AND NOT EXISTS (SELECT 1 FROM tblInfoRefrigeration t WHERE t.MesureID = m.id_mesure));

-- Coefficient rows of a measure must belong to a measure of the matching mode.
SELECT 'coefficient row for a measure of another mode', 'tblInfoEnvTherm', t.ID, t.MesureID
FROM tblInfoEnvTherm t LEFT JOIN tblMesure m ON m.id_mesure = t.MesureID WHERE ifnull(m.mesure_modeCalcul, 0) <> 1
UNION ALL
SELECT 'coefficient row for a measure of another mode', 'tblInfoCVCA', t.id, t.MesureID
FROM tblInfoCVCA t LEFT JOIN tblMesure m ON m.id_mesure = t.MesureID WHERE ifnull(m.mesure_modeCalcul, 0) <> 2
UNION ALL
SELECT 'coefficient row for a measure of another mode', 'tblInfoRefrigeration', t.ID, t.MesureID
FROM tblInfoRefrigeration t LEFT JOIN tblMesure m ON m.id_mesure = t.MesureID WHERE ifnull(m.mesure_modeCalcul, 0) NOT IN (10, 11, 12);

-- Two rows that can both match one building with the same SuperficieMax
-- leave the choice to the database's row order: forbidden.
SELECT 'coefficient rows overlap', 'tblInfoEnvTherm', a.ID, b.ID
FROM tblInfoEnvTherm a JOIN tblInfoEnvTherm b ON a.MesureID = b.MesureID AND a.ID < b.ID AND a.SuperficieMax = b.SuperficieMax
WHERE (ifnull(a.NatureID, 0) = 0 OR ifnull(b.NatureID, 0) = 0 OR a.NatureID = b.NatureID)
  AND (ifnull(a.SourceID, 0) = 0 OR ifnull(b.SourceID, 0) = 0 OR a.SourceID = b.SourceID)
  AND (ifnull(a.VocationID, 0) = 0 OR ifnull(b.VocationID, 0) = 0 OR a.VocationID = b.VocationID)
UNION ALL
SELECT 'coefficient rows overlap', 'tblInfoCVCA', a.id, b.id
FROM tblInfoCVCA a JOIN tblInfoCVCA b ON a.MesureID = b.MesureID AND a.id < b.id AND a.SuperficieMax = b.SuperficieMax
WHERE (ifnull(a.NatureID, 0) = 0 OR ifnull(b.NatureID, 0) = 0 OR a.NatureID = b.NatureID)
  AND (ifnull(a.SourceID, 0) = 0 OR ifnull(b.SourceID, 0) = 0 OR a.SourceID = b.SourceID)
  AND (ifnull(a.VocationID, 0) = 0 OR ifnull(b.VocationID, 0) = 0 OR a.VocationID = b.VocationID)
UNION ALL
SELECT 'coefficient rows overlap', 'tblInfoRefrigeration', a.ID, b.ID
FROM tblInfoRefrigeration a JOIN tblInfoRefrigeration b ON a.MesureID = b.MesureID AND a.ID < b.ID AND a.SuperficieMax = b.SuperficieMax
WHERE (ifnull(a.NatureID, 0) = 0 OR ifnull(b.NatureID, 0) = 0 OR a.NatureID = b.NatureID)
  AND (ifnull(a.SourceID, 0) = 0 OR ifnull(b.SourceID, 0) = 0 OR a.SourceID = b.SourceID)
  AND (ifnull(a.VocationID, 0) = 0 OR ifnull(b.VocationID, 0) = 0 OR a.VocationID = b.VocationID);

-- A program-1 building has no use (calculation use 0): a measure offered
-- in the industrial program must have rows that match any use.
SELECT 'industrial program: no coefficient row for a building without use', m.id_mesure
FROM tblMesure m
WHERE max(m.Mesure_TypeAppui_SI_Presc_NB, m.Mesure_TypeAppui_SI_Presc_BE) > 0
  AND (   (m.mesure_modeCalcul = 1 AND NOT EXISTS (SELECT 1 FROM tblInfoEnvTherm t WHERE t.MesureID = m.id_mesure AND ifnull(t.VocationID, 0) = 0))
       OR (m.mesure_modeCalcul = 2 AND NOT EXISTS (SELECT 1 FROM tblInfoCVCA t WHERE t.MesureID = m.id_mesure AND ifnull(t.VocationID, 0) = 0))
       OR (m.mesure_modeCalcul IN (10, 11, 12) AND NOT EXISTS (SELECT 1 FROM tblInfoRefrigeration t WHERE t.MesureID = m.id_mesure AND ifnull(t.VocationID, 0) = 0)));

-- The custom part serves buildings of 10 000 m² and more: a mode-2 or
-- mode 10-12 measure offered there needs a bracket above 10 000 m².
SELECT 'custom part: no coefficient bracket above 10 000 m²', m.id_mesure
FROM tblMesure m
WHERE max(m.Mesure_TypeAppui_KT_SurM_NB, m.Mesure_TypeAppui_KT_SurM_BE) > 0
  AND (   (m.mesure_modeCalcul = 2 AND NOT EXISTS (SELECT 1 FROM tblInfoCVCA t WHERE t.MesureID = m.id_mesure AND t.SuperficieMax > 10000))
       OR (m.mesure_modeCalcul IN (10, 11, 12) AND NOT EXISTS (SELECT 1 FROM tblInfoRefrigeration t WHERE t.MesureID = m.id_mesure AND t.SuperficieMax > 10000)));

-- ---------------------------------------------------------------------
-- C. What the demonstration must show
-- ---------------------------------------------------------------------

SELECT 'calculation mode never used', k.mode
FROM (WITH RECURSIVE r(mode) AS (SELECT 1 UNION ALL SELECT mode + 1 FROM r WHERE mode < 12) SELECT mode FROM r) k
WHERE k.mode NOT IN (SELECT mesure_modeCalcul FROM tblMesure);

SELECT 'input type never used', k.code
FROM (SELECT 'SUP' AS code UNION ALL SELECT 'PCT' UNION ALL SELECT 'REFALIMTR' UNION ALL SELECT 'LONG'
      UNION ALL SELECT 'PUISS' UNION ALL SELECT 'LST' UNION ALL SELECT 'VIRAM' UNION ALL SELECT 'AUTRE'
      UNION ALL SELECT '(NULL)' UNION ALL SELECT '(unknown code)') k
WHERE k.code NOT IN (
    SELECT CASE
             WHEN Mesure_TypeSaisie IS NULL THEN '(NULL)'
             WHEN upper(substr(Mesure_TypeSaisie, 1, instr(Mesure_TypeSaisie || '_', '_') - 1))
                  IN ('SUP', 'PCT', 'REFALIMTR', 'LONG', 'PUISS', 'LST', 'VIRAM', 'AUTRE')
               THEN upper(substr(Mesure_TypeSaisie, 1, instr(Mesure_TypeSaisie || '_', '_') - 1))
             ELSE '(unknown code)'
           END
    FROM tblMesure);

SELECT 'schedule type never used', k.t
FROM (SELECT 1 AS t UNION ALL SELECT 2 UNION ALL SELECT 4 UNION ALL SELECT 5) k
WHERE k.t NOT IN (SELECT mesure_TypeHoraire FROM tblMesure);

SELECT 'control option never used', k.o
FROM (SELECT 0 AS o UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) k
WHERE k.o NOT IN (SELECT Mesure_OptRegulationMode FROM tblMesure);

SELECT 'option flag never set', f.flag
FROM (SELECT 'quantity' AS flag, sum(Mesure_AvecQte) AS n FROM tblMesure
      UNION ALL SELECT 'model description', sum(Mesure_OptDescModele) FROM tblMesure
      UNION ALL SELECT 'DLC Premium', sum(Mesure_OptEffLuminaire) FROM tblMesure
      UNION ALL SELECT 'space type', sum(Mesure_OptTypeEspace) FROM tblMesure
      UNION ALL SELECT 'hours override', sum(Mesure_OptOverride_Horaire) FROM tblMesure) f
WHERE f.n = 0;

SELECT 'entry cap: need positive and negative values'
WHERE NOT EXISTS (SELECT 1 FROM tblMesure WHERE Mesure_SaisieMax > 0)
   OR NOT EXISTS (SELECT 1 FROM tblMesure WHERE Mesure_SaisieMax < 0);

SELECT 'measure 500001 (Viram, new building, custom part) missing or wrong'
WHERE NOT EXISTS (SELECT 1 FROM tblMesure
                  WHERE id_mesure = 500001 AND upper(Mesure_TypeSaisie) = 'VIRAM'
                    AND mesure_modeCalcul IN (8, 9) AND Mesure_TypeAppui_KT_SurM_NB > 0);

SELECT 'validation: building-scope code never used', k.code
FROM (SELECT 1 AS code UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 6 UNION ALL SELECT 7) k
WHERE k.code NOT IN (SELECT Validation_Code FROM tblValidation WHERE Validation_Portee = 1);

SELECT 'validation: fewer than two project-scope rules'
WHERE (SELECT count(*) FROM tblValidation WHERE Validation_Portee = 2) < 2;

SELECT 'validation: no two rules share a description'
WHERE NOT EXISTS (SELECT Validation_Desc FROM tblValidation GROUP BY lower(Validation_Desc) HAVING count(*) > 1);

SELECT 'choice list: none is shared by two measures'
WHERE NOT EXISTS (SELECT 1 FROM tblMesure
                  WHERE upper(substr(Mesure_TypeSaisie, 1, 4)) = 'LST_'
                  GROUP BY substr(Mesure_TypeSaisie, 5) HAVING count(*) > 1);

SELECT 'category level skipped by the wizard (single sub-category, no measure) missing'
WHERE NOT EXISTS (
    SELECT 1 FROM tblCategorieMesure c
    WHERE (SELECT count(*) FROM tblCategorieMesure s WHERE s.Categorie_parent_id = c.id_categorie) = 1
      AND NOT EXISTS (SELECT 1 FROM tblMesure m WHERE m.mesure_categorieid = c.id_categorie));

SELECT 'grid: each nature needs groups of both sections', n.id, t.typ
FROM (SELECT 1 AS id, 'AppuiNB' AS col UNION ALL SELECT 2, 'AppuiBE') n,
     (SELECT 1 AS typ UNION ALL SELECT 2) t
WHERE NOT EXISTS (SELECT 1 FROM tblAppuiGroupe g JOIN tblAppuiItem i ON g.ID = i.GroupeAppuiID
                  WHERE g.TypeAppui = t.typ AND CASE n.id WHEN 1 THEN i.AppuiNB ELSE i.AppuiBE END > 0);
