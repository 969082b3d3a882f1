/*
 * Sets up projects on a shared encrypted catalogue and turns the generated report into lines that
 * tests can search. The constructor creates the context and then the project; addSite and
 * addMeasure fill it, and report passes it to BuildReport and wraps the result. The catalogue is
 * built on first use and kept for the rest of the run, so tests share it while each fixture gets
 * its own project.
 */
#include "reportfixture.h"

#include "core/db/database.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>

namespace gx::test
{

namespace
{

const QByteArray Key("clé-du-catalogue-des-rapports");

TGxTavCatalogue &reportCatalogue()
{
    // Statics are destroyed in reverse order: the catalogue goes before the database it was built
    // on, and the database before the directory holding its file. Keep this order of declaration.
    static QTemporaryDir dir;
    static std::unique_ptr<db::Database> database;
    static std::unique_ptr<TGxTavCatalogue> catalogue;
    if (!catalogue) {
        const QString path =
            buildEncryptedDatabase(dir, QStringLiteral("catalogue.sdb"),
                                   {referenceSchemaPath(), QStringLiteral("report/catalogue.sql")}, Key);
        database = std::make_unique<db::Database>(path, db::OpenMode::ReadOnly, Key);
        catalogue = std::make_unique<TGxTavCatalogue>(*database);
        catalogue->Initialize();
    }
    return *catalogue;
}

} // namespace

int ReportCell::span() const
{
    static const QRegularExpression colspan(QStringLiteral("colspan=\"(\\d+)\""));
    const auto match = colspan.match(attributes);
    // A cell without the attribute spans one column, as in HTML.
    return match.hasMatch() ? match.captured(1).toInt() : 1;
}

int ReportDocument::indexOf(const QString &fragment, int from) const
{
    // A negative start is raised to 0, so the -1 of an earlier failed search can be passed on
    // without reading out of range.
    for (int i = std::max(from, 0); i < lines.size(); ++i)
        if (lines.at(i).contains(fragment))
            return i;
    return -1;
}

int ReportDocument::count(const QString &fragment) const
{
    int n = 0;
    for (const QString &line : lines)
        n += line.count(fragment);
    return n;
}

QStringList ReportDocument::summaryTable() const
{
    const int start = indexOf(QStringLiteral("<table border=\"1\""));
    const int end = indexOf(QStringLiteral("</table>"), start);
    // Both ends are checked because a missing table leaves start at -1 and the second search then
    // runs from the top. The result excludes the opening and closing lines themselves.
    return start < 0 || end < 0 ? QStringList() : lines.mid(start + 1, end - start - 1);
}

QStringList ReportDocument::tagNames() const
{
    // The slash is part of the captured name, so closing tags come out as "/td" and can be paired
    // with "td". The exclamation mark lets a doctype through as a name too.
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?[A-Za-z!][A-Za-z0-9-]*)"));
    QStringList names;
    for (const QString &line : lines)
        for (auto it = tag.globalMatch(line); it.hasNext();)
            names << it.next().captured(1).toLower();
    return names;
}

std::vector<ReportCell> ReportDocument::cells(const QString &rowLine)
{
    // The lazy match ends a cell at the first closing tag, so a row must be on one line and its
    // cells must not contain nested cells.
    static const QRegularExpression cell(QStringLiteral("<td([^>]*)>(.*?)</td>"));
    std::vector<ReportCell> out;
    for (auto it = cell.globalMatch(rowLine); it.hasNext();) {
        const auto match = it.next();
        out.push_back({match.captured(1), match.captured(2)});
    }
    return out;
}

ReportFixture::ReportFixture()
{
    context.reset(new TGxTavProjectContext{reportCatalogue(), dialogs, QStringLiteral("Gx-Orn"),
                                           QStringLiteral("1.0"), QByteArray("mot-de-passe"), EditionInfo{},
                                           QLocale(QLocale::English, QLocale::Canada)});
    project = std::make_unique<TGxTavProject>(*context);
    project->SetNoDossier(QStringLiteral("ABCD-12345"));
}

TGxTavSite &ReportFixture::addSite(TGxProgramme programme, TGxTavNature nature, double area,
                                   const QString &name, int vocationId)
{
    // The programme belongs to the project, not the building: the latest call decides it for the
    // buildings added earlier as well.
    project->SetGxProg(programme);
    TGxTavSite &site = project->AddSite();
    site.Name = name;
    site.Nature = nature;
    site.Source = TGxTavSource::tavsElectrique;
    site.Area = area;
    if (programme != 1)
        site.SetVocationID(vocationId);
    return site;
}

TGxTavMesureImplantee &ReportFixture::addMeasure(TGxTavSite &site, int mesureId,
                                                 const std::function<void(TGxTavMesureImplantee &)> &enter)
{
    auto m = std::make_unique<TGxTavMesureImplantee>();
    m->MesureInfo = context->catalogue.CategorieMesure().FindMesureByID(mesureId);
    // An unknown identifier stops the test here with its number, before InitValeur works on a
    // measure without catalogue data.
    if (!m->MesureInfo)
        throw std::runtime_error("report catalogue has no measure " + std::to_string(mesureId));
    m->InitValeur(*project, site);
    // The caller's changes come after InitValeur so that the initial values do not overwrite them.
    if (enter)
        enter(*m);
    return *site.MesureImplantee().Ajouter(std::move(m));
}

void ReportFixture::showSupport(bool show)
{
    // Validity is set in both cases, so the argument acts through the user's confirmation alone.
    // The project must still be admissible for the support to show.
    project->SetIsValid(true);
    project->SetIsConfirmedByUser(show);
}

ReportDocument ReportFixture::report(ReportKind kind, bool analysis) const
{
    return ReportDocument{BuildReport(*project, kind, analysis)};
}

} // namespace gx::test
