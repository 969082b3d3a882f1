#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QTabBar;
class QToolButton;

namespace gx::ui
{

class RibbonGroup;

// A ribbon of our own: the application button ("Fichier") with its quick-access buttons beside it and
// the tabs on one line; under them the groups of the tab, side by side, separated by thin lines.
// This program has one tab, so the tab bar only names it.
class RibbonBar : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBar(QWidget *parent = nullptr);

    QToolButton *applicationButton() const { return m_applicationButton; }
    void setApplicationButtonText(const QString &text);
    QToolButton *addQuickAccessAction(QAction *action);
    void addTab(const QString &caption);
    RibbonGroup *addGroup(const QString &objectName, const QString &caption);
    // Shows or hides a group with the separator that follows it.
    void setGroupVisible(RibbonGroup *group, bool visible);

signals:
    void applicationButtonClicked();

private:
    QToolButton *m_applicationButton;
    QHBoxLayout *m_quickAccess;
    QTabBar *m_tabs;
    QHBoxLayout *m_groups;
};

} // namespace gx::ui
