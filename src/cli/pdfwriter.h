#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{
namespace cli
{

// Lays the HTML document out on Letter pages and prints it to PDF with Qt's own text layout (no
// browser, no display: the caller runs a QGuiApplication on the "offscreen" platform). Returns an
// empty string on success, else the reason (always
// a reason in a build without Qt Gui).
QString renderPdf(const QString &html, QByteArray &pdf);

} // namespace cli
} // namespace gx
