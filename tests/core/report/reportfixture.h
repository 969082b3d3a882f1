#pragma once

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/report/report.h"
#include "support/recordingdialogservice.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace gx::test
{

// One cell of a table row as written in the document.
struct ReportCell {
    QString attributes; // e.g. ` colspan="4" class="GrilleDetailGauche"`
    QString html;
    int span() const;
};

// The document's lines and the queries the report tests ask of them: which rows exist, what their
// cells hold, and in which order they come. Nothing here compares whole documents.
struct ReportDocument {
    QStringList lines;

    int indexOf(const QString &fragment, int from = 0) const;
    int count(const QString &fragment) const;
    bool contains(const QString &fragment) const { return indexOf(fragment) >= 0; }
    // The lines of the building summary table (between its opening and closing lines).
    QStringList summaryTable() const;
    // Every tag name used in the document, lower case ("td", "/td", "!--" for the comment).
    QStringList tagNames() const;

    static std::vector<ReportCell> cells(const QString &rowLine);
};

// A project over the report test catalogue, with a fixed English (Canada) locale so that numbers
// read "5,000".
class ReportFixture : public ::testing::Test
{
protected:
    ReportFixture();

    TGxTavSite &addSite(TGxProgramme programme, TGxTavNature nature = TGxTavNature::tavnBatimentExistant,
                        double area = 5000, const QString &name = QStringLiteral("Bâtiment"),
                        int vocationId = 5);
    // Adds a measure of that catalogue id after letting the caller set its entered values.
    TGxTavMesureImplantee &addMeasure(TGxTavSite &site, int mesureId,
                                      const std::function<void(TGxTavMesureImplantee &)> &enter = {});
    // Valid, confirmed (and, with the test catalogue's zero thresholds, admissible): amounts shown.
    void showSupport(bool show);

    ReportDocument report(ReportKind kind, bool analysis = false) const;

    RecordingDialogService dialogs;
    std::unique_ptr<TGxTavProjectContext> context;
    std::unique_ptr<TGxTavProject> project;
};

} // namespace gx::test
