// The version check and the update over real HTTP, against a server on 127.0.0.1 started by the
// test, with installers signed by a key made for the test.
#include "core/app/morvapplication.h"
#include "net/networkupdateservice.h"
#include "net/transfer.h"
#include "support/recordingdialogservice.h"
#include "ui/dialogs/downloadprogress.h"
#include "ui/net/httpserver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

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
    // A null library context and property query select OpenSSL's defaults. Each instance draws a
    // fresh key pair, so a signature made by one TestKey does not verify with the public half of
    // another.
    TestKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")) {}
    ~TestKey() { EVP_PKEY_free(m_key); }
    // The destructor frees the key, so a copy would free the same pointer a second time.
    TestKey(const TestKey &) = delete;
    TestKey &operator=(const TestKey &) = delete;

    QByteArray publicPem() const
    {
        // PEM is written through a memory BIO, so the key does not touch the disk.
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, m_key);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        // BIO_get_mem_data only points into the BIO's own buffer. The bytes are copied here,
        // before BIO_free releases that buffer.
        QByteArray pem(data, int(size));
        BIO_free(bio);
        return pem;
    }
    QByteArray sign(const QByteArray &content) const
    {
        // Signing takes two EVP_DigestSign calls: with a null output the first gives the largest
        // possible size, and the second writes the signature and sets the real size. If setting up
        // or measuring fails, the result is an empty array.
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
            // An ECDSA signature is DER encoded and varies in length. For P-256 the first call may
            // reserve 72 bytes and the second fill only 70 or 71, so the spare tail is cut off, as
            // it would not belong to the signature.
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
        // Reporting success lets the update end as if the desktop had taken the file. Tests read
        // the list to learn whether an installer got this far, and under which path.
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
    // QTemporaryDir::path() has no trailing slash, so it is added here to what the application
    // receives.
    QString DownloadFolder() const override { return m_downloads + "/"; }

private:
    QString m_downloads;
};

