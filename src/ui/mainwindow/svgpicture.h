#pragma once

#include <QWidget>

class QSvgRenderer;

namespace gx::ui
{

// A drawing scaled to the widget, its proportions kept, crisp at any size.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SvgPicture(QWidget *parent = nullptr);

    void load(const QString &path);
    void loadData(const QByteArray &svg);
    QSize sizeHint() const override;
    bool hasPicture() const;

signals:
    void clicked(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSvgRenderer *m_renderer;
};

} // namespace gx::ui
