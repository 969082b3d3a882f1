#include "pages/sites/sitespage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gx::ui
{

SitesPage::SitesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lcSites"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Étape 1 : le projet et ses bâtiments"), this));
    layout->addStretch();
}

void SitesPage::setDocument(gx::ProjectDocument *document)
{
    m_document = document;
    m_currentSite = nullptr;
}

gx::TGxTavSite *SitesPage::currentSite() const
{
    return m_currentSite;
}

void SitesPage::selectSite(gx::TGxTavSite *site)
{
    m_currentSite = site;
}

void SitesPage::commitPendingEntry() {}

QWidget *SitesPage::fieldByName(const QString &objectName) const
{
    return findChild<QWidget *>(objectName);
}

void SitesPage::applySealedLook() {}

} // namespace gx::ui
