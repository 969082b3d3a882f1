-- Program 2 with an admissibility mode the program does not know.
UPDATE tblProgrammeGx SET ProgrammeGx_ModeAdm = 3 WHERE ProgrammeGx_Code = 2;
