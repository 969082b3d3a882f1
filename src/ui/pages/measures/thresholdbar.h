#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace gx::ui
{

// Under the measure grid: how far the project is from the program's minimum threshold ("Seuil
// minimal"), as a 0-100 bar and the threshold label. The support summary refresh sets it.
class ThresholdBar : public QWidget
{
    Q_OBJECT
public:
    explicit ThresholdBar(QWidget *parent = nullptr);

    // percent is clamped to 0-100; alarm draws the bar in the warning colour.
    void setState(int percent, const QString &label, bool alarm);
    int percent() const;
    QString label() const;
    bool alarm() const { return m_alarm; }

private:
    QProgressBar *m_bar;
    QLabel *m_label;
    bool m_alarm = false;
};

} // namespace gx::ui
