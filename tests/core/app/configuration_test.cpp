#include "buildinfo.h"
#include "core/app/deploymentsettings.h"
#include "core/app/morvapplication.h"
#include "core/app/morvconfig.h"
#include "support/filecontent.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

using namespace gx;
using gx::test::ScopedEnv;

using gx::test::writeFile;

namespace
{

class ConfigurationTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Ends with a slash, the form in which the functions under test are given the program folder.
    QString folder() const { return dir.path() + "/"; }
    void writeConfig(const QByteArray &text) { writeFile(dir.filePath("Morv.Application.Config"), text); }
    QTemporaryDir dir;
};

TEST_F(ConfigurationTest, NoFileAndNoResourceGiveNoConfiguration)
{
    // The answer is a null pointer, not an empty set of options, and callers tell the two apart.
    EXPECT_EQ(loadConfigOptions(folder(), ":/gx-test/Absent"), nullptr);
    // The program itself carries no embedded configuration either.
    EXPECT_EQ(loadConfigOptions(folder()), nullptr);
}

TEST_F(ConfigurationTest, FileBesideTheProgramComesBeforeTheEmbeddedOne)
{
    // Loaded before any file is written, which proves that the embedded configuration can be read
    // and has the switch on. Without this step, the false state checked at the end would prove
    // nothing.
    auto embedded = loadConfigOptions(folder(), ":/gx-test/MorvApplicationConfig");
    ASSERT_NE(embedded, nullptr);
    EXPECT_TRUE(embedded->GetSwitchState("CHECK_IS_LATEST_VERSION"));

    writeConfig("[Values]\r\nTAVDATA_PATH=catalogue.sdb\r\n");
    auto fromFile = loadConfigOptions(folder(), ":/gx-test/MorvApplicationConfig");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->GetParamValue("TAVDATA_PATH"), "catalogue.sdb");
    // The file replaces the embedded configuration as a whole. The two are not merged: a switch
    // that the file leaves out reads as off.
    EXPECT_FALSE(fromFile->GetSwitchState("CHECK_IS_LATEST_VERSION"));
}

// An installed system keeps a deployment's configuration in /etc/gx-orn, which a package upgrade
// leaves alone; the file beside the program still comes first, and a pipe there never blocks.
TEST_F(ConfigurationTest, TheSystemFolderComesAfterTheProgramFolderAndBeforeTheEmbeddedOne)
{
    QTemporaryDir system;
    writeFile(system.filePath("Morv.Application.Config"), "[Values]\nTAVDATA_PATH=/srv/catalogue.sdb\n");
    auto fromSystem = loadConfigOptions(folder(), ":/gx-test/MorvApplicationConfig", system.path());
    ASSERT_NE(fromSystem, nullptr);
    EXPECT_EQ(fromSystem->GetParamValue("TAVDATA_PATH"), "/srv/catalogue.sdb");
    EXPECT_FALSE(fromSystem->GetSwitchState("CHECK_IS_LATEST_VERSION")) << "not the embedded one";
    EXPECT_EQ(QDir::cleanPath(resolveDeploymentSettings(folder(), fromSystem.get()).referenceDbPath),
              "/srv/catalogue.sdb");

    writeConfig("[Values]\nTAVDATA_PATH=catalogue.sdb\n");
    auto beside = loadConfigOptions(folder(), ":/gx-test/MorvApplicationConfig", system.path());
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->GetParamValue("TAVDATA_PATH"), "catalogue.sdb");

    ASSERT_TRUE(QFile::remove(dir.filePath("Morv.Application.Config")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("Morv.Application.Config")).constData(), 0600), 0);
    auto pastThePipe = loadConfigOptions(folder(), ":/gx-test/MorvApplicationConfig", system.path());
    ASSERT_NE(pastThePipe, nullptr);
    EXPECT_EQ(pastThePipe->GetParamValue("TAVDATA_PATH"), "/srv/catalogue.sdb");
}

struct SettingsCase {
    const char *label;
    QByteArray env;        // GX_REFERENCE_DB_PASSWORD, null: unset
    // An empty value differs from a null one: it makes a configuration whose entry has nothing
    // after the equals sign.
    QByteArray configured; // REFERENCE_DB_PASSWORD in the configuration, null: no configuration
    QByteArray expected;
};

