/*
 * Lays out a caption, a 0-100 bar and a text label in one row, built in its neutral state.
 * setState then moves the bar, changes the text and swaps the palettes when the alarm flag flips.
 * The percent and text live only in the child widgets, from which percent() and label() read them
 * back; the flag is kept here to detect the flip.
 */
#include "ui/pages/measures/thresholdbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>

#include <algorithm>

namespace gx::ui
{

ThresholdBar::ThresholdBar(QWidget *parent)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("ThresholdBar"));
    auto *caption = new QLabel(QStringLiteral("Seuil minimal"), this);
    caption->setObjectName(QStringLiteral("lblSeuilMinimal"));
    m_bar->setObjectName(QStringLiteral("pbSeuil"));
    m_bar->setAccessibleName(caption->text());
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    m_bar->setFixedWidth(220);
    caption->setBuddy(m_bar);
    m_label->setObjectName(QStringLiteral("lblSeuil"));
    m_label->setTextFormat(Qt::PlainText);
    QFont large = m_label->font();
    large.setPointSizeF(large.pointSizeF() * 1.15);
    m_label->setFont(large);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(caption);
    layout->addWidget(m_bar);
    layout->addWidget(m_label, 1);
}

void ThresholdBar::setState(int percent, const QString &label, bool alarm)
{
    // QProgressBar ignores a value outside its range, so 130 unclamped would leave the old
    // position; clamped it shows 100.
    m_bar->setValue(std::clamp(percent, 0, 100));
    m_label->setText(label);
    // The label gives the alarm: an empty bar of a new project shows no red fill at all.
    if (alarm != m_alarm) {
        m_alarm = alarm;
        const QColor red(0xc6, 0x28, 0x28);
        // Palettes left as built set no colour: applying them when the alarm ends lets both
        // widgets inherit theirs again.
        QPalette bar;
        QPalette text;
        if (alarm) {
            bar.setColor(QPalette::Highlight, red);
            text.setColor(QPalette::WindowText, red);
        }
        m_bar->setPalette(bar);
        m_label->setPalette(text);
    }
}

int ThresholdBar::percent() const
{
    return m_bar->value();
}

QString ThresholdBar::label() const
{
    return m_label->text();
}

} // namespace gx::ui