// Shared ground of the update tests: the server publishes a release description, check() makes the
// application read it, and DoUpdate() then acts on what was read. Tests look at the outcome in
// three places: the Downloads folder, the recorded dialogs and the paths the service was asked to
// open.
class UpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server without a port.
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(downloads.isValid());
        app.SetUpdateService(service);
    }
    // Serving the same path again replaces the earlier text, but the application sees the new one
    // only at the next check().
    void describe(const QByteArray &description) { server.serve("/latest.txt", description); }
    bool check() { return app.CheckLatestVersion(server.url("/latest.txt")); }
    // A release description naming the installer at path, of size bytes, read by the program.
    void describeInstaller(const QString &path, qint64 size)
    {
        // The announced size comes from the caller and not from the body served, which lets a test
        // make the two disagree.
        describe("VERSION_INFO_MAJOR=1\nVERSION_INFO_MINOR=1\nURL_INSTALLER=" + server.url(path).toUtf8() +
                 "\nINSTALLER_SIZE=" + QByteArray::number(size) + "\n");
        // A failed ASSERT leaves only this helper: the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(check());
    }
    // Everything in the Downloads folder, hidden entries included.
    QStringList downloadsContent() const
    {
        // Hidden shows dot files and System shows dangling links, so a leftover of either kind
        // also makes a test for an empty folder fail.
        return QDir(downloads.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The one message told, as "message | content".
    QString toldOnce() const
    {
        // Any other count is turned into text such as "0 messages". The comparison in the test
        // then fails with a readable value, and requests[0] is not read from an empty list.
        if (dialogs->requests.size() != 1)
            return QStringLiteral("%1 messages").arg(dialogs->requests.size());
        return dialogs->requests[0].message + " | " + dialogs->requests[0].content;
    }
    // Builds the expected text in the form toldOnce() returns, so both must keep the same
    // separator.
    static QString told(const char *message, const char *reason)
    {
        return QString::fromUtf8(message) + " | " + QString::fromUtf8(reason);
    }

    gx::test::TinyHttpServer server;
    // Declared before service, whose initializer calls key.publicPem(). Members are built in
    // declaration order, so moving the key below would read it before it exists.
    TestKey key;
    QTemporaryDir downloads;
    std::shared_ptr<gx::test::RecordingDialogService> dialogs =
        std::make_shared<gx::test::RecordingDialogService>();
    // The service checks signatures against the test key's public half, so what key.sign() returns
    // is accepted and another key's signature is not.
    std::shared_ptr<RecordingUpdateService> service =
        std::make_shared<RecordingUpdateService>(key.publicPem(), 2000, 2000);
    // Built last because it takes the dialogs and the folder path, and therefore destroyed first,
    // while both still exist.
    UpdatingApp app{dialogs, downloads.path()};
};

// One published description, with the comparison and the release number the program must draw from
// it.
struct DescriptionCase {
    const char *label;
    QByteArray description;
    TMorvVersionDelta expected;
    const char *currentRelease;
};

// GoogleTest finds PrintTo by argument type. Without it a failing case would be printed as raw
// bytes instead of its label.
void PrintTo(const DescriptionCase &c, std::ostream *os)
{
    *os << c.label;
}

// Lines end in CRLF and a comment line comes first, whereas describeInstaller() writes bare LF.
// Between them the tests cover both line endings.
QByteArray description(const char *major, const char *minor, const char *release, const char *build)
{
    return QByteArray("# release description\r\nVERSION_INFO_MAJOR=") + major +
           "\r\nVERSION_INFO_MINOR=" + minor + "\r\nVERSION_INFO_RELEASE=" + release +
           "\r\nVERSION_INFO_BUILD=" + build + "\r\n";
}

// Bytes of a picture, not a description: its NUL bytes included, its terminating NUL not.
constexpr char PngLike[] = "\x89PNG\r\n\x1a\n\0\0garbage=\xff";

class ReleaseDescriptionTest : public UpdateTest, public ::testing::WithParamInterface<DescriptionCase>
{
};

// The program is version 1.0.3.130.
TEST_P(ReleaseDescriptionTest, ComparesTheProgramWithTheCurrentRelease)
{
    const DescriptionCase &c = GetParam();
    describe(c.description);
    // The check succeeds even for the garbage row: its result tells whether a text was fetched,
    // and the comparison tells whether it made sense.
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
                      DescriptionCase{"garbage", QByteArray(PngLike, sizeof PngLike - 1),
                                      TMorvVersionDelta::mvdUnknown, "65535.65535.65535.65535"}),
    [](const ::testing::TestParamInfo<DescriptionCase> &info) { return std::string(info.param.label); });

TEST_F(UpdateTest, FailedChecksLeaveTheComparisonUnknownQuickly)
{
    EXPECT_FALSE(check()) << "nothing served: 404";
    EXPECT_FALSE(app.CheckLatestVersion("http://127.0.0.1:1/latest.txt")) << "unreachable address";
    EXPECT_FALSE(app.CheckLatestVersion("file:///etc/hostname")) << "not a web address";
    // A readable, newer release is now in place, so the next failure can come only from the
    // server's silence and not from a 404.
    describe(description("2", "0", "0", "0"));
    server.silent = true;
    QElapsedTimer clock;
    // The clock starts after the three other failures, so the bound applies to the silent server
    // alone.
    clock.start();
    EXPECT_FALSE(check()) << "a server that never answers";
    EXPECT_LT(clock.elapsed(), 4000) << "the deadline bounds the wait";
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TMorvVersionDelta::mvdUnknown);
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

