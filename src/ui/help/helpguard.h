#pragma once

#include <QByteArray>
#include <QString>

namespace gx::ui
{

// The guide is read defensively: it lies in a folder that anyone with the right to install can
// change, and the help engine reads whatever it is given without bounds (it waits on a FIFO,
// inflates a page of any size, lays out any nesting). These limits are far above the real guide's
// (under 100 KiB, pages of a few KiB nested a dozen deep) and far below what hurts the program.
struct HelpGuideLimits {
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;  // the collection or the guide on disk
    static constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;   // one page or picture, inflated
    static constexpr qint64 MaxGuideBytes = 64 * 1024 * 1024; // every page and picture, inflated
    static constexpr int MaxNesting = 256;                    // open elements in one page
};

// Reads the file at path when it is a regular file (after following links) of at most maxBytes;
// never waits on a FIFO, a device or a socket. False otherwise.
bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *content);

// Whether a compiled collection (its copy in the cache) registers the guide alone, under its own
// namespace and file name beside it: the help engine opens whatever file a collection names.
bool CollectionRegistersTheGuideAlone(const QString &collection);

// Whether every page, picture and contents entry of the compiled guide inflates within the limits
// and every page nests within them; reads the guide with its own connection, read-only.
bool GuideIsSound(const QString &guide);

// The deepest nesting of elements in an HTML page (void elements such as <br> and <img> open
// nothing); stops counting past limit.
int HtmlNesting(const QByteArray &html, int limit);

// The inflated form of a compressed entry of a compiled guide (a 4-byte size, then a zlib
// stream), or a null array when it is damaged or would exceed maxBytes, whatever size it declares.
QByteArray InflateGuideEntry(const QByteArray &entry, qint64 maxBytes);

} // namespace gx::ui
