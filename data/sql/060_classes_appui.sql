-- =====================================================================
-- 060 : support classes ($ per admissible kWh)
--
-- The program shows a class as its code and its rate in whole cents,
-- rounded half to even: C1 at 0.125 $/kWh reads "C1(12¢)", C3 at
-- 0.075 reads "C3(8¢)", C7 at 0.375 reads "C7(38¢)", C8 at 0.025
-- reads "C8(2¢)".
--
--   C1  controls (lighting control, DLC Premium luminaires)
--   C2  lighting retrofits in the buildings program
--   C3  lighting in new buildings and plants (industrial program)
--   C4  lighting retrofits in the industrial program; refrigeration in
--       new buildings; measures entered as energy figures (program 1)
--   C5  refrigeration; HVAC in new buildings
--   C6  HVAC in existing buildings; building envelope
--   C7  industrial refrigeration optimisation (prevalidated)
--   C8  lighting of new buildings in the buildings program (the energy
--       code already asks for efficient lighting)
--   SM  custom part: every measure of program 3 carries this class; the
--       support actually paid is the building rate (base + bonification)
-- =====================================================================

INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES
    (1, 'C1', 0.125),
    (2, 'C2', 0.05),
    (3, 'C3', 0.075),
    (4, 'C4', 0.10),
    (5, 'C5', 0.15),
    (6, 'C6', 0.20),
    (7, 'C7', 0.375),
    (8, 'C8', 0.025),
    (9, 'SM', 0.10);
