#pragma once

#include <QWidget>

class QLabel;

namespace gx::ui
{

// The file view's "À propos" page: the program's version, the reference catalogue's version, the
// licence, the folders where the person's settings and the recovery copies are kept, and where the
// event log goes (what a support call asks for first).
class AboutPage : public QWidget
{
    Q_OBJECT
public:
    struct Facts {
        QString programVersion;
        QString catalogueVersion;
        QString settingsFile;
        QString recoveryFolder;
        // The file the event log goes to, or empty when the system log takes the events.
        QString eventLogFile;
    };

    explicit AboutPage(QWidget *parent = nullptr);
    void setFacts(const Facts &facts);
    // The page's text as shown (and read by a screen reader), one fact a line.
    QString text() const;

private:
    QLabel *m_facts;
};

} // namespace gx::ui
