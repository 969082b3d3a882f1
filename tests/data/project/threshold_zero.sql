-- Program 2 with no minimum of support.
UPDATE tblProgrammeGx SET ProgrammeGx_Seuil = 0 WHERE ProgrammeGx_Code = 2;
