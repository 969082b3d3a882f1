/*
 * Checks the life of a temporary folder object: it creates a uniquely named folder under a given
 * parent and removes it with its content when released, unless told to keep it. The last test
 * makes removal impossible and reads the error that Delete throws. Everything happens inside a
 * QTemporaryDir owned by the fixture.
 */
#include "core/app/morvtempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace gx;

namespace
{

// A failed ASSERT here leaves only this function; the calling test goes on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class TempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(TempFolderTest, CreatesAGuidFolderAndRemovesItWithItsContentWhenReleased)
{
    const QString parent = dir.filePath("a/b");
    QString path;
    {
        const IMorvTempFolder folder = std::make_shared<TMorvTempFolder>(parent);
        path = folder->Path();
        // The name is a GUID in braces with upper-case hex digits, and the path ends with a slash,
        // so callers can append names directly. The parent is escaped because a path may hold
        // characters special to a regular expression.
        const QRegularExpression shape("^" + QRegularExpression::escape(parent) +
                                       "/\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}/$");
        EXPECT_TRUE(shape.match(path).hasMatch()) << path.toStdString();
        ASSERT_TRUE(QDir().mkpath(path + "sous-dossier"));
        touch(path + "sous-dossier/fichier.txt");
        // A second owner; the folder is removed once both holders are gone at the end of this
        // block.
        const IMorvTempFolder sharedHolder = folder;
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo(parent).isDir());
}

TEST_F(TempFolderTest, KeptWhenToldNotToDelete)
{
    QString path;
    {
        TMorvTempFolder folder(dir.path());
        folder.SetDeleteOnFree(false);
        path = folder.Path();
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(TempFolderTest, FailedRemovalNamesTheFolder)
{
    TMorvTempFolder folder(dir.path());
    touch(folder.Path() + "verrouille.txt");
    // Make the removal fail: permissions stop an ordinary user, the immutable flag stops root.
    const bool root = geteuid() == 0;
    const QString guard = folder.Path();
    // Removing a file needs write permission on the folder that holds it, so taking that away is
    // enough to make Delete fail.
    const bool locked = root ? QProcess::execute("chattr", {"+i", guard}) == 0
                             : QFile::setPermissions(guard, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!locked)
        GTEST_SKIP() << "cannot make a folder undeletable here";
    std::string message;
    try {
        folder.Delete();
    } catch (const std::exception &e) {
        message = e.what();
    }
    // Unlocked before the check, so that the destructors of folder and dir can still remove the
    // content.
    if (root)
        QProcess::execute("chattr", {"-i", guard});
    else
        QFile::setPermissions(guard,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(message,
              "Erreur de suppression de dossier (TMorvTempFolder.Delete : " + guard.toStdString() + " )");
}

} // namespace
