#include "ui/dialogs/reportviewer/frmhtmlreportview.h"

#include "core/app/gxapptav.h"
#include "core/file/atomicfilereplace.h"
#include "reportprint/reportlayout.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace gx
{
namespace ui
{

namespace
{

const char *const HtmlFilter = "Fichier HTML (*.html)";

// How long one slice of the report's rest may keep the window from answering, and how much of the
// report is put in the view at once: the parts that fit in about two pages of measures (a row takes
// some 400 characters). The summary table of a large project is longer than that and comes with the
// next slice, once the first page (the project's table) is on screen.
constexpr qint64 SliceMs = 40;
constexpr qsizetype FirstCharacters = 24000;
// The rest waits for the first page to be painted; a window that is never painted (hidden behind
// others, on some desktops) has it laid out after this delay all the same.
constexpr int FirstPaintWaitMs = 200;

// The view, which says when it has painted.
class ReportBrowser final : public QTextBrowser
{
public:
    ReportBrowser(QWidget *parent, std::function<void()> painted)
        : QTextBrowser(parent), FPainted(std::move(painted))
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QTextBrowser::paintEvent(event);
        FPainted();
    }

private:
    std::function<void()> FPainted;
};
const char *const PdfFilter = "Fichier PDF (*.pdf)";

// The report as a screen reader reads it: its text without the marks Qt's rich text keeps where a
// table or a frame starts and ends (U+FDD0, U+FDD1) and with plain line ends.
QString ReadableText(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar(0xFDD0));
    text.remove(QChar(0xFDD1));
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

// The view's accessible text, read-only, over its readable text.
class ReportAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReportAccessible(QTextBrowser *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return readable();
        return QAccessibleWidget::text(t);
    }

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return readable().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readable().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString readable() const { return ReadableText(*static_cast<QTextBrowser *>(widget())->document()); }
};

QAccessibleInterface *ReportAccessibleFactory(const QString &, QObject *object)
{
    if (auto *view = dynamic_cast<ReportBrowser *>(object))
        return new ReportAccessible(view);
    return nullptr;
}

bool ExecPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString ExecSaveDialog(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                       const QString &folder)
{
    // Never the current folder, which is the program's own.
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // The viewer asks before overwriting, through the application's dialogs like every question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QPushButton *AddButton(QHBoxLayout *layout, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    layout->addWidget(button);
    return button;
}

QAction *AddAction(QMenu *menu, const char *objectName, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

} // namespace

TfrmHTMLReportView::TfrmHTMLReportView(QWidget *parent)
    : QDialog(parent), FChoosePrinter(ExecPrintDialog),
      FChoosePath([this](QWidget *owner, const QString &title, const QString &filter, const QString &suffix) {
          return ExecSaveDialog(owner, title, filter, suffix, StartFolder());
      })
{
    setObjectName(QStringLiteral("TfrmHTMLReportView"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(600, 450);
    resize(791, 563);

    Pnl_Top = new QFrame(this);
    Pnl_Top->setObjectName(QStringLiteral("Pnl_Top"));
    Pnl_Top->setFixedHeight(41);
    auto *top = new QHBoxLayout(Pnl_Top);
    top->setContentsMargins(8, 6, 8, 6);
    Btn_Print = AddButton(top, "Btn_Print", QStringLiteral("Imprimer"));
    Btn_Preview = AddButton(top, "Btn_Preview", QStringLiteral("Aperçu avant impression"));
    Btn_SavePdf = AddButton(top, "Btn_SavePdf", QStringLiteral("Enregistrer en &PDF"));
    Btn_SaveHtml = AddButton(top, "Btn_SaveHtml", QStringLiteral("Enregistrer en &HTML"));
    Btn_Print->setText(QStringLiteral("&Imprimer"));
    Btn_Preview->setText(QStringLiteral("&Aperçu avant impression"));
    Btn_Print->setToolTip(QStringLiteral("Imprimer le rapport (Ctrl+P)"));
    Btn_SaveHtml->setToolTip(QStringLiteral("Enregistrer le rapport en HTML (Ctrl+S)"));
    top->addStretch();

    Pgb_Layout = new QProgressBar(Pnl_Top);
    Pgb_Layout->setObjectName(QStringLiteral("Pgb_Layout"));
    Pgb_Layout->setAccessibleName(QStringLiteral("Mise en page du rapport"));
    Pgb_Layout->setFormat(QStringLiteral("Mise en page : %p %"));
    Pgb_Layout->setFixedWidth(220);
    Pgb_Layout->hide();
    top->addWidget(Pgb_Layout);

    WB_Preview = new ReportBrowser(this, [this] { ViewPainted(); });
    WB_Preview->setObjectName(QStringLiteral("WB_Preview"));
    // Read to a screen reader through ReportAccessible, installed once for the program.
    static const bool readable = [] {
        QAccessible::installFactory(ReportAccessibleFactory);
        return true;
    }();
    Q_UNUSED(readable);
    WB_Preview->setOpenLinks(false);
    WB_Preview->setFrameShape(QFrame::NoFrame);
    // A scroll bar that came with the text would narrow the view and have the report laid out
    // again; a report is nearly always longer than its window.
    WB_Preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Our menu replaces the view's own (copy, select all), by mouse and by the menu key alike.
    WB_Preview->setContextMenuPolicy(Qt::CustomContextMenu);

    Pop_WebBrowser = new QMenu(this);
    Pop_WebBrowser->setObjectName(QStringLiteral("Pop_WebBrowser"));
    mi_Print = AddAction(Pop_WebBrowser, "mi_Print", QStringLiteral("&Imprimer"));
    mi_Save = AddAction(Pop_WebBrowser, "mi_Save", QStringLiteral("&Enregistrer sous"));
    Pop_WebBrowser->addSeparator();
    mi_Preview = AddAction(Pop_WebBrowser, "mi_Preview", QStringLiteral("&Aperçu avant impression"));
    mi_SavePdf = AddAction(Pop_WebBrowser, "mi_SavePdf", QStringLiteral("Enregistrer en &PDF"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Pnl_Top);
    layout->addWidget(WB_Preview, 1);

    FSlices = new QTimer(this);
    FSlices->setInterval(0);
    connect(FSlices, &QTimer::timeout, this, &TfrmHTMLReportView::AppendSlice);

    connect(Btn_Print, &QPushButton::clicked, this, &TfrmHTMLReportView::Btn_PrintClick);
    connect(Btn_Preview, &QPushButton::clicked, this, &TfrmHTMLReportView::PreviewClick);
    connect(Btn_SavePdf, &QPushButton::clicked, this, &TfrmHTMLReportView::SavePdfClick);
    connect(Btn_SaveHtml, &QPushButton::clicked, this, &TfrmHTMLReportView::mi_SaveClick);
    // The keys of every document window; Escape closes the viewer as any dialog.
    const auto key = [this](const QKeySequence &sequence, void (TfrmHTMLReportView::*command)()) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_P), &TfrmHTMLReportView::Btn_PrintClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmHTMLReportView::mi_SaveClick);
    connect(mi_Print, &QAction::triggered, this, &TfrmHTMLReportView::Btn_PrintClick);
    connect(mi_Save, &QAction::triggered, this, &TfrmHTMLReportView::mi_SaveClick);
    connect(mi_Preview, &QAction::triggered, this, &TfrmHTMLReportView::PreviewClick);
    connect(mi_SavePdf, &QAction::triggered, this, &TfrmHTMLReportView::SavePdfClick);
    connect(WB_Preview, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A scroll area reports the position in its viewport's coordinates.
        Pop_WebBrowser->popup(WB_Preview->viewport()->mapToGlobal(pos));
    });
}

TfrmHTMLReportView::~TfrmHTMLReportView()
{
    RestoreCursor();
}

void TfrmHTMLReportView::ShowReport(const QString &caption, const QStringList &documentLines)
{
    setWindowTitle(caption);
    WB_Preview->setAccessibleName(caption);
    // Waiting until the first page shows; the rest is told by the bar.
    if (!FWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FWaitCursor = true;
    }
    LoadReport(documentLines);
    exec();
    RestoreCursor();
}

void TfrmHTMLReportView::LoadReport(const QStringList &documentLines)
{
    FSlices->stop();
    FLines = documentLines;
    FStream = std::make_unique<reportprint::ReportStream>(DocumentHtml());
    QTextDocument &document = *WB_Preview->document();
    // The first parts in one reading, laid out by the view itself when it shows, as far as it shows:
    // a layout before that would be done again at the view's own width.
    FStream->Start(document, FStream->PartsFor(FirstCharacters));
    WB_Preview->moveCursor(QTextCursor::Start);
    FFirstPagePending = !FLines.isEmpty();
    Pgb_Layout->setRange(0, FStream->PartCount());
    Pgb_Layout->setValue(FStream->Loaded());
    if (FStream->AtEnd()) {
        EndSlices();
        return;
    }
    // The rest while the viewer is shown: a view that nobody sees need not be filled.
    if (Pgb_Layout->isHidden()) {
        FViewCursor = WB_Preview->viewport()->cursor();
        WB_Preview->viewport()->setCursor(Qt::BusyCursor);
        Pgb_Layout->show();
    }
    if (isVisible())
        StartSlices();
}

void TfrmHTMLReportView::StartSlices()
{
    FSlices->start(FFirstPagePending ? FirstPaintWaitMs : 0);
}

bool TfrmHTMLReportView::IsLaidOut() const
{
    return !FStream || FStream->AtEnd();
}

void TfrmHTMLReportView::FinishLayout()
{
    if (IsLaidOut())
        return;
    while (!FStream->AtEnd())
        FStream->AppendNext(*WB_Preview->document());
    EndSlices();
}

void TfrmHTMLReportView::AppendSlice()
{
    if (IsLaidOut())
        return EndSlices();
    // At least one part, then as many as fit in the slice.
    QElapsedTimer slice;
    slice.start();
    FSlices->setInterval(0); // after the wait for a first page that was not painted
    do
        FStream->AppendNext(*WB_Preview->document());
    while (!FStream->AtEnd() && slice.elapsed() < SliceMs);
    Pgb_Layout->setValue(FStream->Loaded());
    if (FStream->AtEnd())
        EndSlices();
}

void TfrmHTMLReportView::EndSlices()
{
    FSlices->stop();
    if (!Pgb_Layout->isHidden()) {
        Pgb_Layout->hide();
        WB_Preview->viewport()->setCursor(FViewCursor);
    }
    // The parts and the text they were cut from go; the view holds the report now.
    FStream.reset();
    emit layoutFinished();
}

void TfrmHTMLReportView::ViewPainted()
{
    if (!FFirstPagePending)
        return;
    FFirstPagePending = false;
    RestoreCursor();
    // The rest only now: a slice before the first paint would hold the first page back.
    if (!IsLaidOut() && isVisible())
        StartSlices();
    emit firstPageShown();
}

void TfrmHTMLReportView::RestoreCursor()
{
    if (FWaitCursor) {
        FWaitCursor = false;
        QApplication::restoreOverrideCursor();
    }
}

void TfrmHTMLReportView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!IsLaidOut())
        StartSlices();
}

