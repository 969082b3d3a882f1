#pragma once

#include <QString>
#include <QWidget>

namespace gx
{
class ProjectDocument;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// Step 1: the project number and its buildings.
class SitesPage : public QWidget
{
    Q_OBJECT
public:
    explicit SitesPage(QWidget *parent = nullptr);

    // Null when no project is open; fills the controls.
    void setDocument(gx::ProjectDocument *document);
    gx::TGxTavSite *currentSite() const;
    void selectSite(gx::TGxTavSite *site);
    // Copies a field being edited into the document.
    void commitPendingEntry();
    QWidget *fieldByName(const QString &objectName) const;
    // Greys the fields that sealing locks; called from the window's idle update.
    void applySealedLook();

private:
    gx::ProjectDocument *m_document = nullptr;
    gx::TGxTavSite *m_currentSite = nullptr;
};

} // namespace gx::ui
