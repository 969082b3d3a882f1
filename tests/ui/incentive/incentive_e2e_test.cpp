// A project of each program built through the document, walked to step 3 and declared: the totals the
// page shows are those that the command line's check computes from the saved file.
#include "incentivefixture.h"

#include "ui/pages/incentive/incentivepage.h"

#include "core/format/numberformat.h"
#include "core/project/project.h"
#include "support/testdatabase.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

namespace gx::ui::test
{

namespace
{

struct ProgramCase {
    TGxProgramme programme;
    // Adds the measures that make the project admissible.
    std::function<void(IncentiveTest &, ProjectDocument &)> measures;
};

// Runs the command line program on the saved file and returns the first entry of its JSON array. A
// failed run is recorded as a test failure and gives an empty object, on which the caller's check
// of showAppui then stops.
QJsonObject checkWithCli(const QString &file)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the child process run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child is told its catalogue on the command line, so this variable is not passed on from
    // the test's environment.
    env.remove(QStringLiteral("GX_TAVDATA_PATH"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(GX_BIN_DIR "/gx-orn-cli"),
              {QStringLiteral("--catalogue"), gx::test::bundledReferenceDatabase(), QStringLiteral("check"),
               QStringLiteral("--json"), file});
    // waitForFinished is also false when the program could not start or took more than 60 seconds;
    // the exit code is then not looked at.
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
        ADD_FAILURE() << "gx-orn-cli: " << cli.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).array().at(0).toObject();
}

class IncentiveEndToEndTest : public IncentiveTest, public ::testing::WithParamInterface<int>
{
protected:
    // The same measure goes to every building. A refused one ends this helper but not the test,
    // which goes on to its own checks.
    void addLighting(ProjectDocument &document, int quantity)
    {
        TGxTavMeasureInputs lighting;
        lighting.MesureID = 100001;
        lighting.SaisiChoixID = 101;
        lighting.Quantite = quantity;
        for (const auto &site : document.project().Sites())
            ASSERT_NE(document.addMeasure(*site, lighting), nullptr);
    }
};

TEST_P(IncentiveEndToEndTest, DeclaredTotalsAreThoseOfTheCommandLineCheck)
{
    const TGxProgramme programme = TGxProgramme(GetParam());
    std::unique_ptr<ProjectDocument> document;
    // Program 3 takes entered savings, with a bonus of 0.02 set on the second building only, so
    // the two buildings differ. The other programs take 400 lighting units per building.
    if (programme == 3) {
        document = makeCustomProject(2);
        TGxTavSite &site = *document->project().Sites()[1];
        document->setBonification(site, BonificationState{{{101, true}, {201, true}}, 0.02});
    } else {
        ProjectSpec spec;
        spec.programme = programme;
        spec.buildings = 2;
        document = makeProject(spec);
        addLighting(*document, 400);
    }

    IncentivePage page;
    page.setDocument(document.get());
    // Entering the step comes before the click: the project has to be found valid first, and the
    // totals are looked for only after the confirmation.
    page.enterStep(Qt::NoModifier);
    ASSERT_TRUE(document->project().IsValid());
    page.findChild<QCheckBox *>(QStringLiteral("chkConfirmedByUser"))->click();
    ASSERT_TRUE(page.totalsShown()) << "admissible: " << document->project().GetIsAdmissible();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("projet.gxorn"));
    // Saved after the confirmation, so the file holds the state that the page is showing.
    ASSERT_TRUE(document->save(file));
    const QJsonObject check = checkWithCli(file);
    ASSERT_TRUE(check.value(QStringLiteral("showAppui")).toBool());
    const QLocale locale;
    // The command line gives raw numbers. They are formatted with the default locale, set to
    // French Canada by the fixture, so that they can be compared as text: 12345 becomes "12 345"
    // with that locale's separator.
    const QString appui =
        formatNumber(check.value(QStringLiteral("appuiTotal")).toDouble(), QStringLiteral("#,##0"), locale);
    const QString kwh = formatNumber(check.value(QStringLiteral("economiesAdmissiblesTotal")).toDouble(),
                                     QStringLiteral("#,##0"), locale);
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lblAppuiTotal"))->text(),
              appui + QStringLiteral(" $"));
    if (programme == 3) {
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lblEconomiesTotal"))->text(),
                  kwh + QStringLiteral(" kWh"));
    }
    const ThresholdState threshold = IncentivePage::thresholdState(document->project());
    EXPECT_FALSE(threshold.alarm);
    EXPECT_EQ(threshold.label, check.value(QStringLiteral("seuil")).toString());
}

// The generated names, such as "Programme1", keep to letters and digits, because GoogleTest
// refuses spaces and punctuation in them.
INSTANTIATE_TEST_SUITE_P(EachProgram, IncentiveEndToEndTest, ::testing::Values(1, 2, 3),
                         [](const auto &info) { return "Programme" + std::to_string(info.param); });

} // namespace

} // namespace gx::ui::test
