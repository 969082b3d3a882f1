#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QHelpEngineCore;

namespace gx::ui
{

struct HelpSearchHit {
    QUrl url;
    QString title;
    int score = 0;
};

// Full-text search over the guide's pages: a page is found when it holds every word of the query,
// without regard to case or accents ("admissibilite" finds "admissibilité"); pages with more
// occurrences come first. The guide is a few dozen pages, read once and kept as plain text.
class THelpSearch
{
public:
    explicit THelpSearch(QHelpEngineCore &engine);
    QList<HelpSearchHit> search(const QString &query);

    // Lower case without accents, the form in which pages and queries are compared.
    static QString fold(const QString &text);

private:
    struct Page {
        QUrl url;
        QString title;
        QString text; // folded
    };
    void load();

    QHelpEngineCore &m_engine;
    QList<Page> m_pages;
    bool m_loaded = false;
};

} // namespace gx::ui
