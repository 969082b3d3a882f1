/*
 * Checks that an exception leaving an event handler does not end the program. A failing event is
 * delivered directly, then another through the event queue, and each must produce one error dialog
 * and one report file in a temporary folder. A harmless event sent afterwards shows that delivery
 * still works.
 */
#include "core/app/crashreporter.h"
#include "support/recordingdialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace gx;

namespace
{

// An object whose event handler fails the way a faulty form would.
class Faulty : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Bâtiment introuvable");
        // Not reached when the event throws, so the flag proves that a later event was handled.
        handledAfter = true;
        return QObject::event(e);
    }
    bool handledAfter = false;
};

TEST(CrashReportingApplicationTest, ExceptionInAnEventHandlerIsShownReportedAndTheProgramGoesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto dialogs = std::make_shared<test::RecordingDialogService>();
    TMorvCrashReporter::SetDialogs(dialogs);
    TMorvCrashReporter::SetReportFolder(dir.path());

    Faulty faulty;
    QEvent failing(QEvent::User);
    QCoreApplication::sendEvent(&faulty, &failing);
    // Posted events go through the same road, from the event loop.
    QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QEvent next(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&faulty, &next);

    // These settings are static and outlive the test. They are reset before the assertions, since
    // a failing ASSERT would leave the function early.
    TMorvCrashReporter::SetDialogs(nullptr);
    TMorvCrashReporter::SetReportFolder(QString());

    EXPECT_TRUE(faulty.handledAfter);
    // Must hold before the requests are indexed below.
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[0].type, TMorvDlgType::Error);
    EXPECT_EQ(dialogs->requests[0].message, QString::fromUtf8("Bâtiment introuvable"));
    EXPECT_TRUE(dialogs->requests[0].content.contains(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
