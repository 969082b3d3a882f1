#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <stdexcept>
#include <vector>

namespace gx
{

class TGxTavProject;
class TGxTavSite;
class TGxTavMesureImplantee;

namespace cli
{

// The largest project document that compute and import read. An export writes about 1.8 kB per building
// of one measure (179 MB for 100 000 of them): the bound lets every project of the benchmark's shapes,
// and five times the largest, read back, while parsing holds about twice the document besides it.
inline constexpr qint64 MaxProjectDocumentBytes = qint64(1) << 30;

// A document that cannot become a project: its message names the key at fault, for instance
// "sites[0].measures[2].mesureId : mesure 1234 inconnue du catalogue".
class JsonInputError : public std::runtime_error
{
public:
    explicit JsonInputError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The measures of each building in the order the document gave them, so that the output document
// lists them in the same order (a building's own list is keyed by identity and has no order).
using MeasureOrder = std::map<const TGxTavSite *, std::vector<const TGxTavMesureImplantee *>>;

// Fills an empty project from a JSON project document with the same model calls, in the same order,
// as opening a project file: the project, every building, every measure (InitValeur, the entered
// values, Ajouter, which computes it), then the bonification selections. A missing key keeps the
// value of a new object; unknown keys (the results of an output document) are ignored. Throws
// JsonInputError on a malformed document, a wrong type, an unknown catalogue id, a building
// number used twice, or a measure whose computation fails.
class ProjectJsonReader
{
public:
    explicit ProjectJsonReader(TGxTavProject &project) : m_project(project) {}

    // Takes the text by value: a caller that moves it in lets the reader free it once parsed.
    MeasureOrder Read(QByteArray json);

private:
    TGxTavProject &m_project;
};

} // namespace cli
} // namespace gx
