#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace gx
{

class TGxTavProject;

// The project's fingerprint ("empreinte"): a short code that ties a printed report to the project
// file it was made from. It is computed from everything the person entered (the project number and
// program, the declaration, each building's entries and bonification items, each measure's entries)
// and from the version of the catalogue the figures come from, so that any change to an input gives
// another code, while saving, reopening, an export and import, or the program's language or locale
// give the same one. Results are left out (they follow from the inputs and the catalogue), and so are
// what a person never types: the measures' identities, the order they come in, the file's name.

// The canonical form that is hashed (bytes, not text): each field self-delimiting, numbers without
// the locale, the measures of a building sorted by their own bytes.
QByteArray ProjectCanonicalForm(const TGxTavProject &project);

// "XXXX-XXXX-XXXX-XXXX": the first 64 bits of the SHA-256 of the canonical form, in upper-case
// hexadecimal, grouped by four.
QString ProjectFingerprint(const TGxTavProject &project);

// The version of the catalogue that the fingerprint includes (the reference database's tag).
QString FingerprintCatalogueVersion();

// A code as typed from a printed page, in the form ProjectFingerprint gives: case, spaces and
// dashes do not matter, and "O" is read as zero. Empty when it cannot be a fingerprint (not sixteen
// hexadecimal digits).
QString NormalizedFingerprint(QStringView typed);

} // namespace gx
