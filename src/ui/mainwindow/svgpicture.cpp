/*
 * Shows an SVG picture scaled to the widget and keeps the last drawing as an image, so that a
 * repaint at the same size only copies it. Loading drops the earlier drawings. A resize starts a
 * drawing on a worker thread and notes its pixel size, and the next paint collects it if that size
 * still fits, else draws by itself. The worker gets copies of the text and the size, so the
 * members are touched by the widget's own thread alone.
 */
#include "ui/mainwindow/svgpicture.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <chrono>
#include <cmath>

namespace gx::ui
{

namespace
{

// On any thread: the renderer and the painter belong to it alone.
QImage drawSvg(const QByteArray &svg, const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool isReady(const std::future<QImage> &drawing)
{
    return drawing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

SvgPicture::SvgPicture(QWidget *parent) : QWidget(parent), m_renderer(new QSvgRenderer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The drawing under way, if any, ends before the widget goes (the future waits for it).
SvgPicture::~SvgPicture() = default;

void SvgPicture::load(const QString &path)
{
    QFile file(path);
    loadData(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void SvgPicture::loadData(const QByteArray &svg)
{
    // Comes before the new text is stored: a drawing of the old picture at the same pixel size
    // would otherwise pass for the new one in takeDrawing.
    forgetDrawings();
    m_svg = svg;
    m_renderer->load(svg);
    updateGeometry();
    update();
}

void SvgPicture::forgetDrawings()
{
    if (m_drawing.valid())
        m_drawing.wait(); // a drawing of the previous picture, which nobody will show
    m_drawing = {};
    // An empty image has size 0 x 0, so the next paint draws again even if the widget kept its
    // size.
    m_drawn = QImage();
}

QSize SvgPicture::sizeHint() const
{
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(64, 64);
}

bool SvgPicture::hasPicture() const
{
    return m_renderer->isValid();
}

QRect SvgPicture::target() const
{
    QSizeF size = m_renderer->defaultSize();
    // A 200 x 100 picture in a 300 x 300 widget becomes 300 x 150, placed at x 0, y 75.
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QSize whole(qRound(size.width()), qRound(size.height()));
    return QRect(QPoint((width() - whole.width()) / 2, (height() - whole.height()) / 2), whole);
}

QSize SvgPicture::devicePixels(const QSize &size) const
{
    const qreal ratio = devicePixelRatioF();
    // Rounded up so that a fraction of a pixel is not lost: 101 wide at ratio 1.25 is 126.25, so
    // 127.
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

QImage SvgPicture::takeDrawing(const QSize &pixels)
{
    // Taking the result waits for a worker that is still drawing, and leaves the future without a
    // state, so resizeEvent may start another.
    if (m_drawing.valid() && m_drawingPixels == pixels)
        return m_drawing.get();
    return drawSvg(m_svg, pixels);
}

void SvgPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_renderer->isValid())
        return;
    const QSize pixels = devicePixels(target().size());
    if (pixels.isEmpty() || pixels == m_drawn.size())
        return;
    // One drawing at a time: while the window is being resized, paints draw on the spot.
    if (m_drawing.valid() && !isReady(m_drawing))
        return;
    m_drawingPixels = pixels;
    m_drawing = std::async(std::launch::async, drawSvg, m_svg, pixels);
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
        return;
    const QRect where = target();
    const QSize pixels = devicePixels(where.size());
    if (pixels.isEmpty())
        return;
    if (m_drawn.size() != pixels)
        m_drawn = takeDrawing(pixels);
    QPainter painter(this);
    painter.drawImage(where, m_drawn);
}

void SvgPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->modifiers());
    QWidget::mouseReleaseEvent(event);
}

} // namespace gx::ui
