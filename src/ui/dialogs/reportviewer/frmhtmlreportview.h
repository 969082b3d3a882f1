#pragma once

#include <QCursor>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace gx::reportprint
{
class ReportStream;
}

namespace gx
{
namespace ui
{

// The report viewer: shows one report document, prints it (with a print dialog or a preview) and
// saves it as HTML or PDF. The main window creates one viewer on first use and reuses it for every
// report of the run; each call replaces the content.
//
// The view shows a copy of the document with its styles made visible to Qt's rich text; saving
// writes the document exactly as it was built. Printing, the preview and the PDF lay the document
// out the way the command line's PDF does (src/reportprint).
//
// A large report (thousands of measures) takes Qt's rich text seconds to read and lay out. The view
// reads it a part at a time (reportprint::ReportStream): the parts that fill its first page at
// once, the rest on the event loop, a slice of parts at a time, so that the first page shows at
// once and the window keeps answering; a bar in the top panel tells how far the rest has come. The
// rest starts once the first page is painted.
// Printing and saving do not wait: they work from the document as built.
class TfrmHTMLReportView : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHTMLReportView(QWidget *parent = nullptr);
    ~TfrmHTMLReportView() override;

    // Sets the caption, loads the document and shows the viewer modally.
    void ShowReport(const QString &caption, const QStringList &documentLines);
    // Loads the document without showing the viewer (ShowReport's first half): its first page at
    // once, the rest on the event loop while the viewer is shown. Replaces whatever was loaded,
    // the rest of an earlier report included.
    void LoadReport(const QStringList &documentLines);
    // True once the whole report is in the view.
    bool IsLaidOut() const;
    // Puts the rest of the report in the view now.
    void FinishLayout();
    // The document as built, one line per line (empty when no report is loaded).
    QString DocumentHtml() const;

    // The commands of the button and the menu.
    void Btn_PrintClick();
    void mi_SaveClick();
    void PreviewClick();
    void SavePdfClick();

    // Writes the document to path: HTML (as built) or PDF (as printed). Atomic: a failure leaves
    // an earlier file as it was and tells the user; returns false then.
    bool SaveHtml(const QString &path);
    bool SavePdf(const QString &path);
    // Prints the document on printer with the report's layout; false when the printer refused.
    bool PrintTo(QPrinter &printer) const;

    // What asks the user, replaceable so that the commands can run unattended: the print dialog
    // (true to print on the printer as set up) and the save dialogs (the chosen path, empty when
    // cancelled; the question before overwriting is asked by the viewer itself).
    using PrinterChooser = std::function<bool(QPrinter &printer, QWidget *parent)>;
    using PathChooser = std::function<QString(QWidget *parent, const QString &title, const QString &filter,
                                              const QString &suffix)>;
    void SetPrinterChooser(PrinterChooser chooser) { FChoosePrinter = std::move(chooser); }
    void SetPathChooser(PathChooser chooser) { FChoosePath = std::move(chooser); }
    // The folder the save dialogs open in: the project's (empty for a project never saved); else the
    // last one chosen in this run, else the home folder.
    void SetStartFolder(const QString &folder);
    QString StartFolder() const;

    QTextBrowser *View() const { return WB_Preview; }
    QMenu *ContextMenu() const { return Pop_WebBrowser; }

signals:
    // The view has painted the first page of the report loaded last.
    void firstPageShown();
    // The whole report loaded last is in the view (at once for a short one).
    void layoutFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void StartSlices();
    void AppendSlice();
    void EndSlices();
    void ViewPainted();
    void RestoreCursor();

    void PrepareReportPrinter(QPrinter &printer) const;
    QString ChooseTarget(const QString &title, const QString &filter, const QString &suffix);
    bool WriteAtomically(const QString &path, const std::function<bool(class QIODevice &)> &write);

    QFrame *Pnl_Top = nullptr;
    QPushButton *Btn_Print = nullptr;
    QPushButton *Btn_Preview = nullptr;
    QPushButton *Btn_SavePdf = nullptr;
    QPushButton *Btn_SaveHtml = nullptr;
    QTextBrowser *WB_Preview = nullptr;
    QMenu *Pop_WebBrowser = nullptr;
    QAction *mi_Print = nullptr;
    QAction *mi_Save = nullptr;
    QAction *mi_Preview = nullptr;
    QAction *mi_SavePdf = nullptr;
    QProgressBar *Pgb_Layout = nullptr;
    QStringList FLines;
    std::unique_ptr<reportprint::ReportStream> FStream; // the report being put in the view
    QTimer *FSlices = nullptr;
    QCursor FViewCursor; // the view's own, while it shows the busy one
    bool FFirstPagePending = false;
    bool FWaitCursor = false;
    PrinterChooser FChoosePrinter;
    PathChooser FChoosePath;
    QString FStartFolder;
    QString FLastFolder;
};

} // namespace ui
} // namespace gx
