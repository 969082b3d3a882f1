-- =====================================================================
-- 120 : coefficient tables (envelope, HVAC, refrigeration)
--
-- These rows are queried each time a measure of mode 1, 2 or 10 to 12
-- is offered or computed.  The program keeps the row whose
-- SuperficieMax is the smallest one at least equal to the area given,
-- among the rows of the measure whose NatureID, SourceID and VocationID
-- match the building or are NULL / 0.  For a given measure the rows
-- never overlap (same selectors and same SuperficieMax), so exactly one
-- row answers.
--
-- Calc_EcoGx_* give the electric savings, Calc_EcoAdm_* the admissible
-- savings of the measure (kWh/year).
-- =====================================================================

-- ---------------------------------------------------------------------
-- tblInfoEnvTherm : building envelope (mode 1)
--   Looked up with the ENTERED element area S; E = m S + b, kWh/year.
--   Brackets of element area: 1 000, 10 000 and 100 000 m² (economies of scale
--   on large jobs: slope decreasing, intercept keeping E continuous).
--   All-electric rows: heat saved = electricity saved (cold climate, about
--   4 500 degree-days).  Existing: U of the old assembly to the improved one;
--   new: code minimum to the improved assembly; admissible = 75 % in new
--   buildings.  Combustible rows (any nature, use 0 = any): only the
--   electric side effects (fans, cooling) count, a few kWh/m².
--   Use (VocationID) is NULL on the all-electric rows: any use, and also
--   the industrial program whose buildings have none.
-- ---------------------------------------------------------------------
INSERT INTO tblInfoEnvTherm (ID, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
    Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b) VALUES
    -- ID, measure, nature, source, use, area max, Gx m, Gx b, Adm m, Adm b
    -- 600001 roof, existing, all-electric
    (   1, 600001,    2,    1, NULL,      1000,       30,          0,       30,          0),
    (   2, 600001,    2,    1, NULL,     10000,       27,       3000,       27,       3000),
    (   3, 600001,    2,    1, NULL,    100000,       24,      33000,       24,      33000),
    -- 600001 roof, new, all-electric
    (   4, 600001,    1,    1, NULL,      1000,        8,          0,        6,          0),
    (   5, 600001,    1,    1, NULL,     10000,        7,       1000,     5.25,        750),
    (   6, 600001,    1,    1, NULL,    100000,        6,      11000,      4.5,       8250),
    -- 600001 roof, combustible
    (   7, 600001, NULL,    2,    0,      1000,      1.5,          0,      1.5,          0),
    (   8, 600001, NULL,    2,    0,     10000,      1.3,        200,      1.3,        200),
    (   9, 600001, NULL,    2,    0,    100000,      1.2,       1200,      1.2,       1200),
    -- 600002 walls, existing, all-electric
    (  10, 600002,    2,    1, NULL,      1000,       25,          0,       25,          0),
    (  11, 600002,    2,    1, NULL,     10000,       22,       3000,       22,       3000),
    (  12, 600002,    2,    1, NULL,    100000,       20,      23000,       20,      23000),
    -- 600002 walls, new, all-electric
    (  13, 600002,    1,    1, NULL,      1000,        6,          0,      4.5,          0),
    (  14, 600002,    1,    1, NULL,     10000,        5,       1000,     3.75,        750),
    (  15, 600002,    1,    1, NULL,    100000,      4.5,       6000,    3.375,       4500),
    -- 600002 walls, combustible
    (  16, 600002, NULL,    2,    0,      1000,        1,          0,        1,          0),
    (  17, 600002, NULL,    2,    0,     10000,      0.9,        100,      0.9,        100),
    (  18, 600002, NULL,    2,    0,    100000,      0.8,       1100,      0.8,       1100),
    -- 600003 air sealing, existing, all-electric (per m² of floor)
    (  19, 600003,    2,    1, NULL,      1000,        8,          0,        8,          0),
    (  20, 600003,    2,    1, NULL,     10000,        7,       1000,        7,       1000),
    (  21, 600003,    2,    1, NULL,    100000,        6,      11000,        6,      11000),
    -- 600003 air sealing, existing, combustible
    (  22, 600003,    2,    2,    0,      1000,      0.5,          0,      0.5,          0),
    (  23, 600003,    2,    2,    0,     10000,     0.45,         50,     0.45,         50),
    (  24, 600003,    2,    2,    0,    100000,      0.4,        550,      0.4,        550),
    -- 600004 slab and foundations, existing, all-electric
    (  25, 600004,    2,    1, NULL,      1000,       12,          0,       12,          0),
    (  26, 600004,    2,    1, NULL,     10000,       10,       2000,       10,       2000),
    (  27, 600004,    2,    1, NULL,    100000,        9,      12000,        9,      12000),
    -- 600004 slab and foundations, new, all-electric
    (  28, 600004,    1,    1, NULL,      1000,        4,          0,        3,          0),
    (  29, 600004,    1,    1, NULL,     10000,      3.5,        500,    2.625,        375),
    (  30, 600004,    1,    1, NULL,    100000,        3,       5500,     2.25,       4125),
    -- 600004 slab and foundations, combustible
    (  31, 600004, NULL,    2,    0,      1000,      0.3,          0,      0.3,          0),
    (  32, 600004, NULL,    2,    0,     10000,     0.25,         50,     0.25,         50),
    (  33, 600004, NULL,    2,    0,    100000,      0.2,        550,      0.2,        550),
    -- 600005 windows, existing, all-electric (U 2.8 to 1.2 W/m²K)
    (  34, 600005,    2,    1, NULL,      1000,       90,          0,       90,          0),
    (  35, 600005,    2,    1, NULL,     10000,       80,      10000,       80,      10000),
    (  36, 600005,    2,    1, NULL,    100000,       70,     110000,       70,     110000),
    -- 600005 windows, new, all-electric (U 1.8 to 1.2 W/m²K)
    (  37, 600005,    1,    1, NULL,      1000,       25,          0,    18.75,          0),
    (  38, 600005,    1,    1, NULL,     10000,       22,       3000,     16.5,       2250),
    (  39, 600005,    1,    1, NULL,    100000,       20,      23000,       15,      17250),
    -- 600005 windows, combustible
    (  40, 600005, NULL,    2,    0,      1000,        3,          0,        3,          0),
    (  41, 600005, NULL,    2,    0,     10000,      2.7,        300,      2.7,        300),
    (  42, 600005, NULL,    2,    0,    100000,      2.5,       2300,      2.5,       2300),
    -- 600006 dock and garage doors, existing, all-electric (infiltration included)
    (  43, 600006,    2,    1, NULL,       200,       60,          0,       60,          0),
    (  44, 600006,    2,    1, NULL,    100000,       55,       1000,       55,       1000),
    -- 600006 dock and garage doors, new, all-electric
    (  45, 600006,    1,    1, NULL,       200,       20,          0,       15,          0),
    (  46, 600006,    1,    1, NULL,    100000,       18,        400,     13.5,        300),
    -- 600006 dock and garage doors, combustible
    (  47, 600006, NULL,    2,    0,       200,        2,          0,        2,          0),
    (  48, 600006, NULL,    2,    0,    100000,      1.8,         40,      1.8,         40);