// Each flag controls one thing the server offers. Without signatureServed the .sig path answers
// 404; the other two flags make a signature that exists but does not match.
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
    // The text before the filling is 22 bytes long, so the installer has 200022 bytes and byte 30
    // lies among the 'x'.
    const QByteArray installer = QByteArray("!<arch>\ndebian-binary ") + QByteArray(200000, 'x');
    describeInstaller("/pub/gx-orn_1.1.0.0_amd64.deb", installer.size());
    TestKey otherKey;
    // Both operands are lvalues of the same type, so the conditional picks one by reference.
    // TestKey could not be copied here.
    const QByteArray signature = (c.signedByTheReleaseKey ? key : otherKey).sign(installer);
    // Tampering swaps one byte for another at position 30. The length still equals the announced
    // size, so only the signature can reveal the change.
    server.serve("/pub/gx-orn_1.1.0.0_amd64.deb",
                 c.tampered ? QByteArray(installer).replace(30, 1, "!") : installer);
    if (c.signatureServed)
        server.serve("/pub/gx-orn_1.1.0.0_amd64.deb.sig", signature);
    ASSERT_TRUE(check());

    EXPECT_EQ(app.DoUpdate(), c.accepted);
    const QString target = downloads.filePath("gx-orn_1.1.0.0_amd64.deb");
    // The listing includes hidden entries, so a refused download must also have removed its
    // partial file.
    EXPECT_EQ(downloadsContent(), c.accepted ? QStringList{"gx-orn_1.1.0.0_amd64.deb"} : QStringList())
        << "nothing unverified is left behind";
    if (c.accepted) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), installer);
        // Comparing the whole list shows that the installer was opened exactly once, and under its
        // final name.
        EXPECT_EQ(service->opened, QStringList{target});
        EXPECT_TRUE(dialogs->requests.isEmpty());
    } else {
        EXPECT_TRUE(service->opened.isEmpty());
        // Fatal, because the lines below index the first request.
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
        EXPECT_EQ(dialogs->requests[0].message, QString::fromUtf8(UpdateNotVerifiedMessage));
        EXPECT_EQ(dialogs->requests[0].content, QString::fromUtf8(UpdateSignatureReason));
    }
}

// Only the first row meets all the conditions. Each of the others breaks a single one, so a
// refusal points to the check that made it.
INSTANTIATE_TEST_SUITE_P(Installers, InstallerTest,
                         ::testing::Values(InstallerCase{"good", true, true, false, true},
                                           InstallerCase{"tampered", true, true, true, false},
                                           InstallerCase{"other_key", true, false, false, false},
                                           InstallerCase{"no_signature", false, true, false, false}),
                         [](const ::testing::TestParamInfo<InstallerCase> &info) {
                             return std::string(info.param.label);
                         });

// An older release, or this very one, correctly signed and served on the loopback: refused before
// anything is fetched, with its message.
TEST_F(UpdateTest, AReleaseNoNewerThanThisOneIsNeverDownloaded)
{
    const QByteArray installer = QByteArray("!<arch>\ndebian-binary ") + QByteArray(1000, 'x');
    const auto offer = [&](const QString &path) {
        server.serve(path, installer);
        server.serve(path + ".sig", key.sign(installer));
        return "\nURL_INSTALLER=" + server.url(path).toUtf8() +
               "\nINSTALLER_SIZE=" + QByteArray::number(installer.size()) + "\n";
    };
    const TMorvVersion running = app.VersionsInfo().Application();
    const QByteArray thisOne = description(
        QByteArray::number(running.MajorNo).constData(), QByteArray::number(running.MinorNo).constData(),
        QByteArray::number(running.ReleaseNo).constData(), QByteArray::number(running.BuildNo).constData());
    const QByteArray runningText = running.VersionNoMMRB().toUtf8();
    struct Offer {
        QByteArray description;
        QString installer;
        const char *offered; // the version the message names
    };
    // The description's version, with a package name that carries none; then a description that
    // claims a newer release over a package whose name says it is older.
    for (const Offer &c :
         {Offer{description("1", "0", "0", "0"), "/pub/ancienne.deb", "1.0.0.0"},
          Offer{thisOne, "/pub/meme.deb", runningText.constData()},
          Offer{description("9", "0", "0", "0"), "/pub/gx-orn_1.0.0.0_amd64.deb", "1.0.0.0"}}) {
        dialogs->requests.clear();
        describe(c.description + offer(c.installer));
        ASSERT_TRUE(check());
        EXPECT_FALSE(app.DoUpdate()) << c.installer.toStdString();
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
        EXPECT_EQ(dialogs->requests[0].message,
                  QStringLiteral("La version proposée n'est pas plus récente que la version installée."));
        EXPECT_TRUE(dialogs->requests[0].content.startsWith(QStringLiteral("Version proposée : ") +
                                                            QString::fromUtf8(c.offered) + " ;"))
            << dialogs->requests[0].content.toStdString();
        EXPECT_TRUE(downloadsContent().isEmpty());
        EXPECT_TRUE(service->opened.isEmpty());
    }
}

