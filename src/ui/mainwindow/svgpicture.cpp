#include "ui/mainwindow/svgpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace gx::ui
{

SvgPicture::SvgPicture(QWidget *parent) : QWidget(parent), m_renderer(new QSvgRenderer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SvgPicture::load(const QString &path)
{
    m_renderer->load(path);
    updateGeometry();
    update();
}

void SvgPicture::loadData(const QByteArray &svg)
{
    m_renderer->load(svg);
    updateGeometry();
    update();
}

QSize SvgPicture::sizeHint() const
{
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(64, 64);
}

bool SvgPicture::hasPicture() const
{
    return m_renderer->isValid();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
        return;
    QSizeF size = m_renderer->defaultSize();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    QPainter painter(this);
    m_renderer->render(&painter, target);
}

void SvgPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(event->modifiers());
    QWidget::mouseReleaseEvent(event);
}

} // namespace gx::ui
