#include "core/format/textcompare.h"

namespace gx
{

QString foldFrenchText(const QString &text)
{
    // Decomposing puts accents into separate combining marks, which are then dropped; the
    // ligatures of French words are spelled out so that "œuvre" sorts as "oeuvre".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        if (c == QChar(0x0153) || c == QChar(0x0152))
            folded += QStringLiteral("oe");
        else if (c == QChar(0x00E6) || c == QChar(0x00C6))
            folded += QStringLiteral("ae");
        else
            folded += c;
    }
    return folded.toCaseFolded();
}

int compareFrenchText(const QString &a, const QString &b)
{
    return compareFrenchText(a, foldFrenchText(a), b, foldFrenchText(b));
}

int compareFrenchText(const QString &a, const QString &foldedA, const QString &b, const QString &foldedB)
{
    if (const int c = foldedA.compare(foldedB); c != 0)
        return c;
    if (const int c = a.compare(b, Qt::CaseInsensitive); c != 0)
        return c;
    return a.compare(b);
}

} // namespace gx
