#include "ui/help/helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace gx::ui
{

THelpBrowser::THelpBrowser(QHelpEngineCore &engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl &url)
{
    if (url.scheme() == QLatin1String("qthelp")) {
        const QByteArray data = m_engine.fileData(url);
        // A page the guide lacks is told in French, not with the engine's English "No document".
        if (data.isEmpty() && type == QTextDocument::HtmlResource)
            return QStringLiteral("<p>Cette page est absente du guide méthodologique, qui est peut-être "
                                  "endommagé : réinstallez le programme pour le consulter de nouveau.</p>");
        return data;
    }
    // Only the guide's own pages and pictures: a page naming any other address (file:///dev/zero,
    // a file of the disk, the network) gets nothing, never a read of what it names.
    return QVariant();
}

void THelpBrowser::doSetSource(const QUrl &url, QTextDocument::ResourceType type)
{
    // A relative link has no scheme of its own, so it is resolved against the current page before
    // the test. Returning early for an outside address leaves the shown page and the history as
    // they were.
    const QUrl resolved = source().resolved(url);
    if (resolved.scheme() == QLatin1String("http") || resolved.scheme() == QLatin1String("https") ||
        resolved.scheme() == QLatin1String("mailto")) {
        QDesktopServices::openUrl(resolved);
        return;
    }
    QTextBrowser::doSetSource(url, type);
}

} // namespace gx::ui
