/*
 * Opens small encrypted SQLite files through Database and checks reading by column name, key
 * handling, error reports and transactions. The fixture builds a new sample file in its own
 * temporary directory for each test, so a test may write to it without changing what the next one
 * reads. Failures are expected as DbError, and the tests compare its code or its text where the
 * cause matters.
 */
#include "core/db/database.h"
#include "core/db/statement.h"
#include "support/testdatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gx::db;

namespace
{

const QByteArray Key("clé-de-test");

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a directory that was not made.
        ASSERT_TRUE(dir.isValid());
        path = gx::test::buildEncryptedDatabase(dir, "sample.sdb", {"wrapper.sql"}, Key);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseTest, ReadsColumnsByNameIgnoringCaseWithNullConversions)
{
    Database db(path, OpenMode::ReadOnly, Key);
    auto query = db.prepare("SELECT * FROM Sample WHERE id = :pId");
    query.bind(":pId", 1);
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.textValue("NAME"), QString::fromUtf8("Entrepôt"));
    EXPECT_DOUBLE_EQ(query.doubleValue("amount"), 12.5);
    EXPECT_EQ(query.intValue("Counter"), 7);
    EXPECT_TRUE(query.boolValue("flag"));
    // The id selects a single row, so the second step reports the end.
    EXPECT_FALSE(query.step());

    // SQLite refuses to bind values to a statement that has been stepped and not reset.
    query.reset();
    query.bind(":pId", 2);
    ASSERT_TRUE(query.step());
    EXPECT_TRUE(query.isNull("Name"));
    // Null reads as an empty text, 0 or false, so only isNull tells it from a real value of that
    // kind.
    EXPECT_EQ(query.textValue("Name"), QString());
    EXPECT_EQ(query.doubleValue("Amount"), 0.0);
    EXPECT_EQ(query.intValue("Counter"), 0);
    EXPECT_FALSE(query.boolValue("Flag"));
    EXPECT_FALSE(query.isNull("id"));
}

TEST_F(DatabaseTest, UnknownParameterOrColumnIsAnError)
{
    Database db(path, OpenMode::ReadOnly, Key);
    auto query = db.prepare("SELECT id FROM Sample WHERE id = :pId");
    EXPECT_THROW(query.bind(":pOther", 1), DbError);
    query.bind(":pId", 1);
    ASSERT_TRUE(query.step());
    EXPECT_THROW(query.intValue("Missing"), DbError);
}

TEST_F(DatabaseTest, WrongKeyFailsAtOpenWithTheDriverMessage)
{
    try {
        Database db(path, OpenMode::ReadOnly, "mauvais");
        FAIL() << "opened with a wrong key";
    } catch (const DbError &e) {
        // The code may be an extended one, whose low byte holds the primary result code.
        EXPECT_EQ(e.code() & 0xff, 26); // SQLITE_NOTADB
        EXPECT_FALSE(std::string(e.what()).empty());
    }
}

// An empty password (a deployment setting left blank at build time) must fail, never give a file in
// clear: SQLCipher alone would refuse it without a message.
TEST_F(DatabaseTest, EmptyKeyNeverOpensOrCreatesAFileInClear)
{
    const QString created = dir.filePath("sans-cle.sdb");
    try {
        Database db(created, OpenMode::Create, QByteArray());
        FAIL() << "created without a key";
    } catch (const DbError &e) {
        EXPECT_NE(std::string(e.what()).find("Aucune clé de chiffrement"), std::string::npos) << e.what();
    }
    // SQLite may have made the file at opening, but nothing was written into it.
    EXPECT_EQ(QFile(created).size(), 0);
    EXPECT_THROW(Database(path, OpenMode::ReadOnly, QByteArray()), DbError);
}

// The key derived ahead of SQLCipher is the very key SQLCipher derives: a file it encrypted from a
// password opens, and whatever does not open tells the user exactly what the library's way tells.
TEST_F(DatabaseTest, KeyDerivedHereOpensWhatTheLibraryEncryptedAndFailsAsItDoes)
{
    Database db(path, OpenMode::ReadOnly, Key, KeyDerivation::Here);
    auto query = db.prepare("SELECT Name FROM Sample WHERE id = 1");
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.textValue("Name"), QString::fromUtf8("Entrepôt"));

    QFile plain(dir.filePath("plain.sdb"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // The 15 characters and 4081 zeros make 4096 bytes. The first zero completes the 16-byte
    // header of an unencrypted SQLite file.
    plain.write(QByteArray("SQLite format 3") + QByteArray(4081, '\0'));
    plain.close();
    const QString tooShort = dir.filePath("court.sdb");
    QFile shortFile(tooShort);
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("abc");
    shortFile.close();
    // Four ways to fail: a wrong key, an unencrypted file, a file of three bytes and a missing
    // file.
    for (const auto &[file, key] : {std::pair{path, QByteArray("mauvais")}, std::pair{plain.fileName(), Key},
                                    std::pair{tooShort, Key}, std::pair{dir.filePath("absent.sdb"), Key}}) {
        std::string byLibrary;
        std::string here;
        try {
            Database(file, OpenMode::ReadOnly, key, KeyDerivation::ByLibrary);
        } catch (const DbError &e) {
            byLibrary = e.what();
        }
        try {
            Database(file, OpenMode::ReadOnly, key, KeyDerivation::Here);
        } catch (const DbError &e) {
            here = e.what();
        }
        // Without this check, two opens that both succeeded would leave two empty texts and pass
        // as equal.
        EXPECT_FALSE(byLibrary.empty()) << file.toStdString();
        EXPECT_EQ(here, byLibrary) << file.toStdString();
    }
}

TEST_F(DatabaseTest, MissingFileFailsReadOnlyOpen)
{
    EXPECT_THROW(Database(dir.filePath("absent.sdb"), OpenMode::ReadOnly, Key), DbError);
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    Database db(path, OpenMode::ReadWrite, Key);
    {
        // Leaves its block without commit, so the destructor undoes the insert.
        Transaction transaction(db);
        db.prepare("INSERT INTO Sample (Name) VALUES (:pName)").bind(":pName", QString("perdu")).step();
        // The sample already has rows 1 and 2.
        EXPECT_EQ(db.lastInsertRowId(), 3);
    }
    {
        Transaction transaction(db);
        auto insert = db.prepare("INSERT INTO Sample (Name) VALUES (:pName)");
        insert.bind(":pName", QString("gardé")).step();
        transaction.commit();
    }
    // Only inserted rows have an id above 2. Had "perdu" survived, the count would be 2 and the
    // maximum "perdu", which sorts after "gardé".
    auto count = db.prepare("SELECT count(*) AS n, max(Name) AS last FROM Sample WHERE id > 2");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.intValue("n"), 1);
    EXPECT_EQ(count.textValue("last"), QString::fromUtf8("gardé"));
}

TEST_F(DatabaseTest, CreatedFileIsUnreadableAsPlainText)
{
    const QString created = dir.filePath("nouveau.sdb");
    {
        // The block closes the database before the file's bytes are read.
        Database db(created, OpenMode::Create, Key);
        db.exec("CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('secret-visible');");
    }
    QFile file(created);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("secret-visible"));
}

} // namespace
