#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace gx::ui
{

// Shows the guide's pages, read from the help engine (qthelp:// addresses), and nothing else: any
// other address in a page loads nothing. Addresses of the web open in the desktop's browser.
class THelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    THelpBrowser(QHelpEngineCore &engine, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &url) override;

protected:
    void doSetSource(const QUrl &url, QTextDocument::ResourceType type) override;

private:
    QHelpEngineCore &m_engine;
};

} // namespace gx::ui
