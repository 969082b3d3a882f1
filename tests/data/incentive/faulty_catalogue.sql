-- The bundled catalogue with two faults step 3 must survive: program 1 has an admissibility mode
-- the program does not know, and a building rule has a code the engine cannot check.
PRAGMA ignore_check_constraints = ON;
UPDATE tblProgrammeGx SET ProgrammeGx_ModeAdm = 3 WHERE ProgrammeGx_Code = 1;
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution,
                           Validation_Code, Validation_Param, Validation_Level, Validation_Portee) VALUES
    (99, 99, 'Règle inconnue', '', '', 4, NULL, 1, 1);
