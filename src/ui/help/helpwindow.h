#pragma once

#include <QMainWindow>
#include <QUrl>

#include <memory>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace gx::ui
{

class THelpBrowser;
class THelpSearch;

// The window of the user guide: contents, index and full-text search on the left, the page on the
// right, with back, forward, contents and printing. It opens the collection it is given; the help
// service creates it once and keeps it for the run.
class THelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit THelpWindow(const QString &collectionFile, QWidget *parent = nullptr);
    ~THelpWindow() override;

    // False when the collection could not be opened or holds no guide.
    bool isValid() const;
    QHelpEngine &engine() const { return *m_engine; }
    THelpBrowser &browser() const { return *m_browser; }

    // The page of a context number; an empty address when the guide has none.
    QUrl topicUrl(int contextId) const;
    // The address of a page given by its path inside the guide ("etape1.html#nature").
    QUrl pageUrl(const QString &path) const;
    QUrl contentsUrl() const;

    // Shows an address and brings the window to the front: over the modal dialog open at the time,
    // if any, and usable while it stays open.
    void showUrl(const QUrl &url);

    // Runs a full-text search and lists the pages found (also what the "Recherche" tab does).
    void search(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The guide belongs to the modal dialog on screen (a window of a modal dialog is not blocked by
    // it, and stays above it), and goes back to being a window of its own when that dialog closes.
    void followModalDialog();
    void setOwner(QWidget *owner);
    void buildActions();
    QWidget *buildSearchTab();
    QWidget *buildIndexTab();
    void printPage();

    QHelpEngine *m_engine;
    THelpBrowser *m_browser;
    QTabWidget *m_tabs;
    QLineEdit *m_indexFilter;
    QLineEdit *m_searchText;
    QListWidget *m_searchResults;
    std::unique_ptr<THelpSearch> m_search;
    bool m_valid = false;
};

} // namespace gx::ui
