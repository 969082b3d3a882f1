#pragma once

#include <QImage>
#include <QWidget>

#include <future>

class QSvgRenderer;

namespace gx::ui
{

// A drawing scaled to the widget, its proportions kept, crisp at any size.
// The start page's pictures fill most of the window, and drawing them is a good part of its first
// paint: a drawing starts on a worker thread as soon as the widget has its size, so that it is made
// while the window system shows the window, and the paint takes it when it comes. A paint at a size
// that no drawing has started for draws on the spot.
class SvgPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SvgPicture(QWidget *parent = nullptr);
    ~SvgPicture() override;

    void load(const QString &path);
    void loadData(const QByteArray &svg);
    QSize sizeHint() const override;
    bool hasPicture() const;

signals:
    void clicked(Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the picture goes: as large as fits, its proportions kept, centred, on whole pixels.
    QRect target() const;
    QSize devicePixels(const QSize &size) const;
    // The drawing in so many device pixels: the one under way if it has that size, else drawn now.
    QImage takeDrawing(const QSize &pixels);
    void forgetDrawings();

    QSvgRenderer *m_renderer; // the parsed picture, for its size and validity
    QByteArray m_svg;         // its text, which a worker thread parses again for itself
    QImage m_drawn;           // the last drawing, in device pixels
    std::future<QImage> m_drawing;
    QSize m_drawingPixels;
};

} // namespace gx::ui
