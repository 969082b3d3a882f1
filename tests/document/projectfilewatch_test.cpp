// The watch of the open project's file: what it tells, once, and what it keeps quiet about.
#include "document/projectfilewatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gx;

namespace
{

using Change = TGxFileFingerprint::Change;

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QList<Change> told(const QSignalSpy &spy)
{
    QList<Change> changes;
    for (const QList<QVariant> &call : spy)
        changes << call.at(0).value<Change>();
    return changes;
}

} // namespace

TEST(ProjectFileWatch, TellsEachChangeOnceAndNothingAfterOurOwnSave)
{
    // The watcher needs an event loop of its own here: the document's other tests have none.
    int argc = 1;
    char name[] = "gx-document-tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    qRegisterMetaType<Change>("gx::TGxFileFingerprint::Change");

    QTemporaryDir dir;
    const QString file = dir.filePath("projet.gxorn");
    write(file, "notre version");
    ProjectFileWatch watch;
    QSignalSpy spy(&watch, &ProjectFileWatch::changed);
    watch.remember(file);
    EXPECT_EQ(watch.check(), Change::None);

    // Another program writes the file: the watcher tells without being asked.
    write(file, "la version d'un autre");
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_EQ(told(spy), QList<Change>{Change::Changed});
    EXPECT_EQ(watch.check(), Change::Changed);
    EXPECT_EQ(spy.size(), 1) << "told once";

    // Set aside: quiet while the file stays so; a save would still find it changed.
    watch.setAside();
    EXPECT_EQ(watch.check(), Change::Changed);
    EXPECT_EQ(told(spy), (QList<Change>{Change::Changed, Change::None}));
    write(file, "encore une autre");
    EXPECT_EQ(watch.check(), Change::Changed);
    EXPECT_EQ(told(spy).last(), Change::Changed) << "a new change is news again";

    // Our own save: the file as written is the one remembered.
    spy.clear();
    write(file, "notre nouvelle version");
    watch.remember(file);
    EXPECT_EQ(told(spy), QList<Change>{Change::None});
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.check(), Change::None);

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(watch.check(), Change::Gone);
    EXPECT_EQ(watch.toldChange(), Change::Gone);
    watch.forget();
    EXPECT_EQ(watch.check(), Change::None) << "no file, nothing to watch";
}
