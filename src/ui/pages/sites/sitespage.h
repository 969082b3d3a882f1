#pragma once

#include "document/projectdocument.h"

#include "document/sitefield.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QListWidget;
class QToolButton;

namespace gx
{
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class BuildingListDelegate;
class SiteConsumptionGroup;
class TGxdxEdit;
class TGxdxEditNumber;
class TGxdxLabel;
class TGxLabel;

// Step 1 ("lcSites"): the project number and, one building at a time, its description. Every change
// in a field goes at once to the document as an undoable edit; the fields follow the document's
// signals back, so an undo shows the value it restores. Change handlers do nothing while the page
// fills its fields (the application's DisplayingData counter is raised then).
class SitesPage : public QWidget
{
    Q_OBJECT
public:
    explicit SitesPage(QWidget *parent = nullptr);
    ~SitesPage() override;

    // Null when no project is open; fills the list and shows the first building.
    void setDocument(ProjectDocument *document);
    TGxTavSite *currentSite() const { return FCurrentSite; }
    void selectSite(TGxTavSite *site);
    // Copies the field being edited into the document.
    void commitPendingEntry();
    QWidget *fieldByName(const QString &objectName) const;
    // Sealed projects: nature, source, vocation and area locked and drawn in grey; read-only ones:
    // every field.
    void applySealedLook();

    // The building list's entry clicked (or the first one chosen when a project is shown).
    void nbSitesLinkClick(TGxTavSite *site);
    // Copies every field that differs from the building into it, through the document.
    void SaveSiteFromControls(TGxTavSite *site);
    void LoadSiteIntoControls(TGxTavSite *site);
    void ApplySiteLayout(const TGxTavProject &project, TGxTavSite *site);
    // The building's entry of the list takes its number and name again; every entry when the
    // building is not in the list (the measure grid follows the same document signal on its own).
    void RefreshSiteNames(TGxTavSite *site);

private:
    void buildPage();
    QWidget *buildFields();
    QGroupBox *buildChoiceGroup(const QString &title, const char *groupName, QAction *&first,
                                const char *firstName, const QString &firstCaption, QAction *&second,
                                const char *secondName, const QString &secondCaption);
    void fillSiteList();
    // The building of an entry of the list, and the entry of a building (-1: none).
    TGxTavSite *siteAt(int row) const;
    int rowOf(const TGxTavSite *site) const;
    void fillVocations();
    void clearControls();
    void setEditable(bool on);

    bool filling() const;
    bool canEdit() const;
    // Sends one field to the document; a refused value is replaced by the building's.
    void storeField(SiteFieldKey key, const QVariant &value);

    void edNumeroDossierPropertiesEditValueChanged();
    void edSiteTotalAreaPropertiesEditValueChanged();
    void edSiteTotalAreaPropertiesButtonClick();
    // Shows the area's error button when the value is outside the program's class.
    void areaCheck();
    void NatureChanged(TGxTavNature nature);
    void SourceChanged(TGxTavSource source);
    void showChoices();

    void onSiteChanged(TGxTavSite *site, SiteFieldKey key);
    void onNoDossierChanged(const QString &text);

    // One building field on the page: how it shows the building's value (`loading` a whole building, or
    // following one change the document told of), and, for a field the person types in, the value it
    // holds now (invalid: nothing to send). Loading, saving and following the document all walk the
    // list built by bindFields(), one entry per field of the document's table.
    struct FieldBinding {
        SiteField field;
        std::function<void(TGxTavSite &site, bool loading)> show;
        std::function<QVariant()> entered;
    };
    void bindFields();
    const FieldBinding &bindingOf(SiteField field) const;

    std::vector<FieldBinding> m_bindings;
    QPointer<ProjectDocument> m_document;
    TGxTavSite *FCurrentSite = nullptr;
    std::vector<QMetaObject::Connection> m_connections;
    bool m_fillingList = false;

    QListWidget *nbSites = nullptr;
    BuildingListDelegate *m_listDelegate = nullptr;
    QWidget *m_fields = nullptr;
    TGxdxEdit *edNumeroDossier = nullptr;
    TGxdxEdit *edSiteTitle = nullptr;
    TGxdxEdit *edSiteLieuxAdresse1 = nullptr;
    TGxdxEdit *edSiteLieuxVille = nullptr;
    TGxdxEdit *meSiteLieuxCodePostal = nullptr;
    TGxdxEditNumber *edSiteTotalArea = nullptr;
    TGxdxLabel *m_areaUnit = nullptr;
    TGxLabel *m_areaCaption = nullptr;
    QWidget *m_areaPanel = nullptr;
    TGxLabel *m_vocationCaption = nullptr;
    QComboBox *cboSiteVocation = nullptr;
    QGroupBox *m_natureGroup = nullptr;
    QGroupBox *m_sourceGroup = nullptr;
    QAction *actNatureNew = nullptr;
    QAction *actNatureExistant = nullptr;
    QAction *actSourceEnergyElectricity = nullptr;
    QAction *actSourceEnergyCombustible = nullptr;
    SiteConsumptionGroup *m_consumption = nullptr;
};

} // namespace gx::ui
