#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace gx::ui
{

// The six panels of the window's status bar, left to right: state text, program, part of the program,
// file name (takes the rest), version, and an indicator kept hidden.
class StatusPanels : public QObject
{
    Q_OBJECT
public:
    explicit StatusPanels(QStatusBar *bar);

    void setState(const QString &text);
    QString state() const;
    void setProgram(const QString &program, const QString &part);
    void setFileName(const QString &fileName);
    void setVersion(const QString &version);

private:
    QLabel *m_state;
    QLabel *m_program;
    QLabel *m_part;
    QLabel *m_file;
    QLabel *m_version;
    QLabel *m_indicator;
};

} // namespace gx::ui
