/*
 * Hands the command line to runGuiApplication() and returns its exit code.
 */
#include "ui/app/guiapplication.h"

int main(int argc, char **argv)
{
    return gx::ui::runGuiApplication(argc, argv);
}
