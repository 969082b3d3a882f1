/*
 * Shows the controls gallery window and runs until it is closed.
 */
#include "ui/controls/controlsgallery.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    gx::ui::TGxControlsGallery gallery;
    gallery.show();
    return app.exec();
}
