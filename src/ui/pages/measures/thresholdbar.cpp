#include "pages/measures/thresholdbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace gx::ui
{

ThresholdBar::ThresholdBar(QWidget *parent)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_label(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Seuil minimal"), this));
    layout->addWidget(m_bar, 1);
    layout->addWidget(m_label);
}

void ThresholdBar::setState(int percent, const QString &label, bool alarm)
{
    m_bar->setValue(percent);
    m_label->setText(label);
    m_label->setProperty("alarm", alarm);
}

} // namespace gx::ui
