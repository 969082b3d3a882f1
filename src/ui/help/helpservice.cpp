/*
 * Answers help requests by opening one help window on demand and pointing it at a topic, a page or
 * the contents. Each show method goes through window(), which prepares the collection and builds
 * the window the first time, then returns the same one. A failure is remembered, so the
 * preparation is not tried again during the life of the service.
 */
#include "ui/help/helpservice.h"

#include "core/app/morvapplication.h"
#include "ui/help/helpcollection.h"
#include "ui/help/helpwindow.h"

#include <QDir>
#include <QStandardPaths>

namespace gx::ui
{

TQtHelpService::TQtHelpService(QString programFolder, QString cacheFolder)
    : m_programFolder(std::move(programFolder)), m_cacheFolder(std::move(cacheFolder))
{
    if (m_cacheFolder.isEmpty())
        m_cacheFolder =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/aide");
}

// Defined here, where THelpWindow is a complete type, because the unique_ptr member needs that to
// delete it.
TQtHelpService::~TQtHelpService() = default;

THelpWindow *TQtHelpService::window()
{
    if (m_window || m_failed)
        return m_window.get();
    const QString collection = PrepareHelpCollection(m_programFolder, m_cacheFolder);
    if (!collection.isEmpty()) {
        auto window = std::make_unique<THelpWindow>(collection);
        // A window whose collection proves unusable is destroyed at the end of this block and
        // never becomes m_window.
        if (window->isValid())
            m_window = std::move(window);
    }
    if (!m_window) {
        // Told once; later requests answer false quietly.
        m_failed = true;
        if (TMorvApplication *app = MorvApp())
            app->ShowDialogError(QString::fromUtf8(HelpMissingMessage), QString(),
                                 QDir(m_programFolder).filePath(QString::fromUtf8(HelpCollectionFileName)));
    }
    return m_window.get();
}

bool TQtHelpService::showTopic(int contextId)
{
    THelpWindow *help = window();
    if (!help)
        return false;
    // A number the guide does not know opens the contents instead, and the call still returns
    // true.
    const QUrl topic = help->topicUrl(contextId);
    help->showUrl(topic.isEmpty() ? help->contentsUrl() : topic);
    return true;
}

bool TQtHelpService::showPage(const QString &topicUrl)
{
    THelpWindow *help = window();
    if (!help)
        return false;
    help->showUrl(help->pageUrl(topicUrl));
    return true;
}

bool TQtHelpService::showContents()
{
    THelpWindow *help = window();
    if (!help)
        return false;
    help->showUrl(help->contentsUrl());
    return true;
}

} // namespace gx::ui
