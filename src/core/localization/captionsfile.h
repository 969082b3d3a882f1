#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace gx
{

// One translated text of a translation file.
struct TGxCaptionEntry {
    QString name;
    QString fr;
    QString en;
};

// Reads a translation file: a root element with a child "CaptionsRes", whose child elements each
// carry "Nom", "Fr" and "En" (a missing one reads as empty). The whole document is checked before
// anything is returned; a document that is not well-formed or has no "CaptionsRes" throws
// std::runtime_error with a French message.
std::vector<TGxCaptionEntry> readCaptionsXml(const QByteArray &document);

} // namespace gx
