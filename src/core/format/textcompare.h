#pragma once

#include <QString>

namespace gx
{

// Compares French texts for lists shown to the user: without regard to case or accents first, so
// that "Éclairage" sorts among the E's, then (for a deterministic order) on the case-folded text,
// then on the text itself. Negative, zero or positive like QString::compare. It needs no collation
// library and gives the same order whatever the system locale.
int compareFrenchText(const QString &a, const QString &b);

// The text without accents and case (the first key of compareFrenchText).
QString foldFrenchText(const QString &text);

// compareFrenchText for texts whose folded forms are already known: a sort folds each text once
// rather than twice per comparison.
int compareFrenchText(const QString &a, const QString &foldedA, const QString &b, const QString &foldedB);

} // namespace gx
