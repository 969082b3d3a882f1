// A damaged or hostile guide beside the program: made by the test from the real one. Each is refused
// quickly with one French message, never waits, never inflates or lays out without bound, and the
// service keeps answering.
#include "core/app/morvapplication.h"
#include "support/recordingdialogservice.h"
#include "ui/help/helpcollection.h"
#include "ui/help/helpguard.h"
#include "ui/help/helpservice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gx;

namespace
{

const QString Collection = QString::fromUtf8(ui::HelpCollectionFileName);
const QString Guide = QString::fromUtf8(ui::HelpGuideFileName);

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. It returns void because ASSERT_TRUE leaves the function with a plain
// return.
void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Runs one statement with one bound value on an SQLite file of the guide.
void execute(const QString &file, const QString &statement, const QVariant &value = QVariant())
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.prepare(statement));
        // Without a value nothing is bound, so the statement must then have no placeholder.
        if (value.isValid())
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << statement.toStdString();
    }
    // The inner block has already destroyed db and query. Qt requires that no copy or query still
    // uses a connection when it is removed, and the next call takes the same name again.
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
}

// A compressed entry of the guide that declares 100 bytes and inflates to content.
QByteArray lyingEntry(const QByteArray &content)
{
    // qCompress puts the uncompressed length in front of the data as four bytes, highest first.
    // Writing 0, 0, 0, 100 over them declares 100 bytes and leaves the compressed data intact, so
    // just the declaration is false.
    QByteArray entry = qCompress(content, 1);
    entry[0] = 0;
    entry[1] = 0;
    entry[2] = 0;
    entry[3] = 100;
    return entry;
}

// Changes the stored bytes of the page and keeps its name and identifier, so the guide still lists
// index.html as before.
void replaceIndexPage(const QString &guide, const QByteArray &entry)
{
    execute(guide,
            QStringLiteral("UPDATE FileDataTable SET Data = ? WHERE Id = "
                           "(SELECT FileId FROM FileNameTable WHERE Name = 'index.html')"),
            entry);
}

// One way to spoil the guide. The function receives a folder that already holds copies of both
// files.
struct DamageCase {
    const char *name;
    // Damages the copy of the real guide in the program folder given.
    std::function<void(const QDir &)> damage;
};

// GoogleTest uses this to show the parameter. Without it a failure would print the raw bytes of
// the structure.
void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

// The generator is not given a fixed seed, so the bytes differ from one run to the next.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(QRandomGenerator::global()->generate());
    return bytes;
}

// Each case runs on its own fresh copies, so the order of the rows does not matter and damages do
// not add up.
const DamageCase DamageCases[] = {
    {"random_bytes",
     [](const QDir &d) {
         writeAll(d.filePath(Collection), randomBytes(65536));
         writeAll(d.filePath(Guide), randomBytes(65536));
     }},
    {"truncated_collection",
     [](const QDir &d) { writeAll(d.filePath(Collection), readAll(d.filePath(Collection)).left(8192)); }},
    {"truncated_guide",
     [](const QDir &d) { writeAll(d.filePath(Guide), readAll(d.filePath(Guide)).left(20000)); }},
    {"collection_is_a_fifo",
     [](const QDir &d) {
         // mkfifo fails when the name already exists, so the copy goes first. Opening a FIFO for
         // reading normally blocks until a writer opens it, which is the wait this case provokes.
         QFile::remove(d.filePath(Collection));
         ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(Collection)).constData(), 0600), 0);
     }},
    {"guide_is_a_fifo",
     [](const QDir &d) {
         QFile::remove(d.filePath(Guide));
         ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(Guide)).constData(), 0600), 0);
     }},
    {"guide_links_to_dev_zero",
     [](const QDir &d) {
         // /dev/zero never reaches an end of file, so reading it whole would not finish.
         QFile::remove(d.filePath(Guide));
         ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), d.filePath(Guide)));
     }},
    {"oversized_collection",
     [](const QDir &d) {
         // ReadWrite keeps the real content at the start of the file. It therefore still begins
         // like a good collection, and what is wrong is its size, one byte over the limit.
         QFile file(d.filePath(Collection));
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.resize(ui::HelpGuideLimits::MaxFileBytes + 1); // sparse: nothing is written
     }},
    {"collection_names_another_guide",
     [](const QDir &d) {
         // The collection stays a readable database, but the guide path recorded in it leads to a
         // device.
         execute(d.filePath(Collection), QStringLiteral("UPDATE NamespaceTable SET FilePath = ?"),
                 QStringLiteral("/dev/zero"));
     }},
    {"page_inflating_far_beyond_its_declared_size",
     [](const QDir &d) { replaceIndexPage(d.filePath(Guide), lyingEntry(QByteArray(64 << 20, ' '))); }},
    {"page_of_100000_nested_tags",
     [](const QDir &d) {
         // Five bytes a tag make 500,000 bytes, which compress well. The tags are never closed, so
         // the nesting reaches 100,000 levels.
         QByteArray page;
         for (int i = 0; i < 100000; ++i)
             page += "<div>";
         replaceIndexPage(d.filePath(Guide), lyingEntry(page));
     }},
};

