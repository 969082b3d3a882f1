#include <QApplication>
#include <gtest/gtest.h>

// The interface tests need one application object for the whole run. They never need a screen:
// without a platform chosen they run offscreen, also when the test list is read at build time.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
