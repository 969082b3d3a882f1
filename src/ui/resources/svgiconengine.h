#pragma once

#include <QIconEngine>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace gx::ui
{

// An icon drawn from one of the program's SVG pictures, crisp at whatever size and screen scale it
// is shown. Qt's own SVG icon engine is a plugin, loaded with the first icon, that reads each file
// twice (to check it when the icon is made, then to draw it); this one reads it once, when the icon
// is first measured or drawn, and keeps the pixmaps it draws. Buttons of the window that never show
// never read their pictures.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(QString path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The picture drawn in so many device pixels, in a mode's look; kept in Qt's pixmap cache.
    QPixmap drawn(const QSize &pixels, QIcon::Mode mode);
    // The parsed picture, shared by the copies of this icon; read on first use.
    const QSvgRenderer &renderer();

    QString m_path;
    std::shared_ptr<QSvgRenderer> m_renderer;
};

} // namespace gx::ui