// Gives each case a private program folder with copies of both help files, an empty cache folder
// and an application whose dialogs are recorded.
class DamagedGuide : public ::testing::TestWithParam<DamageCase>
{
protected:
    void SetUp() override
    {
        for (const QString &name : {Collection, Guide})
            ASSERT_TRUE(QFile::copy(QDir(GX_BIN_DIR).filePath(name), program.filePath(name)));
        // QFile::copy also copies the permissions. The damages write to these files, so write
        // access is given in case the installed ones are read-only.
        QFile::setPermissions(program.filePath(Collection), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(program.filePath(Guide), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Declared before app, whose initialiser uses it: members are built in the order of their
    // declaration.
    std::shared_ptr<test::RecordingDialogService> dialogs = std::make_shared<test::RecordingDialogService>();
    TMorvApplication app{QStringList{}, dialogs};
    QTemporaryDir program;
    QTemporaryDir cache;
};

// Damages the copies, asks twice for help and expects two refusals within the time limit but a
// single dialog.
TEST_P(DamagedGuide, IsRefusedQuicklyWithAFrenchMessageAndTheServiceKeepsAnswering)
{
    const QDir folder(program.path());
    GetParam().damage(folder);

    // Should anything still wait on a FIFO, a writer comes after a while and lets it go, so that
    // the test ends and fails instead of hanging.
    std::atomic<bool> done{false};
    // Waits up to 100 times 100 ms, about ten seconds, or until done is set, then opens both names
    // for writing and closes them. O_NONBLOCK makes the open fail at once on a FIFO nobody reads,
    // so this thread cannot get stuck itself. Regular files are not truncated.
    std::thread rescue([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (const QString &name : {Collection, Guide}) {
            const int fd =
                ::open(QFile::encodeName(folder.filePath(name)).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });

    ui::TQtHelpService service(program.path(), cache.path());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(service.showContents());
    EXPECT_FALSE(service.showTopic(10605));
    // Well below the ten seconds of the rescue thread, so a call that had to be freed by it fails
    // here.
    EXPECT_LT(clock.elapsed(), 5000);
    // Set before the join, which would otherwise last until the ten seconds are over.
    done = true;
    rescue.join();

    // One message for two refused calls: the second request is answered with false and no new
    // dialog.
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
    EXPECT_EQ(dialogs->requests[0].message, QString::fromUtf8(ui::HelpMissingMessage));
    // Checks the wording itself, as the comparison with the constant would still pass if the
    // constant changed.
    EXPECT_TRUE(dialogs->requests[0].message.startsWith("Le guide méthodologique est absent ou endommagé"));
}

INSTANTIATE_TEST_SUITE_P(Help, DamagedGuide, ::testing::ValuesIn(DamageCases),
                         [](const ::testing::TestParamInfo<DamageCase> &info) {
                             return std::string(info.param.name);
                         });

// The counterpart of the damaged cases: the same checks must let the real guide through, and each
// bound is tried on a small input.
TEST(HelpGuard, TheRealGuideIsSoundAndTheBoundsHold)
{
    QTemporaryDir cache;
    EXPECT_FALSE(ui::PrepareHelpCollection(GX_BIN_DIR, cache.path()).isEmpty());
    // Looks at the copy in the cache folder, so PrepareHelpCollection has to run first.
    EXPECT_TRUE(ui::GuideIsSound(cache.filePath(Guide)));
    const QByteArray page("<html><body><div><p>a<br>b<img src=x.png/></p><!-- c --></div></body></html>");
    // html, body, div and p are open together, which makes 4. The br and img tags take no closing
    // tag and add no level, nor does the comment.
    EXPECT_EQ(ui::HtmlNesting(page, 256), 4);
    EXPECT_EQ(ui::InflateGuideEntry(qCompress(page), 1024), page);
    // 2048 bytes against a bound of 1024. A refusal is a null array, which differs from an entry
    // that is merely empty.
    EXPECT_TRUE(ui::InflateGuideEntry(qCompress(QByteArray(2048, 'x')), 1024).isNull()) << "past the bound";
    EXPECT_TRUE(ui::InflateGuideEntry(qCompress(page).left(20), 1024).isNull()) << "truncated";
    QByteArray content;
    // The path can be opened and read, but it is a device and not a regular file.
    EXPECT_FALSE(ui::ReadRegularFile(QStringLiteral("/dev/zero"), 1024, &content));
    EXPECT_FALSE(ui::ReadRegularFile(cache.path(), 1024, &content)) << "a folder";
}

} // namespace
