-- Program tag checked at start-up: every edition expects "Gx-Tav" / "1.0".
CREATE TABLE tblNordavel (
    id_Nordavel INTEGER PRIMARY KEY AUTOINCREMENT,
    Gx_PROG VARCHAR(50),
    Gx_Version VARCHAR(50)
);
INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Tav', '1.0');