TEST_F(UpdateTest, NoInstallerIsQuietAFailedDownloadIsTold)
{
    // A newer release without an installer address gives nothing to download: DoUpdate() returns
    // false and no dialog appears.
    describe(description("1", "1", "0", "0"));
    ASSERT_TRUE(check());
    EXPECT_FALSE(app.DoUpdate()) << "no URL_INSTALLER";
    EXPECT_TRUE(dialogs->requests.isEmpty());
    // This path is not served, so the transfer meets a 404. The first half told nothing, so
    // toldOnce() must find exactly this one message.
    describeInstaller("/absent.deb", 1000);
    EXPECT_FALSE(app.DoUpdate());
    EXPECT_TRUE(downloadsContent().isEmpty());
    EXPECT_EQ(toldOnce(), told(UpdateNotDownloadedMessage, UpdateInterruptedReason));
    EXPECT_TRUE(service->opened.isEmpty());
}

// The lines are appended directly to a URL without a path, so each value starts with the "/" of
// the installer's name.
struct HostileDescriptionCase {
    const char *label;
    QByteArray installerLines; // after "URL_INSTALLER=<server>"
};

void PrintTo(const HostileDescriptionCase &c, std::ostream *os)
{
    *os << c.label;
}

class HostileDescriptionTest : public UpdateTest, public ::testing::WithParamInterface<HostileDescriptionCase>
{
};

// Whatever the description says, the installer's name and size are refused before anything is
// fetched: nothing is written, the person is told that the description could not be read.
TEST_P(HostileDescriptionTest, IsRefusedBeforeAnyDownloadAndTold)
{
    // The body is 7 bytes long, matching the INSTALLER_SIZE=7 of the rows about names, so the size
    // cannot be what gets those rows refused.
    for (const char *name : {"/gxinst-1.1.deb", "/gxinst-1.1.deb ", "/.gxinst.deb", "/gxinst.sh"})
        server.serve(name, "contenu");
    describe("VERSION_INFO_MAJOR=1\nURL_INSTALLER=" + server.url(QString()).toUtf8() +
             GetParam().installerLines + "\n");
    // The version part is still readable, so the check succeeds. The refusal has to come from
    // DoUpdate().
    ASSERT_TRUE(check());
    EXPECT_FALSE(app.DoUpdate());
    EXPECT_TRUE(downloadsContent().isEmpty()) << downloadsContent().join(", ").toStdString();
    EXPECT_EQ(toldOnce(), told(UpdateNotDownloadedMessage, UpdateUnreadableDescriptionReason));
    EXPECT_TRUE(service->opened.isEmpty());
}

