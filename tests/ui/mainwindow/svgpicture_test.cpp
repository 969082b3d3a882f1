// The start page's pictures: drawn at the widget's size with their proportions kept, as crisp as a
// drawing made at that very size, whichever way it was made (started ahead on a worker when the widget
// got its size, or on the spot), and never a drawing of the picture shown before.
#include "ui/mainwindow/svgpicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using gx::ui::SvgPicture;

namespace
{

// A picture twice as wide as high: a disc and a slanted bar, whose smoothed edges differ as soon as
// the drawing is scaled from another size.
QByteArray widePicture(const char *colour)
{
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                      "<rect x='0' y='0' width='200' height='100' fill='#ffffff'/>"
                      "<circle cx='60' cy='50' r='37.3' fill='") +
           colour +
           "'/>"
           "<path d='M120 90 L131 10 L137 10 L126 90 Z' fill='#202020'/></svg>";
}

// The widget as a person sees it.
QImage shown(SvgPicture &picture)
{
    return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture drawn directly at the size of target, where the widget should have put it.
QImage expected(const QByteArray &svg, const QSize &widget, const QRect &target)
{
    QImage image(widget, QImage::Format_RGB32);
    image.fill(Qt::black);
    QImage drawing(target.size(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QSvgRenderer renderer(svg);
        QPainter painter(&drawing);
        renderer.render(&painter);
    }
    QPainter painter(&image);
    painter.drawImage(target.topLeft(), drawing);
    return image;
}

// The window's background is painted black so that the picture's own area shows.
void paintBlackBehind(SvgPicture &picture)
{
    QPalette palette = picture.palette();
    palette.setColor(QPalette::Window, Qt::black);
    picture.setPalette(palette);
    picture.setAutoFillBackground(true);
}

struct SizeCase {
    QSize widget;
    QRect target; // centred, proportions kept, as large as fits
};

TEST(SvgPicture, IsDrawnAtEachSizeItIsGivenProportionsKept)
{
    const QByteArray svg = widePicture("#d03030");
    SvgPicture picture;
    paintBlackBehind(picture);
    picture.loadData(svg);
    ASSERT_TRUE(picture.hasPicture());
    picture.show();
    const SizeCase cases[] = {
        {QSize(400, 400), QRect(0, 100, 400, 200)},
        {QSize(100, 300), QRect(0, 125, 100, 50)},
        {QSize(300, 60), QRect(90, 0, 120, 60)},
        {QSize(400, 400), QRect(0, 100, 400, 200)}, // back to a size drawn before
    };
    for (const SizeCase &c : cases) {
        picture.resize(c.widget);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(picture), expected(svg, c.widget, c.target))
            << c.widget.width() << "×" << c.widget.height();
    }
    // Two sizes in a row, the second while the first one's drawing is under way: what shows is drawn
    // at the second.
    picture.resize(QSize(300, 60));
    picture.resize(QSize(100, 300));
    EXPECT_EQ(shown(picture), expected(svg, QSize(100, 300), QRect(0, 125, 100, 50)));
}

TEST(SvgPicture, ANewPictureReplacesTheDrawingOfThePreviousOne)
{
    const QByteArray red = widePicture("#d03030");
    const QByteArray blue = widePicture("#3030d0");
    SvgPicture picture;
    paintBlackBehind(picture);
    picture.loadData(red);
    picture.show();
    picture.resize(200, 100);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown(picture), expected(red, QSize(200, 100), QRect(0, 0, 200, 100)));
    // The same size, drawn before.
    picture.loadData(blue);
    EXPECT_EQ(shown(picture), expected(blue, QSize(200, 100), QRect(0, 0, 200, 100)));
    // A new size, whose drawing of the previous picture starts at once.
    picture.loadData(red);
    picture.resize(400, 200);
    picture.loadData(blue);
    EXPECT_EQ(shown(picture), expected(blue, QSize(400, 200), QRect(0, 0, 400, 200)));
    // No picture: nothing but the background.
    picture.loadData(QByteArray("not a picture"));
    EXPECT_FALSE(picture.hasPicture());
    QImage background(QSize(400, 200), QImage::Format_RGB32);
    background.fill(Qt::black);
    EXPECT_EQ(shown(picture), background);
}

} // namespace
