#include "pdfwriter.h"

#include <QCoreApplication>

#ifdef GX_CLI_PDF
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#endif

namespace gx
{
namespace cli
{

#ifndef GX_CLI_PDF
QString renderPdf(const QString &, QByteArray &)
{
    return QStringLiteral("Cette construction de gx-orn-cli ne produit pas de PDF.");
}
#else
QString renderPdf(const QString &html, QByteArray &pdf)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QStringLiteral("Impossible de produire un PDF : l'affichage hors écran n'est pas disponible.");
    QTextDocument document;
    document.setHtml(html);

    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        document.print(&writer);
    } // the writer ends the PDF when it goes
    if (pdf.isEmpty())
        return QStringLiteral("Impossible de produire le PDF du rapport.");
    return QString();
}
#endif

} // namespace cli
} // namespace gx