// The first six rows spoil the name and keep a plausible size; the last four keep a good name and
// spoil the size. The raw NUL is added as a separate char, because a string literal converted to
// QByteArray would end at it.
INSTANTIATE_TEST_SUITE_P(
    Update, HostileDescriptionTest,
    ::testing::Values(HostileDescriptionCase{"nul_in_the_name",
                                             QByteArray("/gxinst-1.1.deb") + '\0' + " \nINSTALLER_SIZE=7"},
                      HostileDescriptionCase{"encoded_nul", "/gxinst-1.1.deb%00\nINSTALLER_SIZE=7"},
                      HostileDescriptionCase{"encoded_trailing_space",
                                             "/gxinst-1.1.deb%20\nINSTALLER_SIZE=7"},
                      HostileDescriptionCase{"garbage", "/\xff\xfe\x1b[2J\x07.deb\nINSTALLER_SIZE=7"},
                      HostileDescriptionCase{"hidden_name", "/.gxinst.deb\nINSTALLER_SIZE=7"},
                      HostileDescriptionCase{"not_a_package", "/gxinst.sh\nINSTALLER_SIZE=7"},
                      HostileDescriptionCase{"no_size", "/gxinst-1.1.deb"},
                      HostileDescriptionCase{"size_not_a_number", "/gxinst-1.1.deb\nINSTALLER_SIZE=sept"},
                      HostileDescriptionCase{"size_zero", "/gxinst-1.1.deb\nINSTALLER_SIZE=0"},
                      HostileDescriptionCase{"size_beyond_any_installer",
                                             "/gxinst-1.1.deb\nINSTALLER_SIZE=99999999999999"}),
    [](const ::testing::TestParamInfo<HostileDescriptionCase> &info) {
        return std::string(info.param.label);
    });

// Links planted where the download goes, or under the installer's name, are never written through:
// the file they point to keeps its content.
TEST_F(UpdateTest, PlantedLinksAreNeverWrittenThrough)
{
    // The target lies outside the Downloads folder, so writing through a link would change a file
    // the update has no business with.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victime.txt");
    {
        // The inner block closes the file, which puts its content on disk before the links are
        // made.
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a garder");
    }
    const QByteArray installer = QByteArray("!<arch>\n") + QByteArray(5000, 'y');
    server.serve("/gx-orn_1.2.deb", installer);
    server.serve("/gx-orn_1.2.deb.sig", key.sign(installer));
    const QString target = downloads.filePath("gx-orn_1.2.deb");
    // Both names the update would write to are taken by links: the .part name and the final one.
    ASSERT_TRUE(QFile::link(victim, target + ".part"));
    ASSERT_TRUE(QFile::link(victim, target));

    // The transfer itself refuses to write through an existing link.
    EXPECT_EQ(net::runTransfer(QUrl(server.url("/gx-orn_1.2.deb")), {}, nullptr, target + ".part"),
              net::TransferResult::Failed);

    // The update must still succeed with both links in place: they are to be replaced, not merely
    // refused.
    describeInstaller("/gx-orn_1.2.deb", installer.size());
    EXPECT_TRUE(app.DoUpdate());
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), QByteArray("a garder"));
    // Checked apart from the content, because opening the target would follow a link and could not
    // tell the two situations apart.
    EXPECT_FALSE(QFileInfo(target).isSymLink()) << "the link under the installer's name is replaced";
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), installer);
}

struct StalledCase {
    const char *label;
    int trickleMs;      // 0: served at once
    int announcedExtra; // INSTALLER_SIZE = served size + this
    bool silent;
};

void PrintTo(const StalledCase &c, std::ostream *os)
{
    *os << c.label;
}

class StalledDownloadTest : public UpdateTest, public ::testing::WithParamInterface<StalledCase>
{
};

