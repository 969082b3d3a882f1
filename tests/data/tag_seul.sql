-- A reference database of this program with nothing but its tag: it opens, and its catalogue cannot
-- be read.
CREATE TABLE tblNordavel (
    id_Nordavel INTEGER PRIMARY KEY AUTOINCREMENT,
    Gx_PROG VARCHAR(50),
    Gx_Version VARCHAR(50)
);
INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Tav', '1.0');
