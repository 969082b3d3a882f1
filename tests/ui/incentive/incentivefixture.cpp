/*
 * Prepares the ground for the step 3 tests and plays the user's part in them. The application
 * object and the dialog recorder are created once per suite and shared by its tests; the locale
 * and the recorded lists are set afresh before each test. Projects are filled through the
 * document's own editing calls, so they pass through the same code as input from the pages.
 * onNextModal has to be called before the call that opens a dialog, since that call does not
 * return until the dialog closes. The functions at the end click on rows and turn tree models into
 * readable paths.
 */
#include "incentivefixture.h"

#include "core/app/deploymentsettings.h"
#include "core/project/project.h"
#include "support/testdatabase.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace gx::ui::test
{

std::shared_ptr<gx::test::RecordingDialogService> IncentiveTest::s_dialogs;
std::unique_ptr<HelpRecordingApp> IncentiveTest::s_app;

void IncentiveTest::SetUpTestSuite()
{
    // Set before the application object is created, so that it is in place when the application
    // initializes.
    qputenv(DeploymentSettings::EnvReferenceDbPath, gx::test::bundledReferenceDatabase().toUtf8());
    s_dialogs = std::make_shared<gx::test::RecordingDialogService>();
    // The service is shared between the application and the tests, which read the messages it
    // recorded and can prepare its answers.
    s_app = std::make_unique<HelpRecordingApp>(QStringList{}, s_dialogs);
    s_app->Initialize();
}

void IncentiveTest::TearDownTestSuite()
{
    // The application goes before the tests let go of the dialog service that it was given.
    s_app.reset();
    s_dialogs.reset();
    qunsetenv(DeploymentSettings::EnvReferenceDbPath);
}

void IncentiveTest::SetUp()
{
    // The default locale belongs to the whole process, so the former one is kept for TearDown to
    // put back.
    m_formerLocale = QLocale();
    QLocale::setDefault(QLocale(QStringLiteral("fr_CA")));
    // These lists outlive a single test because their owners are static; without clearing, a test
    // would see the messages and topics of the one before.
    s_dialogs->requests.clear();
    s_dialogs->answers.clear();
    s_app->helpTopics.clear();
}

void IncentiveTest::TearDown()
{
    QLocale::setDefault(m_formerLocale);
}

std::unique_ptr<ProjectDocument> IncentiveTest::makeProject(const ProjectSpec &spec)
{
    auto document = ProjectDocument::createNew(app().ProjectContext(), spec.programme, spec.buildings);
    document->setNoDossier(spec.noDossier);
    const double area = spec.programme == 3 ? 20000 : 5000;
    for (const auto &s : document->project().Sites()) {
        TGxTavSite &site = *s;
        document->setSiteField(site, {SiteField::Address}, QStringLiteral("%1 rue du Port").arg(site.No));
        document->setSiteField(site, {SiteField::City}, QStringLiteral("Québec"));
        document->setSiteField(site, {SiteField::PostalCode}, QStringLiteral("G1K 1A1"));
        document->setSiteField(site, {SiteField::Nature}, int(spec.nature));
        document->setSiteField(site, {SiteField::Source}, int(TGxTavSource::tavsElectrique));
        document->setSiteField(site, {SiteField::Area}, area);
        // Fields are filled according to the program: programs 2 and 3 get a vocation, and program
        // 3 also gets a larger area and a reference consumption.
        if (spec.programme != 1)
            document->setSiteField(site, {SiteField::Vocation}, 10);
        if (spec.programme == 3) {
            // A new building keeps its reference consumption in another field than an existing
            // one.
            const SiteField field =
                spec.nature == TGxTavNature::tavnNouveauBatiment ? SiteField::ConsRefkWh : SiteField::ConsRef;
            document->setSiteField(site, {field, TGxTavTypeEnergie::tavteElectricite}, spec.consElec);
        }
    }
    EXPECT_TRUE(document->seal());
    return document;
}

TGxTavMesureImplantee *IncentiveTest::addEnteredSavings(ProjectDocument &document, TGxTavSite &site,
                                                        int mesureId, double kWh)
{
    TGxTavMeasureInputs inputs;
    inputs.MesureID = mesureId;
    // The figure goes into the cell for electricity in kWh; the other cells keep their default
    // values.
    inputs.Consommation[int(TGxTavTypeEnergie::tavteElectricite)][int(TGxTavTypeEnergieUnit::tavteukWh)] =
        kWh;
    return document.addMeasure(site, inputs);
}

std::unique_ptr<ProjectDocument> IncentiveTest::makeCustomProject(int buildings)
{
    ProjectSpec spec;
    spec.programme = 3;
    spec.buildings = buildings;
    auto document = makeProject(spec);
    // Every building gets 600000 kWh of savings against the default reference of 2000000 kWh, that
    // is 30 percent.
    for (const auto &site : document->project().Sites())
        EXPECT_NE(addEnteredSavings(*document, *site, 500002, 600000), nullptr);
    return document;
}

// Returns at once and looks for a modal window every 10 ms. The timer keeps firing while the
// caller is blocked, because the dialog runs its own event loop. The callback is copied into the
// lambda, as it runs after this function has returned.
void IncentiveTest::onNextModal(std::function<void(QWidget *)> check)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before the callback runs, so that events handled inside it cannot start it a
        // second time. Deletion is deferred because the timer is still delivering its signal.
        timer->stop();
        timer->deleteLater();
        check(modal);
        // Closing the window is what lets the blocked call return, even if the callback did
        // nothing to end the dialog.
        modal->close();
    });
    timer->start();
}

void doubleClickRow(QAbstractItemView &view, const QModelIndex &index)
{
    // A row scrolled out of sight has its rectangle outside the viewport, and the clicks would
    // miss it.
    view.scrollTo(index);
    const QPoint centre = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centre);
}

namespace
{

// Adds a node before its children and passes its full path down as their prefix, so the list comes
// out depth first. Only column 0 is read.
void collect(const QAbstractItemModel &model, const QModelIndex &parent, const QString &path,
             QStringList &out)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString here =
            path.isEmpty() ? index.data().toString() : path + QStringLiteral(" › ") + index.data().toString();
        out << here;
        collect(model, index, here, out);
    }
}

// Builds paths in the same way as collect, so a path from treePaths can be looked up here. When
// two nodes share a path, the first in depth-first order is returned.
QModelIndex find(const QAbstractItemModel &model, const QModelIndex &parent, const QString &path,
                 const QString &target)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString here =
            path.isEmpty() ? index.data().toString() : path + QStringLiteral(" › ") + index.data().toString();
        if (here == target)
            return index;
        if (const QModelIndex found = find(model, index, here, target); found.isValid())
            return found;
    }
    return QModelIndex();
}

} // namespace

QStringList treePaths(const QAbstractItemModel &model)
{
    QStringList out;
    collect(model, QModelIndex(), QString(), out);
    return out;
}

QModelIndex findPath(const QAbstractItemModel &model, const QString &path)
{
    // The invalid index stands for the root, which has no text and is not part of any path.
    return find(model, QModelIndex(), QString(), path);
}

} // namespace gx::ui::test
