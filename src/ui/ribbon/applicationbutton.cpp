/*
 * Paints a text-only button without the style's button frame: a flat fill, a centred white caption
 * and, with focus, the style's focus frame. The bold font set in the constructor serves both
 * sizeHint and the painting, so the measured width matches the drawn caption. Hover tracking
 * triggers the repaints that change the fill.
 */
#include "ui/ribbon/applicationbutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace gx::ui
{

namespace
{

const QColor Background(0x1f, 0x4e, 0x79);
const QColor Hovered(0x2a, 0x60, 0x99);
constexpr int HorizontalPadding = 14;
constexpr int VerticalPadding = 3;

} // namespace

ApplicationButton::ApplicationButton(QWidget *parent) : QToolButton(parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Repainted as the mouse comes and goes.
    setAttribute(Qt::WA_Hover);
}

QSize ApplicationButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The mnemonic mark is not drawn as a character, so "&Fichier" is measured as "Fichier".
    const QString caption = text().remove(QLatin1Char('&'));
    // The padding counts on both sides, adding 28 to the width and 6 to the height; a larger
    // minimum size set by the owner wins.
    return QSize(metrics.horizontalAdvance(caption) + 2 * HorizontalPadding,
                 metrics.height() + 2 * VerticalPadding)
        .expandedTo(minimumSize());
}

QSize ApplicationButton::minimumSizeHint() const
{
    return sizeHint();
}

void ApplicationButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), underMouse() || isDown() ? Hovered : Background);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = Background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace gx::ui
