-- A measure whose category does not exist: the whole load fails.
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_modeCalcul) VALUES (199, 99, 'Perdue', 5);
