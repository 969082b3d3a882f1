#pragma once

#include "core/format/numberformat.h"
#include "core/project/programcolumns.h"
#include "core/report/report.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace gx
{

class TGxTavMesureInfo;
class TGxTavProject;

namespace report
{

// Every text that comes from the user or the catalogue goes through here before it enters the
// document, so that a name holding "<" or "&" stays text and cannot inject markup.
QString escape(const QString &text);
// The text of escape(text) appended to `html`; with nonBreaking, each space becomes "&nbsp;" as well
// (a value that must not wrap inside its cell).
void appendEscaped(QString &html, QStringView text, bool nonBreaking = false);

// "<td ...>html</td>"; the content is markup already (escape texts first).
QString cell(const QString &html, const QString &cssClass = QString(), int span = 1);
// "<tr ...>cells</tr>".
QString row(const QString &cells, const QString &cssClass = QString());

// What the parts of one document share while it is being built: the lines, the project, the kind,
// the analysis mode and the user's number formats. The rule mark lives here because it is set once
// per document, not once per building.
struct ReportWriter {
    QStringList &lines;
    const TGxTavProject &project;
    ReportKind kind;
    bool analysisMode;
    QLocale locale;
    bool firstMeasureWritten = false;
    // The project's fingerprint, in the project table and in every printed page's footer.
    QString fingerprint{};
    // The locale's separators, asked once per document rather than once per number.
    NumberFormatter numbers{locale};
    // Each catalogue measure's description as markup, made once per document: thousands of measures
    // share a few hundred descriptions (see appendEscapedDescription).
    QHash<const TGxTavMesureInfo *, QString> descriptions{};
    // The line being written, for the measure rows and value rows (thousands of lines of many
    // pieces): pieces are appended here, then endLine() copies it into the document at its exact
    // size, so a line costs one allocation whatever its pieces. Its capacity is kept from one line
    // to the next.
    QString line{};
    // A value's plain text before it is escaped into `line`, reused likewise.
    QString plain{};

    bool isSaisie() const { return kind == ReportKind::Saisie; }
    int programme() const;
    TGxTavProgramColumns columns() const { return TGxTavProgramColumns::For(project); }
    // A number with one of the user-facing patterns and the locale's separators.
    QString number(double value, const char *pattern) const;
    // The same number appended to `text`.
    void appendNumber(QString &text, double value, const char *pattern) const;
    void add(const QString &text) { lines << text; }
    // Adds `line` to the document and empties it for the next one.
    void endLine();
    // A row of two cells: a caption and a right-aligned value (the inner tables' rows).
    void addValueRow(const QString &caption, const QString &value);
    // The opening and closing lines of a row whose one cell (2) holds an inner SousGrille table.
    void beginInnerTable(const QString &tableAttributes = QString());
    void endInnerTable();
};

} // namespace report
} // namespace gx