-- ---------------------------------------------------------------------
-- tblInfoCVCA : heating, ventilation and air conditioning (mode 2)
--   Looked up with the BUILDING floor area A; E = (m A + b) x S/100 where S
--   is the % of the building served.  m in kWh per m² of building per year
--   for the whole building; brackets 2 000, 10 000 and 1 000 000 m².
--   A measure is offered only when a row covers the building area: 400005
--   stops at 10 000 m².  Rows missing for a source make the measure
--   unavailable there (400004, 400005, 400007: all-electric only).
--   NatureID 0 / NULL and SourceID 0 / NULL are wildcards.
-- ---------------------------------------------------------------------
INSERT INTO tblInfoCVCA (id, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
    Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b) VALUES
    -- id, measure, nature, source, use, area max, Gx m, Gx b, Adm m, Adm b
    -- 400001 variable-frequency drives, existing, any source
    (   1, 400001,    2, NULL, NULL,      2000,        7,          0,        7,          0),
    (   2, 400001,    2, NULL, NULL,     10000,        6,       2000,        6,       2000),
    (   3, 400001,    2, NULL, NULL,   1000000,        5,      12000,        5,      12000),
    -- 400001 variable-frequency drives, new, any source
    (   4, 400001,    1, NULL, NULL,      2000,        3,          0,     2.25,          0),
    (   5, 400001,    1, NULL, NULL,     10000,      2.5,       1000,    1.875,        750),
    (   6, 400001,    1, NULL, NULL,   1000000,        2,       6000,      1.5,       4500),
    -- 400002 exhaust-air heat recovery, all-electric
    (   7, 400002,    0,    1, NULL,      2000,       25,          0,       25,          0),
    (   8, 400002,    0,    1, NULL,     10000,       22,       6000,       22,       6000),
    (   9, 400002,    0,    1, NULL,   1000000,       20,      26000,       20,      26000),
    -- 400002 exhaust-air heat recovery, combustible (electric preheat only)
    (  10, 400002,    0,    2, NULL,      2000,      0.5,          0,      0.5,          0),
    (  11, 400002,    0,    2, NULL,     10000,      0.5,          0,      0.5,          0),
    (  12, 400002,    0,    2, NULL,   1000000,      0.5,          0,      0.5,          0),
    -- 400003 demand-controlled ventilation, all-electric
    (  13, 400003, NULL,    1, NULL,      2000,       10,          0,       10,          0),
    (  14, 400003, NULL,    1, NULL,     10000,        9,       2000,        9,       2000),
    (  15, 400003, NULL,    1, NULL,   1000000,        8,      12000,        8,      12000),
    -- 400003 demand-controlled ventilation, combustible (fan energy)
    (  16, 400003, NULL,    2, NULL,      2000,      1.5,          0,      1.5,          0),
    (  17, 400003, NULL,    2, NULL,     10000,      1.4,        200,      1.4,        200),
    (  18, 400003, NULL,    2, NULL,   1000000,      1.2,       2200,      1.2,       2200),
    -- 400004 destratification fans, all-electric
    (  19, 400004, NULL,    1, NULL,      2000,       12,          0,       12,          0),
    (  20, 400004, NULL,    1, NULL,     10000,       10,       4000,       10,       4000),
    (  21, 400004, NULL,    1, NULL,   1000000,        9,      14000,        9,      14000),
    -- 400005 rooftop heat pumps, existing, all-electric
    (  22, 400005,    2,    1, NULL,      2000,       15,          0,       15,          0),
    (  23, 400005,    2,    1, NULL,     10000,       13,       4000,       13,       4000),
    -- 400005 rooftop heat pumps, new, all-electric
    (  24, 400005,    1,    1, NULL,      2000,        6,          0,      4.5,          0),
    (  25, 400005,    1,    1, NULL,     10000,        5,       2000,     3.75,       1500),
    -- 400006 high-efficiency chiller, any nature and source
    (  26, 400006, NULL,    0,    0,      2000,        4,          0,        4,          0),
    (  27, 400006, NULL,    0,    0,     10000,      3.5,       1000,      3.5,       1000),
    (  28, 400006, NULL,    0,    0,   1000000,        3,       6000,        3,       6000),
    -- 400007 electronic thermostats, existing, all-electric
    (  29, 400007,    2,    1, NULL,      2000,        6,          0,        6,          0),
    (  30, 400007,    2,    1, NULL,     10000,        5,       2000,        5,       2000),
    (  31, 400007,    2,    1, NULL,   1000000,      4.5,       7000,      4.5,       7000);

