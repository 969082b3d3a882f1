#pragma once

#include "core/app/edition.h"
#include "core/catalogue/catalogueenums.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QToolButton;

namespace gx::ui
{

class TGxdxEditNumber;

// "Nouveau projet" of the file view: the program, and for the buildings program the number of
// buildings and their area class. The four choices only toggle; "Créer" asks the window to create.
class NewProjectPage : public QWidget
{
    Q_OBJECT
public:
    explicit NewProjectPage(QWidget *parent = nullptr);

    // Every choice up, one building, the area group hidden; then the edition's program: TAV lets the
    // user choose, MEL and ORN check theirs and hide the program buttons. Throws "Error Message" for
    // an edition outside the three.
    void reset(TGxAppTavProgrammeMode edition);
    // "Créer": industrial systems, or buildings with an area class and at least one building.
    bool canCreate() const;
    // The focus on the first choice a person makes here ("Créer" when the edition chose the program).
    void focusFirstChoice();
    // The program and number of buildings of the choices (program 1 has one building).
    TGxProgramme programme() const;
    int buildingCount() const;

    QAction *createAction() const { return m_create; }

signals:
    void createRequested();

private:
    void updateState();
    QToolButton *choiceButton(QAction *action, int iconSize);

    QAction *m_progBatiment;
    QAction *m_progIndustriel;
    QAction *m_under10000;
    QAction *m_over10000;
    QAction *m_create;
    QToolButton *m_progBatimentButton = nullptr;
    QToolButton *m_progIndustrielButton = nullptr;
    QGroupBox *m_countGroup;
    QGroupBox *m_areaGroup;
    TGxdxEditNumber *m_count;
    QLabel *m_programName;
};

} // namespace gx::ui
