#pragma once

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace gx
{
namespace cli
{

// A project document cut at its buildings, so that a large one is parsed one building at a time: parsed
// whole, the values take about three and a half times the text, besides the project they become.
struct JsonSites {
    QByteArray rest;                                    // the document with an empty "sites" array
    std::vector<std::pair<qsizetype, qsizetype>> sites; // each building object, [begin, end) of the text
};

// The cut of a document whose top level is an object with one "sites" array of objects, every value
// well nested; nothing for any other text, which the reader then parses whole (and so refuses with the
// parser's own message, at the same position as ever).
std::optional<JsonSites> SplitSites(const QByteArray &json);

} // namespace cli
} // namespace gx
