// The window's caption and its status bar.
#include "ui/mainwindow/mainwindow.h"

#include "ui/mainwindow/statuspanels.h"

#include "core/app/gxapptav.h"
#include "core/project/project.h"
#include "document/projectdocument.h"

namespace gx::ui
{

namespace
{

// Builds the caption and fills the status panels from the open project. programTexts() turns the
// project's program number into two labels, stored as UTF-8 and decoded in UpdateStatusBar(). A
// number other than 1, 2 or 3 gives two blank labels.
struct ProgramTexts {
    const char *program;
    const char *part;
};

ProgramTexts programTexts(TGxProgramme programme)
{
    switch (programme) {
    case 1:
        return {"programme Systèmes industriels", "volet Mesures prescriptives"};
    case 2:
        return {"programme Bâtiments", "Volet prescriptif"};
    case 3:
        return {"programme Bâtiments", "Volet sur mesure"};
    default:
        return {"", ""};
    }
}

} // namespace

// The edition's title, then " :: " and the project number while a project is open (" :: " alone
// when the number is blank).
void TfrmTavMain::UpdateCaption()
{
    QString caption = editionInfo(m_app.ProgrammeMode()).windowTitle;
    if (m_document)
        caption += QStringLiteral(" :: ") + m_document->project().NoDossier();
    if (m_document && m_document->isReadOnly())
        caption += QStringLiteral(" (lecture seule)");
    // Qt shows "*" in place of the mark while the project has unsaved changes.
    setWindowTitle(caption + QStringLiteral("[*]"));
    markUnsavedInCaption();
}

void TfrmTavMain::UpdateStatusBar(const QString &text)
{
    m_status->setVersion(m_app.ProgVersion());
    // Without a project only the version stays: the other panels are blanked and the text passed
    // in is dropped.
    if (!m_document) {
        m_status->setState(QString());
        m_status->setProgram(QString(), QString());
        m_status->setFileName(QString());
        return;
    }
    const ProgramTexts texts = programTexts(m_document->project().GxProg());
    // A given text wins over the read-only notice, which shows only when the text is empty.
    m_status->setState(text.isEmpty() && m_document->isReadOnly() ? QStringLiteral("Lecture seule") : text);
    m_status->setProgram(QString::fromUtf8(texts.program), QString::fromUtf8(texts.part));
    m_status->setFileName(m_document->fileName());
    refreshThreshold();
}

} // namespace gx::ui
