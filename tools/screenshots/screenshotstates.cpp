// One function per window state. To add a state: write a function that builds the window or dialog
// (opening a demonstration project with context.Open when it needs one), brings it to the state
// and calls context.Save(widget, "name"); then add one line to the table at the end of this file.

#include "screenshotstates.h"

#include "controls/controlsgallery.h"
#include "dialogs/reportviewer/frmhtmlreportview.h"
#include "projectdocument.h"
#include "report/report.h"
#include "shotcontext.h"

namespace gx
{
namespace shots
{

namespace
{

void ControlsGallery(ShotContext &context)
{
    ui::TGxControlsGallery gallery;
    context.Save(gallery, QStringLiteral("controls-gallery"));
}

// Both reports of each demonstration project in the viewer, at the viewer's initial size.
void ReportViewer(ShotContext &context)
{
    struct Kind {
        ReportKind kind;
        const char *caption;
        const char *prefix;
    };
    const Kind kinds[] = {{ReportKind::Saisie, "Rapport de saisie", "rapport-saisie-"},
                          {ReportKind::Synthese, "Rapport synthèse", "rapport-synthese-"}};
    ui::TfrmHTMLReportView viewer;
    for (const QString &example : context.Examples()) {
        const auto document = context.Open(example);
        if (!document)
            continue;
        for (const Kind &k : kinds) {
            viewer.setWindowTitle(QString::fromUtf8(k.caption));
            viewer.LoadReport(BuildReport(document->project(), k.kind, false));
            context.Save(viewer, QString::fromLatin1(k.prefix) + ShotContext::ExampleName(example));
        }
    }
}

} // namespace

const std::vector<ShotState> &ShotStates()
{
    static const std::vector<ShotState> states = {
        {"controls-gallery", ControlsGallery},
        {"report-viewer", ReportViewer},
    };
    return states;
}

} // namespace shots
} // namespace gx
