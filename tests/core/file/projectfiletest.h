#pragma once

#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/project/project.h"
#include "support/recordingdialogservice.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gx::test
{

// The project files of these tests are keyed with this password, as the program keys them with its
// deployment setting.
inline const QByteArray ProjectKey("Lirak-Gendéf/ZOT");
inline const QString NotOursMessage = QStringLiteral("Ceci n’est pas un fichier Gx-Orn");

// Small catalogue of tests/data/file (built once for all tests), a recording dialog service and a
// context of the ORN edition, written as "Gx-Orn" / "1.0".
class ProjectFileTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    TGxTavCatalogue &catalogue() { return *s_catalogue; }
    // A context of another program or version, sharing this fixture's catalogue and dialogs.
    std::unique_ptr<TGxTavProjectContext> makeContext(const QString &prog, const QString &version);
    std::unique_ptr<TGxTavProject> newProject(TGxProgramme programme);
    // Loads into a fresh project; the project is returned whatever the outcome.
    std::unique_ptr<TGxTavProject> load(const QString &path, bool &ok);

    TGxTavSite &addSite(TGxTavProject &project, TGxTavNature nature, TGxTavSource source, double area);
    // Adds (and thereby computes) a measure of the catalogue; the setter fills the inputs.
    TGxTavMesureImplantee &addMesure(TGxTavSite &site, int mesureId,
                                     const std::function<void(TGxTavMesureImplantee &)> &setInputs);

    // Program 1, two buildings: an existing combustible plant without use holding every lighting
    // input and an "Autre" measure; a new all-electric building (use given through an alias) with
    // the other inputs, both support fields and bonification selections.
    std::unique_ptr<TGxTavProject> fullProject();
    // One building, one measure: enough for the file-level cases.
    std::unique_ptr<TGxTavProject> smallProject();

    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList filesInDir() const;

    RecordingDialogService dialogs;
    QTemporaryDir dir;
    std::unique_ptr<TGxTavProjectContext> context;

private:
    static std::unique_ptr<QTemporaryDir> s_catalogueDir;
    static std::unique_ptr<db::Database> s_reference;
    static std::unique_ptr<TGxTavCatalogue> s_catalogue;
};

// Every input and every recomputed result of a project, one line per item, measures sorted, so that
// two projects compare as text.
QString describe(const TGxTavProject &project);

// Rows of a query on a project file, columns joined by "|", NULL written as "NULL".
QStringList rows(const QString &file, const QString &sql, const QByteArray &key = ProjectKey);
// Runs statements on a project file (to alter it the way another tool could).
void execOn(const QString &file, const QString &sql, const QByteArray &key = ProjectKey);

// Runs the sqlcipher shell on a file with the commands on standard input, the key first (on
// standard input too, never on the command line) unless it is empty.
struct ShellResult {
    int exitCode = -1;
    QString out;
    QString err;
};
ShellResult sqlcipherShell(const QString &file, const QByteArray &key, const QString &commands);
// The decrypted content of a project file as SQL text.
QString dump(const QString &file);

} // namespace gx::test
