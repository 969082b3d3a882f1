#include "dialogs/reportviewer/frmhtmlreportview.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace gx::ui
{

TfrmHTMLReportView::TfrmHTMLReportView(QWidget *parent) : QDialog(parent), m_view(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHTMLReportView"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    resize(900, 700);
}

void TfrmHTMLReportView::ShowReport(const QString &caption, const QStringList &documentLines)
{
    setWindowTitle(caption);
    m_view->setHtml(documentLines.join(QLatin1Char('\n')));
    exec();
}

} // namespace gx::ui
