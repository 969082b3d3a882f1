/*
 * Checks the order in which a named resource is looked up: a file in the Ressources folder, then
 * the Ressources.rcc library beside the program, then the resources built into the program. The
 * fixture lays out a temporary program folder with the sources a case asks for, and the test
 * compares both the origin number and the bytes loaded.
 */
#include "core/app/resourceloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;

namespace
{

// The origin is the value Load returns: 1 for the folder, 2 for the resource file, 3 for the
// program. Here 0 marks a case where Load must throw instead.
struct ResourceCase {
    const char *label;
    bool fileInFolder;  // Ressources/orn.png holds "image du dossier"
    bool libraryBeside; // Ressources.rcc holds ORN_ProgImg
    const char *name;
    const char *filename;
    int origin;
    const char *content;
};

// Test names in listings show the case, not its bytes.
void PrintTo(const ResourceCase &c, std::ostream *os)
{
    *os << c.label;
}

class ResourceLookupTest : public ::testing::TestWithParam<ResourceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        const ResourceCase &c = GetParam();
        if (c.fileInFolder) {
            ASSERT_TRUE(QDir(program.path()).mkpath("Ressources"));
            QFile file(program.filePath("Ressources/orn.png"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("image du dossier");
        }
        if (c.libraryBeside) {
            ASSERT_TRUE(QFile::copy(GX_TEST_RCC, program.filePath("Ressources.rcc")));
        }
    }
    QTemporaryDir program;
};

TEST_P(ResourceLookupTest, FolderThenResourceFileThenProgram)
{
    const ResourceCase &c = GetParam();
    const TMorvResourceLoader loader(program.path() + "/");
    // Starts with other bytes so that a load that appended to the buffer, or left it alone, would
    // fail the comparison.
    QByteArray content = "ancien contenu";
    if (c.origin == 0) {
        try {
            loader.Load(content, c.name, c.filename);
            FAIL() << "found " << content.constData();
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ(e.what(), "Ressources introuvables");
        }
        return;
    }
    EXPECT_EQ(loader.Load(content, c.name, c.filename), c.origin);
    EXPECT_EQ(content, QByteArray(c.content));
}

// With both outside sources present, the folder wins (1); an empty file name skips it and gives 2.
// A library that lacks MEL_ProgImg does not end the search, which goes on to the program (3).
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceLookupTest,
    ::testing::Values(ResourceCase{"file_first", true, true, "ORN_ProgImg", "orn.png", 1, "image du dossier"},
                      ResourceCase{"no_file_name_skips_the_folder", true, true, "ORN_ProgImg", "", 2,
                                   "image de Ressources.rcc"},
                      ResourceCase{"missing_file_falls_to_the_resource_file", false, true, "ORN_ProgImg",
                                   "orn.png", 2, "image de Ressources.rcc"},
                      ResourceCase{"program_resource_last", false, false, "ORN_ProgImg", "", 3,
                                   "image du programme (Orn)"},
                      ResourceCase{"resource_file_without_the_name", false, true, "MEL_ProgImg", "", 3,
                                   "image du programme (Mel)"},
                      ResourceCase{"nowhere", true, true, "Absente", "absente.png", 0, ""}),
    [](const ::testing::TestParamInfo<ResourceCase> &info) { return std::string(info.param.label); });

} // namespace
