// Smoke check that every control paints in every option and state: the gallery's picture.
#include "controlstest.h"

#include "ui/controls/controlsgallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

namespace gx::ui::test
{
namespace
{

TEST_F(ControlsTest, GalleryPaintsEveryControl)
{
    TGxControlsGallery gallery;
    gallery.resize(gallery.sizeHint());
    gallery.show();
    const QPixmap shot = gallery.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 400);
    EXPECT_GT(shot.height(), 300);

    // Something was painted: the picture is not one flat colour.
    const QImage image = shot.toImage();
    const QRgb corner = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != corner;
    EXPECT_TRUE(varied);

    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/controls-gallery.png")));
}

} // namespace
} // namespace gx::ui::test
