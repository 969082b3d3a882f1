#include "core/report/report.h"

#include "core/report/reportbuilding.h"
#include "core/report/reportsummarytable.h"
#include "core/report/reportwriter.h"

#include "core/project/project.h"
#include "core/project/projectfingerprint.h"

#include <QFileInfo>

namespace gx
{

namespace
{

using report::cell;
using report::escape;
using report::row;

// Programs 2 and 3 share one name here; voletText tells them apart on the next row of the project
// table. An unknown program gives an empty cell.
QString programmeText(int programme)
{
    switch (programme) {
    case 1:
        return QStringLiteral("Systèmes industriels");
    case 2:
    case 3:
        return QStringLiteral("Bâtiments");
    default:
        return QString();
    }
}

QString voletText(int programme)
{
    switch (programme) {
    case 1:
        return QStringLiteral("Mesures prescriptives");
    case 2:
        return QStringLiteral("prescriptif");
    case 3:
        return QStringLiteral("sur mesure");
    default:
        return QString();
    }
}

QString fileNameOf(const TGxTavProject &project)
{
    return project.Filename.isEmpty() ? QString() : QFileInfo(project.Filename).completeBaseName();
}

void addHead(report::ReportWriter &w)
{
    const QString title = w.isSaisie() ? QStringLiteral("Rapport de saisie : Projet %1")
                                       : QStringLiteral("Rapport synthèse : Projet %1");
    w.add(QStringLiteral("<html>"));
    w.add(QStringLiteral("<head>"));
    // Declared so that a saved document reopens with the same accented text in any browser.
    w.add(QStringLiteral("<meta charset=\"utf-8\">"));
    w.add(QStringLiteral("<title>") + title.arg(escape(w.project.NoDossier())) + QStringLiteral("</title>"));
    // What the printed pages repeat in their running header and footer, and what a check of the
    // report against its project needs to make the same report again.
    w.add(QStringLiteral("<meta name=\"gx-empreinte\" content=\"%1\">").arg(w.fingerprint));
    w.add(QStringLiteral("<meta name=\"gx-fichier\" content=\"%1\">").arg(escape(fileNameOf(w.project))));
    w.add(QStringLiteral("<meta name=\"gx-rapport\" content=\"%1 analyse=%2 locale=%3\">")
              .arg(w.isSaisie() ? QStringLiteral("saisie") : QStringLiteral("synthese"))
              .arg(w.analysisMode ? 1 : 0)
              .arg(w.locale.name()));
    AddReportStyles(w.lines);
    w.add(QStringLiteral("</head>"));
    w.add(QStringLiteral("<body>"));
}

void addProjectTable(report::ReportWriter &w)
{
    const TGxTavProject &project = w.project;
    const TGxTavProjectContext &context = project.Context();
    const QString fileName = fileNameOf(project);
    const QString captionClass = QStringLiteral("GrilleDetailCaption");

    w.add(QStringLiteral("<table class=\"Grille\">"));
    w.add(QStringLiteral("<colgroup><col width=\"50%\" /><col width=\"50%\" /></colgroup>"));
    w.add(row(cell(QStringLiteral("Informations sur le projet"), QStringLiteral("GrilleEntete"), 2)));
    w.add(row(cell(QStringLiteral("Identification du projet"), QString(), 2),
              QStringLiteral("GrilleEnteteSousTitre")));
    const QString items[][2] = {
        {QStringLiteral("Nom du fichier "), escape(fileName)},
        {QStringLiteral("Numéro de projet"), escape(project.NoDossier())},
        {QStringLiteral("Programme"), programmeText(w.programme())},
        {QStringLiteral("Volet"), voletText(w.programme())},
        {QStringLiteral("Version du progiciel"),
         escape(context.progExeName + QLatin1Char(' ') + context.progVersion)},
        {QStringLiteral("Empreinte du projet"), w.fingerprint},
    };
    for (const auto &item : items)
        w.add(row(cell(item[0], captionClass) + cell(item[1])));
    w.add(QStringLiteral("</table>"));
    w.add(QStringLiteral("<br />"));
}

// About as many lines as the document will have, so that the list of tens of thousands of lines is
// allocated once rather than moved as it grows: the input report writes about eight lines per measure
// (its value, its particulars, the rule), the summary at most one; each building some thirty.
qsizetype expectedLineCount(const TGxTavProject &project, ReportKind kind)
{
    qsizetype measures = 0;
    for (const auto &site : project.Sites())
        measures += site->MesureImplantee().Count();
    const qsizetype perMeasure = kind == ReportKind::Saisie ? 9 : 1;
    // An estimate, not a limit: a wrong figure costs only memory or a reallocation. Two buildings
    // with 10 measures in all give 100 + 80 + 90 = 270 lines for the input report and 190 for the
    // summary.
    return 100 + 40 * static_cast<qsizetype>(project.Sites().size()) + perMeasure * measures;
}

} // namespace

QStringList BuildReport(const TGxTavProject &project, ReportKind kind, bool analysisMode)
{
    QStringList lines;
    lines.reserve(expectedLineCount(project, kind));
    report::ReportWriter w{lines, project, kind, analysisMode, project.Context().locale};
    w.fingerprint = ProjectFingerprint(project);
    addHead(w);
    addProjectTable(w);
    report::addSummaryTable(w);
    for (const auto &site : project.Sites())
        report::addBuildingBlock(w, *site);
    w.add(QStringLiteral("</body>"));
    w.add(QStringLiteral("</html>"));
    return lines;
}

} // namespace gx
