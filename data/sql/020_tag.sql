-- =====================================================================
-- 020 : program tag
-- The program refuses to start unless the first row reads "Gx-Tav" /
-- "1.0" (compared without regard to case).  The tag is shared by the
-- three editions (TAV, MEL, ORN): do not put the edition name here.
-- =====================================================================

INSERT INTO tblNordavel (id_Nordavel, Gx_PROG, Gx_Version)
VALUES (1, 'Gx-Tav', '1.0');
