#pragma once

#include "core/app/gxapptav.h"
#include "core/project/measureinputs.h"
#include "document/projectdocument.h"
#include "support/recordingdialogservice.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace gx::ui::test
{

// The program's application object with the help topics it was asked for kept instead of shown.
class HelpRecordingApp : public TGxAppTav
{
public:
    using TGxAppTav::ShowHelp;
    using TGxAppTav::TGxAppTav;
    bool ShowHelp(int topicId) override
    {
        helpTopics.push_back(topicId);
        return true;
    }
    std::vector<int> helpTopics;
};

// What a test project holds: buildings described as the step-1 page would leave them.
struct ProjectSpec {
    TGxProgramme programme = 1;
    int buildings = 1;
    TGxTavNature nature = TGxTavNature::tavnBatimentExistant;
    QString noDossier = QStringLiteral("ABCD-12345");
    // Electricity reference consumption (program 3 requires one).
    int consElec = 2000000;
};

// Step-3 tests run on the bundled catalogue through the real application object (created once),
// with a recording dialog service, in French Canada.
class IncentiveTest : public ::testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    // A new project filled, sealed, with no measure yet.
    std::unique_ptr<ProjectDocument> makeProject(const ProjectSpec &spec);
    // Adds an entered-figures measure (electricity savings in kWh) through the document.
    TGxTavMesureImplantee *addEnteredSavings(ProjectDocument &document, TGxTavSite &site, int mesureId,
                                             double kWh);
    // A program-3 project, existing building, admissible and valid once checked (one Viram measure).
    std::unique_ptr<ProjectDocument> makeCustomProject(int buildings = 1);

    // Runs `check` inside the next modal dialog shown, then closes it (close box).
    static void onNextModal(std::function<void(QWidget *)> check);

    static HelpRecordingApp &app() { return *s_app; }
    static gx::test::RecordingDialogService &dialogs() { return *s_dialogs; }

private:
    static std::shared_ptr<gx::test::RecordingDialogService> s_dialogs;
    static std::unique_ptr<HelpRecordingApp> s_app;
    QLocale m_formerLocale;
};

// A whole number written with spaces between its groups, as French Canada groups them.
inline QString grouped(const char *number)
{
    return QString::fromUtf8(number).replace(QLatin1Char(' '),
                                             QLocale(QStringLiteral("fr_CA")).groupSeparator());
}

// A double-click on a row as a person gives it: the first click, then the second.
void doubleClickRow(QAbstractItemView &view, const QModelIndex &index);

// Every node of a tree model as "Parent › Child" paths, depth first.
QStringList treePaths(const QAbstractItemModel &model);
// The index whose path is `path`; invalid when none.
QModelIndex findPath(const QAbstractItemModel &model, const QString &path);

} // namespace gx::ui::test