-- ---------------------------------------------------------------------
-- tblInfoRefrigeration : refrigeration (modes 10 to 12)
--   Looked up with the BUILDING floor area A; E = m X + b with X = S (mode
--   10: ft of counter or TR), Q (mode 11: units) or S/100 x A (mode 12: m²).
--   Brackets 2 000, 10 000, 1 000 000 m²: small stores run self-contained
--   units (higher savings per unit), large ones central racks.  b = 0: the
--   savings are proportional to X.  Sources are wildcards (refrigeration is
--   electric in every building); retrofit measures have existing-building
--   rows only; 300011 has rows for the grocery use (3) only.
-- ---------------------------------------------------------------------
INSERT INTO tblInfoRefrigeration (ID, MesureID, NatureID, SourceID, VocationID, SuperficieMax,
    Calc_EcoGx_m, Calc_EcoGx_b, Calc_EcoAdm_m, Calc_EcoAdm_b) VALUES
    -- ID, measure, nature, source, use, area max, Gx m, Gx b, Adm m, Adm b
    -- 300001 doors on open medium-temperature cases, kWh per ft
    (   1, 300001,    2, NULL, NULL,      2000,      450,          0,      450,          0),
    (   2, 300001,    2, NULL, NULL,     10000,      420,          0,      420,          0),
    (   3, 300001,    2, NULL, NULL,   1000000,      400,          0,      400,          0),
    -- 300003 night covers, kWh per ft
    (   4, 300003,    2,    0,    0,      2000,      130,          0,      130,          0),
    (   5, 300003,    2,    0,    0,     10000,      120,          0,      120,          0),
    (   6, 300003,    2,    0,    0,   1000000,      110,          0,      110,          0),
    -- 300004 ECM fan motors, kWh per motor
    (   7, 300004, NULL, NULL, NULL,      2000,      300,          0,      300,          0),
    (   8, 300004, NULL, NULL, NULL,     10000,      280,          0,      280,          0),
    (   9, 300004, NULL, NULL, NULL,   1000000,      260,          0,      260,          0),
    -- 300006 evaporator fan speed control, kWh per evaporator
    (  10, 300006,    0,    0,    0,      2000,     2200,          0,     2200,          0),
    (  11, 300006,    0,    0,    0,     10000,     2000,          0,     2000,          0),
    (  12, 300006,    0,    0,    0,   1000000,     1800,          0,     1800,          0),
    -- 300007 high-speed doors, kWh per door
    (  13, 300007, NULL, NULL, NULL,      2000,     2500,          0,     2500,          0),
    (  14, 300007, NULL, NULL, NULL,     10000,     3000,          0,     3000,          0),
    (  15, 300007, NULL, NULL, NULL,   1000000,     3500,          0,     3500,          0),
    -- 300008 cold-store panel insulation, kWh per m² of building
    (  16, 300008, NULL, NULL, NULL,      2000,       12,          0,       12,          0),
    (  17, 300008, NULL, NULL, NULL,     10000,       10,          0,       10,          0),
    (  18, 300008, NULL, NULL, NULL,   1000000,        9,          0,        9,          0),
    -- 300009 floating head pressure, kWh per TR
    (  19, 300009, NULL, NULL, NULL,      2000,      650,          0,      650,          0),
    (  20, 300009, NULL, NULL, NULL,     10000,      600,          0,      600,          0),
    (  21, 300009, NULL, NULL, NULL,   1000000,      550,          0,      550,          0),
    -- 300010 mechanical subcooling or variable-speed compressors, kWh per TR
    (  22, 300010, NULL, NULL, NULL,      2000,      380,          0,      380,          0),
    (  23, 300010, NULL, NULL, NULL,     10000,      350,          0,      350,          0),
    (  24, 300010, NULL, NULL, NULL,   1000000,      320,          0,      320,          0),
    -- 300011 supermarket central system, kWh per m² served (grocery only)
    (  25, 300011, NULL, NULL,    3,      2000,       40,          0,       40,          0),
    (  26, 300011, NULL, NULL,    3,     10000,       35,          0,       35,          0),
    (  27, 300011, NULL, NULL,    3,   1000000,       30,          0,       30,          0),
    -- 300012 industrial refrigeration control optimisation, kWh per TR
    (  28, 300012, NULL, NULL, NULL,     10000,      500,          0,      500,          0),
    (  29, 300012, NULL, NULL, NULL,   1000000,      450,          0,      450,          0);