void TfrmHTMLReportView::hideEvent(QHideEvent *event)
{
    FSlices->stop();
    QDialog::hideEvent(event);
}

QString TfrmHTMLReportView::DocumentHtml() const
{
    if (FLines.isEmpty())
        return QString();
    return FLines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool TfrmHTMLReportView::PrintTo(QPrinter &printer) const
{
    return reportprint::PrintReport(DocumentHtml(), printer);
}

void TfrmHTMLReportView::PrepareReportPrinter(QPrinter &printer) const
{
    // The report's page is offered first; the print dialog and the preview may change it.
    printer.setPageLayout(reportprint::ReportPageLayout());
    printer.setDocName(windowTitle());
}

void TfrmHTMLReportView::Btn_PrintClick()
{
    if (FLines.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPrinter(printer);
    if (FChoosePrinter(printer, this) && !PrintTo(printer))
        TavApp()->ShowDialogError(
            QStringLiteral("Impossible d'imprimer le rapport sur « %1 ».")
                .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
}

void TfrmHTMLReportView::PreviewClick()
{
    if (FLines.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareReportPrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(windowTitle());
    preview.resize(size());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { PrintTo(*p); });
    preview.exec();
}

QString TfrmHTMLReportView::ChooseTarget(const QString &title, const QString &filter, const QString &suffix)
{
    if (FLines.isEmpty()) {
        TavApp()->ShowDialogError(QStringLiteral("aucun document"));
        return QString();
    }
    const QString path = FChoosePath(this, title, filter, suffix);
    if (!path.isEmpty())
        FLastFolder = QFileInfo(path).absolutePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return path;
    const QString question = QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?")
                                 .arg(QFileInfo(path).fileName());
    if (TavApp()->ShowDialogQuestion(question, buttonBit(mmbYes) | buttonBit(mmbNo), title) != mrYes)
        return QString();
    return path;
}

void TfrmHTMLReportView::SetStartFolder(const QString &folder)
{
    FStartFolder = folder;
}

QString TfrmHTMLReportView::StartFolder() const
{
    for (const QString &folder : {FStartFolder, FLastFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void TfrmHTMLReportView::mi_SaveClick()
{
    const QString path = ChooseTarget(QStringLiteral("Enregistrement du rapport"),
                                      QString::fromUtf8(HtmlFilter), QStringLiteral("html"));
    if (!path.isEmpty())
        SaveHtml(path);
}

void TfrmHTMLReportView::SavePdfClick()
{
    const QString path = ChooseTarget(QStringLiteral("Enregistrement du rapport en PDF"),
                                      QString::fromUtf8(PdfFilter), QStringLiteral("pdf"));
    if (!path.isEmpty())
        SavePdf(path);
}

bool TfrmHTMLReportView::WriteAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // Written as every output of the program: beside its target and renamed over it once complete
    // (a full disk leaves an earlier report as it was), through a device, never over a pipe.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QBuffer::WriteOnly);
    QString reason;
    if (!write(buffer)) {
        reason = QStringLiteral("le document n'a pas pu être produit");
    } else {
        try {
            TGxAtomicFileReplace::WriteFile(path, bytes, TGxNewFileAccess::Shared);
            return true;
        } catch (const std::exception &e) {
            reason = QString::fromUtf8(e.what());
        }
    }
    TavApp()->ShowDialogError(QStringLiteral("erreur durant l'enregistrement"), QString(),
                              QStringLiteral("Le rapport n'a pas pu être enregistré dans « %1 » : %2")
                                  .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

bool TfrmHTMLReportView::SaveHtml(const QString &path)
{
    const QByteArray bytes = DocumentHtml().toUtf8();
    return WriteAtomically(path, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); });
}

bool TfrmHTMLReportView::SavePdf(const QString &path)
{
    const QString html = DocumentHtml();
    return WriteAtomically(path, [&html](QIODevice &out) {
        return reportprint::WriteReportPdf(html, out, TavApp()->ProgExeName()).isEmpty();
    });
}

} // namespace ui
} // namespace gx