// A server that never answers, trickles, or sends more than announced: the download stops within a
// few seconds, nothing is kept, the person is told.
TEST_P(StalledDownloadTest, StopsQuicklyAndIsTold)
{
    const StalledCase &c = GetParam();
    // This service replaces the fixture's one in the application, so the opened paths are read
    // from quick and not from service.
    auto quick = std::make_shared<RecordingUpdateService>(key.publicPem(), 2000, 500, 64);
    app.SetUpdateService(quick);
    const QByteArray installer(4000, 'z');
    // At 50 ms a byte the 4000 bytes would need 200 seconds, far more than the 3 seconds allowed
    // below.
    if (c.trickleMs > 0)
        server.trickle("/gx-orn_1.3.deb", installer, c.trickleMs);
    else
        server.serve("/gx-orn_1.3.deb", installer);
    // The signature is valid, so a refusal cannot be put down to it. The message must name the
    // interruption.
    server.serve("/gx-orn_1.3.deb.sig", key.sign(installer));
    // With an extra of -1 the description announces 3999 bytes while the server sends 4000.
    describeInstaller("/gx-orn_1.3.deb", installer.size() + c.announcedExtra);
    // Set only now, because describeInstaller() needs an answer from the server for its own check.
    server.silent = c.silent;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(app.DoUpdate());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(downloadsContent().isEmpty()) << downloadsContent().join(", ").toStdString();
    EXPECT_EQ(toldOnce(), told(UpdateNotDownloadedMessage, UpdateInterruptedReason));
    EXPECT_TRUE(quick->opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Update, StalledDownloadTest,
                         ::testing::Values(StalledCase{"silent_server", 0, 0, true},
                                           StalledCase{"one_byte_at_a_time", 50, 0, false},
                                           StalledCase{"larger_than_announced", 0, -1, false}),
                         [](const ::testing::TestParamInfo<StalledCase> &info) {
                             return std::string(info.param.label);
                         });

// The window program's progress dialog: shown during the download, "Annuler" stops it at once,
// nothing is kept and nothing more is said.
TEST_F(UpdateTest, TheProgressDialogShowsAndAnnulerStopsTheDownload)
{
    auto patient = std::make_shared<RecordingUpdateService>(key.publicPem(), 2000, 2000, 0);
    // The real dialog is plugged into this service only; the other update tests run without a
    // progress window.
    patient->SetProgress(std::make_shared<ui::TDownloadProgressDialog>());
    app.SetUpdateService(patient);
    const QByteArray installer(4000, 'w');
    // One byte every 20 ms makes 4000 bytes last 80 seconds, so an early return can come only from
    // the cancellation.
    server.trickle("/gx-orn_1.4.deb", installer, 20);
    describeInstaller("/gx-orn_1.4.deb", installer.size());

    bool seen = false;
    QString cancelCaption;
    int value = -1;
    // Armed before DoUpdate(), which does not return until the download ends. The callback runs
    // from the events processed during that wait, while the locals it captures are still alive.
    QTimer::singleShot(600, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(w);
            // Other top-level widgets may exist, so the dialog is picked by type, object name and
            // visibility. Renaming the object would leave seen false.
            if (!dialog || dialog->objectName() != "dlgTelechargement" || !dialog->isVisible())
                continue;
            seen = true;
            // Value and caption are read before the click, since cancelling resets a
            // QProgressDialog.
            value = dialog->value();
            if (auto *cancel = dialog->findChild<QPushButton *>()) {
                cancelCaption = cancel->text();
                cancel->click();
            }
        }
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(app.DoUpdate());
    EXPECT_LT(clock.elapsed(), 2000) << "a download of 80 s stops at once";
    EXPECT_TRUE(seen);
    EXPECT_EQ(cancelCaption, "Annuler");
    // After 600 ms at most about 30 of the 4000 bytes have been sent, less than one percent, yet
    // the bar must already have left zero.
    EXPECT_GT(value, 0) << "the bar moves";
    EXPECT_TRUE(downloadsContent().isEmpty());
    // A cancellation is the person's own choice, so it stays silent, unlike the interrupted
    // downloads above.
    EXPECT_TRUE(dialogs->requests.isEmpty()) << toldOnce().toStdString();
}

TEST_F(UpdateTest, TheBuiltInReleaseKeyRefusesAnInstallerSignedByAnotherKey)
{
    const QByteArray installer("contenu");
    QTemporaryDir dir;
    QFile file(dir.filePath("i.deb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(installer);
    // Closing flushes the buffered bytes, so verify() reads the complete file.
    file.close();
    net::TMorvNetworkUpdateService builtIn;
    EXPECT_TRUE(net::TMorvNetworkUpdateService::BuiltInReleaseKey().startsWith("-----BEGIN PUBLIC KEY-----"));
    EXPECT_FALSE(builtIn.verify(file.fileName(), key.sign(installer)));
    // The control for the refusal above: the same file with a signature from the same key passes
    // when the service holds the matching public half, so the refusal was due to the key.
    EXPECT_TRUE(service->verify(file.fileName(), key.sign(installer)));
}

} // namespace
