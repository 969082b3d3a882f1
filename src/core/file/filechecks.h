#pragma once

#include <QByteArray>
#include <QString>

namespace gx
{

// The system's reason for a failed call in the interface's language: the person reads "le disque
// est plein", not the C library's English.
QString FrenchSystemReason(int errorNumber);

// True when both paths name one existing file (same device and inode), whatever their spelling:
// links, "..", a second mount of the folder.
bool IsSameFile(const QString &a, const QString &b);

// Largest document read by ReadInputDocument.
inline constexpr qint64 MaxInputDocumentBytes = 64 * 1024 * 1024;

// Reads a whole input document: a regular file, or standard input when the path is "-". A folder,
// a pipe, a device or a socket is refused before anything is read (a pipe would block, a device
// never end), and so is anything longer than maxBytes. Returns an empty text and fills bytes, or
// returns the French reason ("ce n'est pas un fichier ordinaire", "fichier introuvable", …).
QString ReadInputDocument(const QString &path, QByteArray &bytes, qint64 maxBytes = MaxInputDocumentBytes);

// Control characters (line breaks, tabs, NUL, escape…) written as visible escapes ("\n", "\t",
// "\x00"), so that a name or a message stays on its own line and field. In a data field the
// backslash is escaped too ("\\"), so that an escape read back is never ambiguous.
QString EscapeControlCharacters(const QString &text, bool escapeBackslash = true);

} // namespace gx
