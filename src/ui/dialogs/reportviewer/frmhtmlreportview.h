#pragma once

#include <QDialog>
#include <QStringList>

class QTextBrowser;

namespace gx::ui
{

// Shows one report document, modally.
class TfrmHTMLReportView : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHTMLReportView(QWidget *parent = nullptr);
    void ShowReport(const QString &caption, const QStringList &documentLines);

private:
    QTextBrowser *m_view;
};

} // namespace gx::ui
