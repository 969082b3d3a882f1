-- A project file of the format before the two support columns of tblSite (site_AppuiParkWhBase,
-- site_AppuiParkWhBonis) existed.
CREATE TABLE tblNordavel (id_Nordavel INTEGER PRIMARY KEY autoincrement, Gx_PROG VARCHAR(50), Gx_Version VARCHAR(50));
CREATE TABLE tblProject (id_Project INTEGER PRIMARY KEY autoincrement, Project_Number VARCHAR(50),
    Project_GxProg INTEGER, Project_IsSealed BIT, Project_IsValid BIT, Project_IsConfirmedByUser BIT,
    Project_Appui FLOAT);
CREATE TABLE tblSite (id_Site INTEGER PRIMARY KEY autoincrement, Site_No INTEGER, Site_Name VARCHAR(100),
    Site_Address VARCHAR(100), Site_City VARCHAR(100), Site_PostalCode VARCHAR(50), Site_VocationID INTEGER,
    Site_NatureID INTEGER, Site_EnergySourceID INTEGER, site_Area FLOAT, site_ConsElec INTEGER,
    site_ConsNatGas INTEGER, site_ConsProp INTEGER, site_ConsMaz INTEGER, site_ConskWhElec INTEGER,
    site_ConskWhNatGas INTEGER, site_ConskWhProp INTEGER, site_ConskWhMaz INTEGER, site_AppuiTotal Float,
    Site_Vocation VARCHAR(50), Site_Nature VARCHAR(50));
CREATE TABLE tblMesureImplantee (id_MeasureImplante INTEGER PRIMARY KEY autoincrement,
    MeasureImplante_SiteID INTEGER, MeasureImplante_MesureID INTEGER, MeasureImplante_Desc VARCHAR(250),
    MeasureImplante_ValSaisi FLOAT, MeasureImplante_ChoixSaisi INTEGER, MeasureImplante_Qte INTEGER,
    MeasureImplante_DescModele VARCHAR(200), MeasureImplante_ModeRegul INTEGER, MeasureImplante_IsDLCPremium BIT,
    MeasureImplante_TypeEspace INTEGER, MeasureImplante_HoraireIsOverride BIT, MeasureImplante_HoraireAnnuel INTEGER,
    MeasureImplante_Justificatif VARCHAR(1000), MeasureImplante_Cons_InputIsBrute BIT,
    MeasureImplante_Cons_Brute_Elec INTEGER, MeasureImplante_Cons_Brute_GazNat INTEGER,
    MeasureImplante_Cons_Brute_Propane INTEGER, MeasureImplante_Cons_Brute_Mazout INTEGER,
    MeasureImplante_Cons_kWh_Elec INTEGER, MeasureImplante_Cons_kWh_GazNat INTEGER,
    MeasureImplante_Cons_kWh_Propane INTEGER, MeasureImplante_Cons_kWh_Mazout INTEGER,
    MeasureImplante_EcoElec INTEGER, MeasureImplante_EcoComb INTEGER, MeasureImplante_EcoAdm INTEGER,
    MeasureImplante_Appui FLOAT);
CREATE TABLE tblSiteAppuiItem (id_SiteAppuiItem INTEGER PRIMARY KEY autoincrement,
    SiteAppuiItem_AppuiItemID INTEGER, SiteAppuiItem_SiteID INTEGER, SiteAppuiItem_Actif BIT,
    AppuiItem_Desc NVARCHAR(250), AppuiItem_ParKWh Float);
CREATE TABLE tblSiteValidation (id_SiteValidation INTEGER PRIMARY KEY autoincrement,
    SiteValidation_ValidationID INTEGER, SiteValidationStatus INTEGER);

INSERT INTO tblNordavel (Gx_PROG, Gx_Version) VALUES ('Gx-Orn', '1.0');
INSERT INTO tblProject (Project_Number, Project_GxProg, Project_IsSealed, Project_IsConfirmedByUser)
    VALUES ('A-0042', 1, 1, 0);
INSERT INTO tblSite (Site_No, Site_Name, Site_Address, Site_City, Site_PostalCode, Site_VocationID, Site_NatureID,
    Site_EnergySourceID, site_Area, site_ConsElec, site_ConsNatGas, site_ConsProp, site_ConsMaz, site_ConskWhElec,
    site_ConskWhNatGas, site_ConskWhProp, site_ConskWhMaz, site_AppuiTotal, Site_Vocation, Site_Nature)
    VALUES (1, 'Usine de Lévis', NULL, NULL, NULL, -1, 2, 2, 5000, 900000, 1000, 0, 0, 900000, 7750, 0, 0,
            215, NULL, 'Bâtiment existant');
INSERT INTO tblMesureImplantee (MeasureImplante_SiteID, MeasureImplante_MesureID, MeasureImplante_Desc,
    MeasureImplante_ValSaisi, MeasureImplante_ChoixSaisi, MeasureImplante_Qte, MeasureImplante_ModeRegul,
    MeasureImplante_IsDLCPremium, MeasureImplante_TypeEspace, MeasureImplante_HoraireIsOverride,
    MeasureImplante_HoraireAnnuel, MeasureImplante_Cons_InputIsBrute,
    MeasureImplante_Cons_Brute_Elec, MeasureImplante_Cons_Brute_GazNat, MeasureImplante_Cons_Brute_Propane,
    MeasureImplante_Cons_Brute_Mazout, MeasureImplante_Cons_kWh_Elec, MeasureImplante_Cons_kWh_GazNat,
    MeasureImplante_Cons_kWh_Propane, MeasureImplante_Cons_kWh_Mazout,
    MeasureImplante_EcoElec, MeasureImplante_EcoComb, MeasureImplante_EcoAdm, MeasureImplante_Appui)
    VALUES (1, 300002, 'Distributrices à haut rendement', 0, 0, 3, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 2150, 0, 1800, 180);
