// The interface tests run inside the program's own Qt application class, so that exceptions thrown
// by event handlers take the same road as in the program.
#include "ui/app/crashreportingapplication.h"
#include "ui/controls/checkstyleaccessible.h"
#include "ui/controls/contextmenukey.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the binary outside CTest's environment: never reach for a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Commands that start a calculator must never start a real one from a test: name one that does
    // not exist (the tests that need another set their own).
    qputenv("GX_CALCULATOR_APPLICATION", "/nonexistent/calculatrice");
    ::testing::InitGoogleTest(&argc, argv);
    gx::ui::CrashReportingApplication app(argc, argv);
    // What the program installs at start-up for screen readers.
    gx::ui::installCheckStyleAccessibility();
    gx::ui::installContextMenuKeys();
    return RUN_ALL_TESTS();
}
