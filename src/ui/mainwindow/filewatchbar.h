#pragma once

#include "core/file/filefingerprint.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace gx::ui
{

// The bar across the top of the main window that tells of the project file changed or gone under
// the open project. It never takes the focus from what the person is typing, and never asks: its
// buttons say what can be done.
class FileWatchBar : public QFrame
{
    Q_OBJECT

public:
    explicit FileWatchBar(QWidget *parent = nullptr);

    // None hides the bar.
    void showChange(TGxFileFingerprint::Change change);

signals:
    void reloadRequested();
    void ignoreRequested();
    void saveRequested();

private:
    QPushButton *button(const QString &name, const QString &text, void (FileWatchBar::*signal)());

    QLabel *m_message;
    QPushButton *m_reload;
    QPushButton *m_ignore;
    QPushButton *m_save;
};

} // namespace gx::ui
