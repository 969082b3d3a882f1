#pragma once

#include "core/project/measureinputs.h"
#include "ui/dialogs/ajoutmesure/wizardmeasure.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace gx
{
class ProjectDocument;
class TGxTavMesureImplantee;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class TBuildingPage;
class TMeasureDataPage;
class TMeasureSelectionPage;

// The measure wizard: a building or a group of like buildings, then a measure from the category tree,
// then its data. It is created once and reused; each call refills it and keeps no project afterwards.
//
// The wizard never writes into a project's measure. It collects what the person enters as measure
// inputs and, on "Terminer", hands the document one command (an addition to every chosen building, or
// the modification). While the data pages need a measure object (the catalogue hours of the building),
// the wizard builds one of its own from the inputs and frees it when the call ends.
class TfrmAjoutMesure : public QDialog
{
    Q_OBJECT

public:
    enum PageIndex {
        tsSelBatiment,
        tsSelMesure,
        tsEditMesureStd,
        tsEditMesureAutre,
        tsEditMesureViram,
        PageCount
    };

    explicit TfrmAjoutMesure(QWidget *parent = nullptr);
    ~TfrmAjoutMesure() override;

    // Adds a measure to one building or a group through the document (one undo step); returns the
    // measure added to the first building, or null when cancelled; Multiple: added to several buildings.
    gx::TGxTavMesureImplantee *Afficher(gx::ProjectDocument &document, bool &Multiple);
    // Modifies through the document; false when cancelled (the measure is then exactly as it was).
    bool Modifier(gx::ProjectDocument &document, gx::TGxTavSite &site, gx::TGxTavMesureImplantee &measure);

    int ActivePageIndex() const;
    int NextPageIndex() const;
    int PreviousPageIndex() const;
    bool IsPageComplete() const;
    bool IsTabVisible(int index) const { return FTabVisible[index]; }

protected:
    void reject() override;

private:
    void moveNext();
    void movePrevious();
    void complete();
    void updateActions();
    void activatePage(int index);
    void pcWizPageChanging(int from, int to);
    void prepareDataPage(int index);
    void onMeasureChosen(const gx::TGxTavMesureInfo *measure);
    bool NewImplantedMeasure();
    void ResetEntries();
    void StoreEntries();
    void SetHeader(const QString &text);
    void showHelp();
    void finishCall();
    // The data page that takes measures entered this way (its page index), -1 for none.
    int dataPageFor(TGxTavTypeSaisieMesure type) const;
    // The data page at a page index; null for the building and selection pages.
    TMeasureDataPage *dataPage(int index) const;
    // The inputs of each receiving building: the entered ones, with an area entry capped by the
    // catalogue's limit for that building.
    std::vector<std::pair<TGxTavSite *, TGxTavMeasureInputs>> inputsPerSite() const;

    QLabel *lblHeader;
    QStackedWidget *pcWiz;
    TBuildingPage *m_buildingPage;
    TMeasureSelectionPage *m_selectionPage;
    // The standard, "Autre" and "Viram" pages, in page order from tsEditMesureStd.
    std::vector<TMeasureDataPage *> m_dataPages;
    QPushButton *btnTerminer;
    QPushButton *btnSuivant;
    QPushButton *btnPrecedent;
    QPushButton *btnAnnuler;
    QLabel *lblMessageMultiBatiment;
    QAction *actComplet;
    QAction *actMoveNext;
    QAction *actMovePrevious;

    bool FModeModifier = false;
    bool FInInit = false;
    bool m_finishing = false;
    gx::ProjectDocument *FDocument = nullptr;
    gx::TGxTavProject *FProj = nullptr;
    int FCatMesure = 0;
    std::array<bool, PageCount> FTabVisible{};
    // The measure being prepared: catalogue measure, receiving buildings, catalogue hours.
    TWizardMeasure m_measure;
    // What the pages show and "Terminer" hands to the document.
    TGxTavMeasureInputs m_inputs;
};

} // namespace gx::ui
