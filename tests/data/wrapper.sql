CREATE TABLE Sample (id INTEGER PRIMARY KEY, Name TEXT, Amount REAL, Counter INTEGER, Flag BIT);
INSERT INTO Sample (id, Name, Amount, Counter, Flag) VALUES (1, 'Entrepôt', 12.5, 7, 1);
INSERT INTO Sample (id, Name, Amount, Counter, Flag) VALUES (2, NULL, NULL, NULL, NULL);
