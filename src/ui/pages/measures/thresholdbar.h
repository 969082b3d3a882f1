#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace gx::ui
{

// "Seuil minimal": how far the project is from its program's admissibility threshold.
class ThresholdBar : public QWidget
{
    Q_OBJECT
public:
    explicit ThresholdBar(QWidget *parent = nullptr);
    void setState(int percent, const QString &label, bool alarm);

private:
    QProgressBar *m_bar;
    QLabel *m_label;
};

} // namespace gx::ui
