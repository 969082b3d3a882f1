#pragma once

#include "core/app/gxapptav.h"
#include "document/projectdocument.h"
#include "support/recordingdialogservice.h"
#include "support/scopedenv.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace gx::test
{

// The program's application object on the bundled catalogue, once per suite, with recorded dialogs;
// projects are made through the document as the window makes them.
class PagesFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static TGxAppTav &app() { return *s_app; }
    static RecordingDialogService &dialogs() { return *s_dialogs; }

    // A new project of the program with that many buildings, each defined (nature, source, area in
    // the program's class and the first vocation) without going through the history.
    std::unique_ptr<ProjectDocument> newProject(TGxProgramme programme, int buildings,
                                                TGxTavNature nature = TGxTavNature::tavnBatimentExistant);
    // Adds a catalogue measure of that input type that the building is offered; null when none takes
    // (a test failure unless not required).
    TGxTavMesureImplantee *addMeasureOfType(ProjectDocument &document, TGxTavSite &site,
                                            TGxTavTypeSaisieMesure type, double value = 12,
                                            bool required = true);

private:
    static std::unique_ptr<ScopedEnv> s_env;
    static std::shared_ptr<RecordingDialogService> s_dialogs;
    static std::unique_ptr<TGxAppTav> s_app;
};

template <class T> T *child(const QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace gx::test
