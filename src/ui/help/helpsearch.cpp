/*
 * Finds guide pages by the words of a query. The first search loads each HTML page through the
 * help engine and keeps its title and folded text; later searches use only that copy. Queries go
 * through the same fold() as the pages, which is what makes the comparison ignore case and
 * accents.
 */
#include "ui/help/helpsearch.h"

#include "ui/help/helpcollection.h"

#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace gx::ui
{

THelpSearch::THelpSearch(QHelpEngineCore &engine) : m_engine(engine) {}

QString THelpSearch::fold(const QString &text)
{
    // Canonical decomposition splits "É" into "E" and a combining accent; the loop drops the
    // accent and lowers the letter, giving "e".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toLower());
    return out;
}

void THelpSearch::load()
{
    m_loaded = true;
    const QList<QUrl> files = m_engine.files(QLatin1String(HelpNamespace), QString(), QStringLiteral("html"));
    for (const QUrl &url : files) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(m_engine.fileData(url)));
        m_pages.append(
            {url, document.metaInformation(QTextDocument::DocumentTitle), fold(document.toPlainText())});
    }
}

QList<HelpSearchHit> THelpSearch::search(const QString &query)
{
    if (!m_loaded)
        load();
    static const QRegularExpression separators(QStringLiteral("[^\\w]+"));
    // "l'étape 2" becomes "l", "etape" and "2". Words are then counted as substrings, so "page"
    // also matches "pages".
    const QStringList words = fold(query).split(separators, Qt::SkipEmptyParts);
    QList<HelpSearchHit> hits;
    if (words.isEmpty())
        return hits;
    for (const Page &page : m_pages) {
        int score = 0;
        for (const QString &word : words) {
            const int count = int(page.text.count(word));
            if (count == 0) {
                score = 0;
                break;
            }
            // A word found three times in the text and also in the title adds 13.
            score += count + (fold(page.title).contains(word) ? 10 : 0);
        }
        if (score > 0)
            hits.append({page.url, page.title, score});
    }
    // Pages with equal scores keep the order in which they were loaded.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const HelpSearchHit &a, const HelpSearchHit &b) { return a.score > b.score; });
    return hits;
}

} // namespace gx::ui
