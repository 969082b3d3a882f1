// A save that fails or is interrupted leaves the previous file as it was and nothing beside it.
#include "projectfiletest.h"

#include "core/file/projectfilewriter.h"

#include <QDir>
#include <QFile>

using namespace gx;
using namespace gx::test;

namespace
{

class ProjectFileSave : public ProjectFileTest
{
protected:
    void TearDown() override { TGxTavProjectFileWriter::SetRowWrittenHook({}); }
};

struct Interruption {
    const char *name;
    int failAtRow; // rows of the full project: tag 1, project 2, buildings 3 and 9, last selection 16
};

void PrintTo(const Interruption &c, std::ostream *out)
{
    *out << c.name;
}

class ProjectFileInterruptedSave : public ProjectFileSave, public ::testing::WithParamInterface<Interruption>
{
};

TEST_P(ProjectFileInterruptedSave, LeavesThePreviousFileIntactAndNoTemporaryFile)
{
    const QString file = path("projet.gxorn");
    auto previous = smallProject();
    ASSERT_TRUE(previous->SaveToFile(file));
    const QString before = dump(file);

    auto project = fullProject();
    project->Filename = QStringLiteral("ailleurs.gxorn");
    project->DBID = 77;
    int rowsWritten = 0;
    TGxTavProjectFileWriter::SetRowWrittenHook([&](int row) {
        rowsWritten = row;
        if (row == GetParam().failAtRow)
            throw std::runtime_error("panne simulée");
    });
    EXPECT_THROW(project->SaveToFile(file), std::runtime_error);
    EXPECT_EQ(rowsWritten, GetParam().failAtRow);

    EXPECT_EQ(dump(file), before);
    EXPECT_EQ(filesInDir(), QStringList{"projet.gxorn"});
    // The model keeps what it had: no file name, id or cleared flag from a file that does not exist.
    EXPECT_EQ(project->Filename, "ailleurs.gxorn");
    EXPECT_EQ(project->DBID, 77);
    EXPECT_TRUE(project->IsModified());

    TGxTavProjectFileWriter::SetRowWrittenHook({});
    bool ok = false;
    auto reopened = load(file, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(describe(*reopened), describe(*previous));
}

const Interruption Interruptions[] = {
    {"AfterTheTag", 1},
    {"AfterTheProject", 2},
    {"AfterTheSecondBuilding", 9},
    {"AfterTheLastRow", 16},
};

INSTANTIATE_TEST_SUITE_P(Rows, ProjectFileInterruptedSave, ::testing::ValuesIn(Interruptions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectFileSave, FailedReplacementLeavesTheTargetAndNoTemporaryFile)
{
    // A folder holding a file cannot be replaced by a file: the complete new file is refused at the
    // very last step.
    ASSERT_TRUE(QDir(dir.path()).mkpath("projet.gxorn"));
    QFile inside(path("projet.gxorn/garder.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();

    auto project = smallProject();
    EXPECT_THROW(project->SaveToFile(path("projet.gxorn")), std::runtime_error);
    EXPECT_EQ(filesInDir(), QStringList{"projet.gxorn"});
    EXPECT_TRUE(QFileInfo(path("projet.gxorn/garder.txt")).exists());
}

TEST_F(ProjectFileSave, RemovesTemporaryFilesLeftByACrashedSaveOfTheSameFile)
{
    const QStringList leftovers{"projet.gxorn.tmp-0badcafe", "projet.gxorn.tmp-0badcafe-journal"};
    const QStringList others{"autre.gxorn.tmp-0badcafe", "projet.gxorn.tmp-copie"};
    for (const QString &name : leftovers + others) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto project = smallProject();
    ASSERT_TRUE(project->SaveToFile(path("projet.gxorn")));

    QStringList expected = others;
    expected << "projet.gxorn";
    expected.sort();
    EXPECT_EQ(filesInDir(), expected);
}

} // namespace