// Test names in listings show the case, not its bytes.
void PrintTo(const SettingsCase &c, std::ostream *os)
{
    *os << c.label;
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second Test base class.
class SettingsPrecedenceTest : public ConfigurationTest, public ::testing::WithParamInterface<SettingsCase>
{
};

TEST_P(SettingsPrecedenceTest, EnvironmentThenConfigurationThenBuildDefault)
{
    const SettingsCase &c = GetParam();
    // A null value leaves the variable unset for the case, whatever the machine defines.
    ScopedEnv env(DeploymentSettings::EnvReferenceDbPassword, c.env);
    std::unique_ptr<TMorvOptions> config;
    if (!c.configured.isNull())
        config =
            std::make_unique<TMorvOptions>(QStringList{"[Values]", "REFERENCE_DB_PASSWORD=" + c.configured});
    const DeploymentSettings s = resolveDeploymentSettings(folder(), config.get());
    EXPECT_EQ(s.referenceDbPassword, c.expected);
    // The sources of the reference database's password must not affect the project database's one,
    // which stays at its default in each case.
    EXPECT_EQ(s.projectDbPassword, QByteArray(build::DefaultProjectDbPassword));
}

// In environment_wins both sources are set and "clé-env" must come out. In
// empty_configuration_ignored the entry exists without a value, and the build default is used
// instead of an empty password.
INSTANTIATE_TEST_SUITE_P(
    Sources, SettingsPrecedenceTest,
    ::testing::Values(SettingsCase{"default", QByteArray(), QByteArray(), build::DefaultReferenceDbPassword},
                      SettingsCase{"configuration", QByteArray(), "clé-config", "clé-config"},
                      SettingsCase{"environment_wins", "clé-env", "clé-config", "clé-env"},
                      SettingsCase{"empty_configuration_ignored", QByteArray(), "",
                                   build::DefaultReferenceDbPassword}),
    [](const ::testing::TestParamInfo<SettingsCase> &info) { return std::string(info.param.label); });

TEST_F(ConfigurationTest, ReferenceDatabasePathIsAbsoluteFromTheProgramFolder)
{
    ScopedEnv env(DeploymentSettings::EnvReferenceDbPath, QByteArray());
    EXPECT_EQ(resolveDeploymentSettings(folder(), nullptr).referenceDbPath, dir.filePath("TavData.sdb"));
    // A relative path is joined to the program folder, not to the current directory, so the result
    // does not depend on where the program is started.
    const TMorvOptions config(QStringList{"[Values]", "TAVDATA_PATH=donnees/Autre.sdb"});
    EXPECT_EQ(resolveDeploymentSettings(folder(), &config).referenceDbPath,
              dir.filePath("donnees/Autre.sdb"));
}

// Counts what the update seams are asked, and answers with a release description.
class UpdateProbe : public TMorvApplication
{
public:
    using TMorvApplication::TMorvApplication;
    // Counts the call in place of a real update, and returns false.
    bool DoUpdate() override
    {
        ++updates;
        return false;
    }
    QStringList fetched;
    int updates = 0;

protected:
    // Stands in for the download, so no test uses the network. Returning true means that the
    // description was obtained.
    bool FetchLatestVersionInfo(const QString &url, QStringList &lines) override
    {
        fetched << url;
        // Describes release 1.10.0.0. The test that compares it expects the running build to be
        // behind by its minor version, so that expectation depends on the build's own version.
        lines = {"VERSION_INFO_MAJOR=1", "VERSION_INFO_MINOR=10", "VERSION_INFO_RELEASE=0",
                 "VERSION_INFO_BUILD=0", "URL_INSTALLER=https://exemple.invalid/setup.exe"};
        return true;
    }
};

class UpdateChecksTest : public ConfigurationTest
{
protected:
    void SetUp() override
    {
        ConfigurationTest::SetUp();
        // Saved before the change of directory, for TearDown to restore.
        previous = QDir::currentPath();
        // Without a Qt application object the program folder is the current directory.
        QDir::setCurrent(dir.path());
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time it is deleted.
    void TearDown() override { QDir::setCurrent(previous); }
    std::unique_ptr<UpdateProbe> start(const QStringList &arguments = {})
    {
        return std::make_unique<UpdateProbe>(arguments, std::make_shared<test::RecordingDialogService>());
    }
    QString previous;
};

TEST_F(UpdateChecksTest, WithoutConfigurationNothingIsDownloaded)
{
    auto app = start();
    EXPECT_EQ(app->ConfigOptions(), nullptr);
    EXPECT_FALSE(app->RunUpdateChecks());
    EXPECT_TRUE(app->fetched.isEmpty());
    EXPECT_EQ(app->updates, 0);
    // With nothing fetched there is no release to compare with, so the difference stays unknown
    // rather than up to date.
    EXPECT_EQ(app->VersionsInfo().VersionDelta(), TMorvVersionDelta::mvdUnknown);
}

TEST_F(UpdateChecksTest, ConfiguredCheckComparesWithTheCurrentReleaseAndForceUpdateRuns)
{
    writeConfig("[Switches]\nCHECK_IS_LATEST_VERSION=1\n[Values]\nLATEST_VERSION_INFO_URL=https://"
                "exemple.invalid/v\n");
    // The switch comes from the command line while the check comes from the file, and both must
    // act in the same run: one fetch and one update.
    auto app = start({"-FORCE_UPDATE"});
    ASSERT_NE(app->ConfigOptions(), nullptr);
    EXPECT_FALSE(app->RunUpdateChecks());
    EXPECT_EQ(app->fetched, QStringList{"https://exemple.invalid/v"});
    EXPECT_EQ(app->VersionsInfo().VersionDelta(), TMorvVersionDelta::mvdMinorOutOfDate);
    EXPECT_TRUE(app->VersionsInfo().IsOutOfDate());
    // The entry was received as "URL_INSTALLER", so this lookup by name must ignore case.
    EXPECT_EQ(nameValue(app->VersionsInfo().UpdateInfo(), "url_installer"),
              "https://exemple.invalid/setup.exe");
    EXPECT_EQ(app->updates, 1);
}

TEST_F(UpdateChecksTest, CheckNeedsBothTheSwitchAndTheAddress)
{
    // The switch is on but no address is given, and the check must stop before it tries to fetch.
    writeConfig("[Switches]\nCHECK_IS_LATEST_VERSION=1\n");
    auto app = start();
    app->RunUpdateChecks();
    EXPECT_TRUE(app->fetched.isEmpty());
}

} // namespace
