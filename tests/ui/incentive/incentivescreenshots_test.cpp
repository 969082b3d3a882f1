// Pictures of step 3 and of its two dialogs, saved beside the tests (screenshots/) for a person to
// look at; each must at least hold what it is meant to show.
#include "incentivefixture.h"

#include "ui/dialogs/detailappui/frmdetailappui.h"
#include "ui/pages/incentive/incentivepage.h"

#include "core/project/project.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QTableView>
#include <QTreeView>

namespace gx::ui::test
{

namespace
{

class IncentiveScreenshotTest : public IncentiveTest
{
protected:
    // Creates the folder next to the test program when needed; mkpath() also succeeds if it
    // already exists. A folder that cannot be created shows up as a failed save().
    static QString path(const char *name)
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + QLatin1String(name);
    }
    // grab() renders the widget into a pixmap, so no picture of the screen is needed. A failed
    // write is reported without stopping the test, and the remaining pictures are still made.
    static void save(QWidget &widget, const char *name)
    {
        EXPECT_TRUE(widget.grab().save(path(name))) << name;
    }
};

TEST_F(IncentiveScreenshotTest, StepThreeOfAValidAndOfAnInvalidProject)
{
    auto valid = makeCustomProject(2);
    // Gives the first building a bonification, so that the summary and the dialog pictured at the
    // end have a rate and chosen items to show.
    valid->setBonification(*valid->project().Sites()[0], BonificationState{{{101, true}, {201, true}}, 0.02});
    IncentivePage page;
    page.resize(1100, 720);
    page.setDocument(valid.get());
    page.enterStep(Qt::ShiftModifier | Qt::ControlModifier);
    // The totals appear only once the project is declared, so the box is ticked before the picture
    // is taken.
    page.findChild<QCheckBox *>(QStringLiteral("chkConfirmedByUser"))->click();
    page.findChild<QTableView *>(QStringLiteral("tvSommaireAppui"))->selectRow(0);
    page.show();
    EXPECT_TRUE(page.totalsShown());
    save(page, "step3-valid.png");

    auto invalid = makeCustomProject(2);
    // Several kinds of problem at once fill the tree: a project field, two fields of the second
    // building and a first building left without its measure.
    invalid->setNoDossier(QString());
    invalid->setSiteField(*invalid->project().Sites()[1], {SiteField::Name}, QString());
    invalid->setSiteField(*invalid->project().Sites()[1], {SiteField::PostalCode}, QString());
    invalid->removeMeasure(*invalid->project().Sites()[0]->MesureImplantee().Values().front());
    page.setDocument(invalid.get());
    page.enterStep(Qt::ControlModifier);
    EXPECT_FALSE(invalid->project().IsValid());
    save(page, "step3-invalid.png");

    TfrmDetailAppui dialog;
    // Edit() runs the dialog modally, so the picture has to be arranged beforehand. The valid
    // document is used again, which is why it must outlive the page's switch to the invalid one.
    onNextModal([](QWidget *modal) { save(*modal, "detailappui.png"); });
    dialog.Edit(*valid, *valid->project().Sites()[0]);
}

TEST_F(IncentiveScreenshotTest, RuleDetail)
{
    ProjectSpec spec;
    spec.programme = 2;
    auto document = makeProject(spec);
    TGxTavMeasureInputs roof;
    roof.MesureID = 600001;
    // The same inputs object is added twice with different areas. Neither 3000 nor 3500 exceeds
    // the building's limit of 5000, but together they make 6500, and that raises the rule.
    roof.SaisiValeur = 3000;
    TGxTavSite &site = *document->project().Sites()[0];
    document->addMeasure(site, roof);
    roof.SaisiValeur = 3500;
    document->addMeasure(site, roof);
    IncentivePage page;
    page.setDocument(document.get());
    page.enterStep(Qt::ControlModifier);
    page.resize(900, 600);
    page.show();
    auto *tree = page.findChild<QTreeView *>(QStringLiteral("tvValidation"));
    const QModelIndex rule =
        findPath(*tree->model(), site.GetNoEtNom() + QString::fromUtf8(" › Prévalidation › "
                                                                       "Superficie saisie supérieure "
                                                                       "à la superficie du bâtiment"));
    ASSERT_TRUE(rule.isValid()) << treePaths(*tree->model()).join('\n').toStdString();
    // Proves that the dialog opened: without this flag, a double-click that did nothing would
    // leave the test passing with no picture saved.
    bool shown = false;
    onNextModal([&](QWidget *modal) {
        shown = true;
        save(*modal, "validation-detail.png");
    });
    doubleClickRow(*tree, rule);
    EXPECT_TRUE(shown);
}

} // namespace

} // namespace gx::ui::test
