/*
 * Draws an SVG picture as an icon, in device pixels. The pixmap and paint methods first fit the
 * picture into the requested size with actualSize, then pass the result to drawn, which takes the
 * pixmap from Qt's cache or renders it. That order matters: actualSize loads the renderer, and
 * drawn uses m_renderer without loading it.
 */
#include "ui/resources/svgiconengine.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace gx::ui
{

SvgIconEngine::SvgIconEngine(QString path) : m_path(std::move(path)) {}

const QSvgRenderer &SvgIconEngine::renderer()
{
    // A copy made before the first use holds a null pointer and parses the file for itself; one
    // made afterwards shares the parsed picture.
    if (!m_renderer)
        m_renderer = std::make_shared<QSvgRenderer>(m_path);
    return *m_renderer;
}

bool SvgIconEngine::isNull()
{
    return !renderer().isValid();
}

// The picture's own proportions, as large as fits in size.
QSize SvgIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QSize natural = renderer().defaultSize();
    // A picture that could not be loaded has an empty size; the invalid size returned here makes
    // drawn give a null pixmap.
    if (natural.isEmpty())
        return QSize();
    // A 48x24 picture asked for at 32x32 gives 32x16.
    return natural.scaled(size, Qt::KeepAspectRatio);
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return drawn(actualSize(size, mode, state), mode);
}

// Qt 6.4 asks for the size in device pixels already (QIcon::pixmap multiplies it by the scale and
// sets the pixmap's ratio afterwards).
QPixmap SvgIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    QPixmap result = drawn(actualSize(size, mode, state), mode);
    result.setDevicePixelRatio(scale);
    return result;
}

void SvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // The rectangle is in logical units: at scale 2, 16x16 asks for 32x32 pixels, and the ratio
    // set below brings a square picture back to 16x16 for centring.
    QPixmap result = drawn(actualSize((QSizeF(rect.size()) * scale).toSize(), mode, state), mode);
    if (result.isNull())
        return;
    result.setDevicePixelRatio(scale);
    QRect target(QPoint(), result.deviceIndependentSize().toSize());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, result);
}

QPixmap SvgIconEngine::drawn(const QSize &pixels, QIcon::Mode mode)
{
    if (pixels.isEmpty())
        return QPixmap();
    // The state is not part of the key because it does not affect the drawing. Nor is the scale:
    // callers set the ratio on their own copy, not on the cached pixmap.
    const QString cacheKey = QStringLiteral("gx-svg-icon:%1:%2x%3:%4")
                                 .arg(m_path)
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(int(mode));
    QPixmap result;
    if (QPixmapCache::find(cacheKey, &result))
        return result;
    result = QPixmap(pixels);
    // A new pixmap's contents are undefined until filled.
    result.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is read or cached.
        QPainter painter(&result);
        m_renderer->render(&painter);
    }
    // Disabled and selected buttons show the look the style gives them, as with any other icon.
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    QPixmapCache::insert(cacheKey, result);
    return result;
}

QIconEngine *SvgIconEngine::clone() const
{
    return new SvgIconEngine(*this);
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("gx-svg");
}

} // namespace gx::ui
