#pragma once

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "document/projectdocument.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"
#include "ui/dialogs/ajoutmesure/frmajoutmesure.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace gx::test
{

// The small catalogue of tests/data/project with the wizard's own measures (tests/data/ajoutmesure),
// loaded once per process.
TGxTavCatalogue &wizardCatalogue();

// An application object (for the dialogs, help and the displaying-data counter), a project document
// on the wizard's catalogue and one wizard, reused by every call of a test as the program does.
class WizardFixture : public ::testing::Test
{
public:
    WizardFixture();
    ~WizardFixture() override;

    // A building, already defined, of a project of that program.
    TGxTavSite &addSite(TGxProgramme programme, double area, int vocationId = 10,
                        TGxTavNature nature = TGxTavNature::tavnBatimentExistant,
                        TGxTavSource source = TGxTavSource::tavsCombustible);

    // Runs `script` once the wizard shows; the wizard is closed without a question if the script
    // leaves it open (a failed step).
    TGxTavMesureImplantee *afficher(const std::function<void()> &script, bool *multiple = nullptr);
    bool modifier(TGxTavSite &site, TGxTavMesureImplantee &measure, const std::function<void()> &script);

    template <typename T = QWidget> T *find(const char *name) const
    {
        T *found = wizard->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Lets the wizard's deferred rebuilds run, one after the other.
    void settle() const;
    // The caption of each button of the selection page.
    QStringList buttonCaptions() const;
    // Clicks the selection page's button with that caption; false when there is none.
    bool choose(const QString &caption);
    // Types a whole number into a numeric field.
    void type(const char *field, const QString &text);
    bool enabled(const char *button) const;
    void finish();
    QString header() const;
    // The help topics that F1 asked for, in order.
    QList<int> helpTopics() const;

    std::shared_ptr<RecordingDialogService> dialogs = std::make_shared<RecordingDialogService>();
    ScopedEnv referenceDb;
    std::unique_ptr<TGxAppTav> app;
    std::unique_ptr<TGxTavProjectContext> context;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<ui::TfrmAjoutMesure> wizard;
};

} // namespace gx::test
