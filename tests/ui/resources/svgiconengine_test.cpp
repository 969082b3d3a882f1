#include "ui/resources/resources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace gx::ui;

namespace
{

// How many pixels of an image are not fully transparent.
int paintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return painted;
}

// The window's command icons are drawn from their pictures at the size and screen scale asked for,
// and a disabled command shows the style's disabled look.
TEST(SvgIcon, DrawsThePictureAtTheSizeAndScaleAskedFor)
{
    const QIcon icon = mainIcon(QStringLiteral("save"));
    ASSERT_FALSE(icon.isNull());
    for (const int side : {16, 32, 48}) {
        for (const qreal scale : {1.0, 2.0}) {
            const QPixmap drawn = icon.pixmap(QSize(side, side), scale);
            EXPECT_EQ(drawn.size(), QSize(side, side) * scale) << side << " at " << scale;
            EXPECT_EQ(drawn.devicePixelRatio(), scale);
            EXPECT_GT(paintedPixels(drawn.toImage()), side) << side << " at " << scale;
        }
    }
    const QImage normal = icon.pixmap(QSize(32, 32), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
}

TEST(SvgIcon, KeepsThePictureProportionsAndKnowsAMissingPicture)
{
    const QIcon icon = mainIcon(QStringLiteral("save"));
    EXPECT_EQ(icon.actualSize(QSize(64, 20)), QSize(20, 20));
    EXPECT_TRUE(mainIcon(QStringLiteral("no-such-picture")).isNull());
}

} // namespace
