-- Program 2 with an admissibility mode the program does not know.
PRAGMA ignore_check_constraints = ON;
UPDATE tblProgrammeGx SET ProgrammeGx_ModeAdm = 3 WHERE ProgrammeGx_Code = 2;
