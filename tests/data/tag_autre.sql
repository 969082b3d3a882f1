-- A reference database of another program: the tag check must refuse it.
CREATE TABLE tblNordavel (
    id_Nordavel INTEGER PRIMARY KEY AUTOINCREMENT,
    Gx_PROG VARCHAR(50),
    Gx_Version VARCHAR(50)
);
INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Mel', '1.0');
