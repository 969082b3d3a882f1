/*
 * Reads the texts of a translation file in one pass over its XML. readCaptionsXml finds the
 * section and readEntry consumes one entry at a time, leaving the reader at the end of that entry;
 * failures go through invalid, which throws.
 */
#include "core/localization/captionsfile.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace gx
{

namespace
{

[[noreturn]] void invalid(const QString &reason)
{
    throw std::runtime_error(("Fichier de traduction invalide : " + reason).toStdString());
}

// Children may come in any order; if one is repeated, the last text wins. Unknown elements are
// skipped whole, so that their own children are not taken for fields.
TGxCaptionEntry readEntry(QXmlStreamReader &xml)
{
    TGxCaptionEntry entry;
    while (xml.readNextStartElement()) {
        const auto tag = xml.name();
        QString *target = tag == QLatin1String("Nom")  ? &entry.name
                          : tag == QLatin1String("Fr") ? &entry.fr
                          : tag == QLatin1String("En") ? &entry.en
                                                       : nullptr;
        if (target)
            *target = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            xml.skipCurrentElement();
    }
    return entry;
}

} // namespace

std::vector<TGxCaptionEntry> readCaptionsXml(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    std::vector<TGxCaptionEntry> entries;
    bool found = false;
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            // Only the first "CaptionsRes" is read; later ones are skipped.
            if (found || xml.name() != QLatin1String("CaptionsRes")) {
                xml.skipCurrentElement();
                continue;
            }
            found = true;
            while (xml.readNextStartElement())
                entries.push_back(readEntry(xml));
        }
    }
    // Read to the end so that damage after the texts is caught as well.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // Tested before the missing section: a syntax error can end the loops before "CaptionsRes" is
    // reached, and its position is the more useful message.
    if (xml.hasError())
        invalid(QStringLiteral("%1 (ligne %2, colonne %3)")
                    .arg(xml.errorString())
                    .arg(xml.lineNumber())
                    .arg(xml.columnNumber()));
    if (!found)
        invalid(QStringLiteral("élément « CaptionsRes » absent"));
    return entries;
}

} // namespace gx
