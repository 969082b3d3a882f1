// The version check and the update over real HTTP, against a server on 127.0.0.1 started by the
// test, with installers signed by a key made for the test.
#include "core/app/morvapplication.h"
#include "net/networkupdateservice.h"
#include "support/recordingdialogservice.h"
#include "ui/net/httpserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;

namespace
{

// An EC key pair made for the test: signs like the release tool, gives its public half as PEM.
class TestKey
{
public:
    TestKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")) {}
    ~TestKey() { EVP_PKEY_free(m_key); }
    TestKey(const TestKey &) = delete;
    TestKey &operator=(const TestKey &) = delete;

    QByteArray publicPem() const
    {
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, m_key);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QByteArray pem(data, int(size));
        BIO_free(bio);
        return pem;
    }
    QByteArray sign(const QByteArray &content) const
    {
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        size_t size = 0;
        QByteArray signature;
        if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_key) == 1 &&
            EVP_DigestSign(context, nullptr, &size,
                           reinterpret_cast<const unsigned char *>(content.constData()),
                           size_t(content.size())) == 1) {
            signature.resize(int(size));
            EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                           reinterpret_cast<const unsigned char *>(content.constData()),
                           size_t(content.size()));
            signature.resize(int(size));
        }
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    EVP_PKEY *m_key;
};

// The network service with the desktop's "open" written down instead of done.
class RecordingUpdateService : public net::TMorvNetworkUpdateService
{
public:
    using net::TMorvNetworkUpdateService::TMorvNetworkUpdateService;
    bool open(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

// The application object with its Downloads folder in a scratch folder.
class UpdatingApp : public TMorvApplication
{
public:
    UpdatingApp(std::shared_ptr<IDialogService> dialogs, QString downloads)
        : TMorvApplication(QStringList{}, std::move(dialogs)), m_downloads(std::move(downloads))
    {
    }

protected:
    QString DownloadFolder() const override { return m_downloads + "/"; }

private:
    QString m_downloads;
};

class UpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(downloads.isValid());
        app.SetUpdateService(service);
    }
    void describe(const QByteArray &description) { server.serve("/latest.txt", description); }
    bool check() { return app.CheckLatestVersion(server.url("/latest.txt")); }

    gx::test::TinyHttpServer server;
    TestKey key;
    QTemporaryDir downloads;
    std::shared_ptr<gx::test::RecordingDialogService> dialogs =
        std::make_shared<gx::test::RecordingDialogService>();
    std::shared_ptr<RecordingUpdateService> service =
        std::make_shared<RecordingUpdateService>(key.publicPem(), 2000, 2000);
    UpdatingApp app{dialogs, downloads.path()};
};

struct DescriptionCase {
    const char *label;
    QByteArray description;
    TMorvVersionDelta expected;
    const char *currentRelease;
};

void PrintTo(const DescriptionCase &c, std::ostream *os)
{
    *os << c.label;
}

QByteArray description(const char *major, const char *minor, const char *release, const char *build)
{
    return QByteArray("# release description\r\nVERSION_INFO_MAJOR=") + major +
           "\r\nVERSION_INFO_MINOR=" + minor + "\r\nVERSION_INFO_RELEASE=" + release +
           "\r\nVERSION_INFO_BUILD=" + build + "\r\n";
}

class ReleaseDescriptionTest : public UpdateTest, public ::testing::WithParamInterface<DescriptionCase>
{
};

// The program is version 1.0.3.130.
TEST_P(ReleaseDescriptionTest, ComparesTheProgramWithTheCurrentRelease)
{
    const DescriptionCase &c = GetParam();
    describe(c.description);
    EXPECT_TRUE(check());
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), c.expected);
    EXPECT_EQ(app.VersionsInfo().CurrentRelease().VersionNoMMRB(), c.currentRelease);
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ReleaseDescriptionTest,
    ::testing::Values(DescriptionCase{"up_to_date", description("1", "0", "3", "130"),
                                      TMorvVersionDelta::mvdUpToDate, "1.0.3.130"},
                      DescriptionCase{"major", description("2", "0", "0", "0"),
                                      TMorvVersionDelta::mvdMajorOutOfDate, "2.0.0.0"},
                      DescriptionCase{"minor", description("1", "10", "0", "0"),
                                      TMorvVersionDelta::mvdMinorOutOfDate, "1.10.0.0"},
                      DescriptionCase{"release", description("1", "0", "4", "0"),
                                      TMorvVersionDelta::mvdReleaseOutOfDate, "1.0.4.0"},
                      DescriptionCase{"build", description("1", "0", "3", "131"),
                                      TMorvVersionDelta::mvdBuildOutOfDate, "1.0.3.131"},
                      DescriptionCase{"more_recent", description("1", "0", "3", "129"),
                                      TMorvVersionDelta::mvdMoreRecent, "1.0.3.129"},
                      DescriptionCase{"non_numeric_parts", description("1", "x", "", "-2"),
                                      TMorvVersionDelta::mvdMinorOutOfDate, "1.65535.65535.65535"},
                      DescriptionCase{"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0garbage=\xff", 21),
                                      TMorvVersionDelta::mvdUnknown, "65535.65535.65535.65535"}),
    [](const ::testing::TestParamInfo<DescriptionCase> &info) { return std::string(info.param.label); });

