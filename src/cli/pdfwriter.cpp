#include "cli/pdfwriter.h"

#include <QCoreApplication>

#ifdef GX_CLI_PDF
#include "reportprint/reportlayout.h"

#include <QBuffer>
#include <QGuiApplication>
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
    // The same layout as the window's viewer prints and saves.
    QBuffer buffer(&pdf);
    buffer.open(QBuffer::WriteOnly);
    return reportprint::WriteReportPdf(html, buffer, QCoreApplication::applicationName());
}
#endif

} // namespace cli
} // namespace gx
