// The three steps, the sealing of the buildings on the way to step 2, and bringing a field into view.
#include "ui/mainwindow/mainwindow.h"

#include "ui/pages/incentive/incentivepage.h"
#include "ui/pages/measures/measurespage.h"
#include "ui/pages/sites/sitespage.h"

#include "core/app/gxapptav.h"
#include "core/project/programcolumns.h"
#include "core/project/project.h"
#include "document/projectdocument.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>

namespace gx::ui
{

namespace
{

// The building fields that sealing locks, one line each, as the program shows them.
QString sealedFieldLines(const TGxTavProject &project)
{
    QString lines = QStringLiteral("- nature du bâtiment\n- source d’énergie\n- superficie totale\n");
    if (TGxTavProgramColumns::For(project).vocation)
        lines += QStringLiteral("- vocation\n");
    return lines;
}

QString areaOutOfRangeMessage(TGxProgramme programme)
{
    switch (programme) {
    case 2:
        return QStringLiteral(
            "La superficie de l’un des bâtiments est hors de la limite du volet Prescriptif.\n"
            "Identifiez le bâtiment fautif et corrigez la superficie saisie.");
    case 3:
        return QStringLiteral(
            "La superficie de l’un des bâtiments est hors de la limite du volet Sur mesure.\n"
            "Identifiez le bâtiment fautif et corrigez la superficie saisie.");
    default:
        return QString();
    }
}

} // namespace

void TfrmTavMain::checkStep(QAction *step)
{
    step->setChecked(true);
}

void TfrmTavMain::actEtape1Execute()
{
    if (!m_document)
        return;
    checkStep(actEtape1);
    ShowPage(lcSites);
    // The building shown is filled again from the project.
    if (TGxTavSite *site = lcSites->currentSite())
        lcSites->selectSite(site);
}

void TfrmTavMain::actEtape2Execute()
{
    if (!m_document)
        return;
    lcSites->commitPendingEntry();
    TGxTavProject &project = m_document->project();
    if (project.IsSealed()) {
        checkStep(actEtape2);
        ShowPage(lcTechnicalData);
        return;
    }
    if (!project.AllBuildingsAreaValid()) {
        const QString message = areaOutOfRangeMessage(project.GxProg());
        if (!message.isEmpty())
            m_app.ShowDialogError(message);
        checkStep(actEtape1);
        return;
    }
    if (const QStringList incomplete = project.IncompleteBuildings(); !incomplete.isEmpty()) {
        // Which buildings still miss a value, so that the person need not look through them all.
        m_app.ShowDialogError(
            QStringLiteral("Vous devez fournir les informations suivantes relativement à chaque "
                           "bâtiment pour pouvoir passer à l’étape 2 : \n\n") +
                sealedFieldLines(project),
            QString(),
            (incomplete.size() > 1 ? QStringLiteral("Bâtiments à compléter : ")
                                   : QStringLiteral("Bâtiment à compléter : ")) +
                incomplete.join(QStringLiteral(", ")));
        checkStep(actEtape1);
        return;
    }
    const QString question =
        QStringLiteral("Une fois que vous passerez à l’étape 2, vous ne pourrez plus modifier les éléments "
                       "suivants:\n\n") +
        sealedFieldLines(project) + QStringLiteral("\nVoulez-vous passer à l’étape 2 ?");
    if (m_app.ShowDialogQuestion(question, buttonBit(mmbYes) | buttonBit(mmbNo)) != mrYes ||
        !m_document->seal()) {
        checkStep(actEtape1);
        ShowPage(lcSites);
        return;
    }
    // The building's fields are shown again, now locked.
    if (TGxTavSite *site = lcSites->currentSite())
        lcSites->selectSite(site);
    checkStep(actEtape2);
    ShowPage(lcTechnicalData);
    updateActions();
}

void TfrmTavMain::actEtape3Execute()
{
    if (!m_document || !m_document->project().IsSealed()) {
        checkStep(m_pages->currentWidget() == lcTechnicalData ? actEtape2 : actEtape1);
        return;
    }
    checkStep(actEtape3);
    lcIncentive->enterStep(QApplication::keyboardModifiers());
    ShowPage(lcIncentive);
}

// From step 3: the building of a problem on step 1, with its field focused once the page is shown.
void TfrmTavMain::showSiteField(TGxTavSite *site, const QString &fieldObjectName)
{
    if (!m_document)
        return;
    checkStep(actEtape1);
    ShowPage(lcSites);
    if (site)
        lcSites->selectSite(site);
    m_CtrlToActivate = lcSites->fieldByName(fieldObjectName);
    scheduleIdleUpdate();
}

void TfrmTavMain::FocusControlDeep(QWidget *control)
{
    if (!control)
        return;
    if (control->parentWidget() == m_pages) {
        if (control == lcSites && actEtape1->isEnabled())
            checkStep(actEtape1);
        else if (control == lcTechnicalData && actEtape2->isEnabled())
            checkStep(actEtape2);
        ShowPage(control);
        return;
    }
    // A control on a hidden page (or tab) is first brought into view through its parents.
    if (!control->isVisible() && control->parentWidget())
        FocusControlDeep(control->parentWidget());
    if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace gx::ui