TEST_F(UpdateTest, FailedChecksLeaveTheComparisonUnknownQuickly)
{
    EXPECT_FALSE(check()) << "nothing served: 404";
    EXPECT_FALSE(app.CheckLatestVersion("http://127.0.0.1:1/latest.txt")) << "unreachable address";
    EXPECT_FALSE(app.CheckLatestVersion("file:///etc/hostname")) << "not a web address";
    describe(description("2", "0", "0", "0"));
    server.silent = true;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(check()) << "a server that never answers";
    EXPECT_LT(clock.elapsed(), 4000) << "the deadline bounds the wait";
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TMorvVersionDelta::mvdUnknown);
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

struct InstallerCase {
    const char *label;
    bool signatureServed;
    bool signedByTheReleaseKey;
    bool tampered; // the installer served differs from the one signed
    bool accepted;
};

void PrintTo(const InstallerCase &c, std::ostream *os)
{
    *os << c.label;
}

class InstallerTest : public UpdateTest, public ::testing::WithParamInterface<InstallerCase>
{
};

TEST_P(InstallerTest, OnlyAnInstallerWithAValidSignatureIsKeptAndOpened)
{
    const InstallerCase &c = GetParam();
    const QByteArray installer = QByteArray("!<arch>\ndebian-binary ") + QByteArray(200000, 'x');
    describe(description("1", "1", "0", "0") +
             "URL_INSTALLER=" + server.url("/pub/gx-orn_1.1.0.0_amd64.deb").toUtf8() + "\r\n");
    TestKey otherKey;
    const QByteArray signature = (c.signedByTheReleaseKey ? key : otherKey).sign(installer);
    server.serve("/pub/gx-orn_1.1.0.0_amd64.deb", c.tampered ? installer + "!" : installer);
    if (c.signatureServed)
        server.serve("/pub/gx-orn_1.1.0.0_amd64.deb.sig", signature);
    ASSERT_TRUE(check());

    EXPECT_EQ(app.DoUpdate(), c.accepted);
    const QString target = downloads.filePath("gx-orn_1.1.0.0_amd64.deb");
    EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files),
              c.accepted ? QStringList{"gx-orn_1.1.0.0_amd64.deb"} : QStringList())
        << "nothing unverified is left behind";
    if (c.accepted) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), installer);
        EXPECT_EQ(service->opened, QStringList{target});
        EXPECT_TRUE(dialogs->requests.isEmpty());
    } else {
        EXPECT_TRUE(service->opened.isEmpty());
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
        EXPECT_EQ(dialogs->requests[0].message, QString::fromUtf8(UpdateNotVerifiedMessage));
    }
}

INSTANTIATE_TEST_SUITE_P(Installers, InstallerTest,
                         ::testing::Values(InstallerCase{"good", true, true, false, true},
                                           InstallerCase{"tampered", true, true, true, false},
                                           InstallerCase{"other_key", true, false, false, false},
                                           InstallerCase{"no_signature", false, true, false, false}),
                         [](const ::testing::TestParamInfo<InstallerCase> &info) {
                             return std::string(info.param.label);
                         });

TEST_F(UpdateTest, FailedDownloadOrNoInstallerIsIgnored)
{
    describe(description("1", "1", "0", "0"));
    ASSERT_TRUE(check());
    EXPECT_FALSE(app.DoUpdate()) << "no URL_INSTALLER";
    describe(description("1", "1", "0", "0") + "URL_INSTALLER=" + server.url("/absent.deb").toUtf8() + "\n");
    ASSERT_TRUE(check());
    EXPECT_FALSE(app.DoUpdate());
    EXPECT_TRUE(QDir(downloads.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogs->requests.isEmpty());
    EXPECT_TRUE(service->opened.isEmpty());
}

TEST_F(UpdateTest, TheBuiltInReleaseKeyRefusesAnInstallerSignedByAnotherKey)
{
    const QByteArray installer("contenu");
    QTemporaryDir dir;
    QFile file(dir.filePath("i.deb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(installer);
    file.close();
    net::TMorvNetworkUpdateService builtIn;
    EXPECT_TRUE(net::TMorvNetworkUpdateService::BuiltInReleaseKey().startsWith("-----BEGIN PUBLIC KEY-----"));
    EXPECT_FALSE(builtIn.verify(file.fileName(), key.sign(installer)));
    EXPECT_TRUE(service->verify(file.fileName(), key.sign(installer)));
}

} // namespace
