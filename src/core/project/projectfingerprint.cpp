#include "core/project/projectfingerprint.h"

#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/file/projectfileschema.h"
#include "core/project/project.h"

#include <openssl/sha.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace gx
{

namespace
{

// The fields of the canonical form, each one self-delimiting so that no sequence of fields can
// pass for another: whole numbers as zigzag variable-length integers, other numbers as their IEEE
// bits, texts as their length and UTF-16 units. The form is compact (a report of thousands of
// measures hashes it in a fraction of a millisecond) and never depends on the locale. Texts and
// whole numbers are those a project file keeps (texts cut to the file's bounds, quantities and
// consumptions truncated), so that a project saved and read again gives the same form.
class CanonicalWriter
{
public:
    explicit CanonicalWriter(std::string &out) : m_out(out) {}

    CanonicalWriter &integer(qint64 value)
    {
        quint64 zigzag = (quint64(value) << 1) ^ quint64(value >> 63);
        while (zigzag >= 0x80) {
            m_out.push_back(char(zigzag | 0x80));
            zigzag >>= 7;
        }
        m_out.push_back(char(zigzag));
        return *this;
    }
    CanonicalWriter &real(double value)
    {
        // A whole value (0 and -0 alike) as a whole number, anything else by its bits.
        if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15) {
            m_out.push_back('i');
            return integer(static_cast<qint64>(value));
        }
        quint64 bits = 0x7ff8000000000000ULL; // every NaN alike
        if (!std::isnan(value))
            std::memcpy(&bits, &value, sizeof bits);
        m_out.push_back('d');
        for (int i = 0; i < 8; ++i)
            m_out.push_back(char(bits >> (8 * i)));
        return *this;
    }
    CanonicalWriter &whole(double value)
    {
        // As the file stores it: truncated toward zero; out-of-range values (which no file holds)
        // as they are.
        return real(std::isfinite(value) && std::fabs(value) < LargestStoredWhole ? std::trunc(value)
                                                                                  : value);
    }
    CanonicalWriter &flag(bool value)
    {
        m_out.push_back(char(value ? 1 : 0));
        return *this;
    }
    CanonicalWriter &text(const QString &value, int bound)
    {
        // Each UTF-16 unit as a variable-length integer: one byte for the ASCII of most texts.
        if (value.size() > bound)
            return text(CutToBound(value, bound), bound);
        integer(value.size());
        for (const QChar c : value) {
            const char16_t unit = c.unicode();
            if (unit < 0x80) {
                m_out.push_back(char(unit));
            } else {
                m_out.push_back(char(0x80 | (unit & 0x7f)));
                m_out.push_back(char(unit >> 7));
            }
        }
        return *this;
    }

private:
    std::string &m_out;
};

void appendMeasure(std::string &out, const TGxTavMesureImplantee &m)
{
    CanonicalWriter w(out);
    w.integer(m.MesureInfo ? m.MesureInfo->ID : 0)
        .real(m.SaisiValeur)
        .integer(m.SaisiChoix ? m.SaisiChoix->ID() : 0)
        .whole(m.Quantite)
        .text(m.DescModele, TGxTavTextBounds::DescModele)
        .integer(m.ModeControl ? m.ModeControl->ID : 0)
        .flag(m.IsDLCPremium)
        .integer(int(m.TypeEspace))
        .flag(m.HoraireOverride)
        .integer(m.HoraireAnnuelOverride)
        .text(m.HoraireJust, TGxTavTextBounds::Justificatif)
        .flag(m.ModeSaisiConsBrut);
    // The consumptions in the unit they were entered in; the other follows from them.
    const TGxTavTypeEnergieUnit entered =
        m.ModeSaisiConsBrut ? TGxTavTypeEnergieUnit::tavteuEnergy : TGxTavTypeEnergieUnit::tavteukWh;
    for (TGxTavTypeEnergie energy : EnergyKinds)
        w.whole(m.GetConsommation(energy, entered));
}

void appendSite(std::string &form, std::string &scratch, const TGxTavSite &site)
{
    CanonicalWriter w(form);
    w.integer(site.No)
        .text(site.Name, TGxTavTextBounds::SiteText)
        .text(site.Address, TGxTavTextBounds::SiteText)
        .text(site.City, TGxTavTextBounds::SiteText)
        .text(site.PostalCode, TGxTavTextBounds::PostalCode)
        .integer(site.VocationID())
        .integer(int(site.Nature))
        .integer(int(site.Source))
        .real(site.Area);
    for (TGxTavTypeEnergie energy : EnergyKinds)
        w.integer(site.GetConsRef(energy)).integer(site.GetConsRefkWh(energy));
    // The support fields and the bonification: the items chosen and the $/kWh they give.
    w.real(site.AppuiKWhBase).real(site.AppuiKWhBonis());
    const std::vector<int> items = site.SelectedGridItems();
    w.integer(qint64(items.size()));
    for (const int item : items)
        w.integer(item);

    // The measures sorted by their own bytes: the list's order among measures of one catalogue
    // measure follows their identities, which are new at every reading. Written one after another
    // into one buffer, then sorted as spans of it.
    struct Span {
        std::size_t from;
        std::size_t size;
    };
    scratch.clear();
    std::vector<Span> spans;
    spans.reserve(site.MesureImplantee().Count());
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().Values()) {
        const std::size_t from = scratch.size();
        appendMeasure(scratch, *m);
        spans.push_back({from, scratch.size() - from});
    }
    const char *bytes = scratch.data();
    std::sort(spans.begin(), spans.end(), [bytes](const Span &a, const Span &b) {
        const int c = std::memcmp(bytes + a.from, bytes + b.from, std::min(a.size, b.size));
        return c != 0 ? c < 0 : a.size < b.size;
    });
    w.integer(qint64(spans.size()));
    for (const Span &span : spans)
        form.append(bytes + span.from, span.size);
}

} // namespace

QString FingerprintCatalogueVersion()
{
    return QLatin1String(ReferenceTagProgram) + QLatin1Char(' ') + QLatin1String(ReferenceTagVersion);
}

namespace
{

std::string CanonicalForm(const TGxTavProject &project)
{
    // Sized once for the usual few dozen bytes a measure: a large project's form is grown in one
    // allocation rather than many.
    std::size_t measures = 0;
    for (const auto &site : project.Sites())
        measures += std::size_t(site->MesureImplantee().Count());
    std::string form("gx-orn-empreinte 2\n");
    form.reserve(256 + 64 * measures);
    CanonicalWriter w(form);
    w.text(FingerprintCatalogueVersion(), TGxTavTextBounds::Tag)
        .text(project.NoDossier(), TGxTavTextBounds::NoDossier)
        .integer(int(project.GxProg()))
        .flag(project.IsConfirmedByUser())
        .integer(qint64(project.Sites().size()));
    std::string scratch;
    scratch.reserve(4096);
    for (const auto &site : project.Sites())
        appendSite(form, scratch, *site);
    return form;
}

} // namespace

QByteArray ProjectCanonicalForm(const TGxTavProject &project)
{
    const std::string form = CanonicalForm(project);
    return QByteArray(form.data(), qsizetype(form.size()));
}

QString ProjectFingerprint(const TGxTavProject &project)
{
    // OpenSSL's SHA-256, which the core links already: several times faster than Qt's own on the
    // form of a large project, and the report of thousands of measures computes it every time.
    const std::string form = CanonicalForm(project);
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char *>(form.data()), form.size(),
           reinterpret_cast<unsigned char *>(digest.data()));
    const QString hex = QString::fromLatin1(digest.left(8).toHex().toUpper());
    return hex.mid(0, 4) + QLatin1Char('-') + hex.mid(4, 4) + QLatin1Char('-') + hex.mid(8, 4) +
           QLatin1Char('-') + hex.mid(12, 4);
}

QString NormalizedFingerprint(QStringView typed)
{
    QString digits;
    for (const QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-') || c == QChar(0x2010) || c == QChar(0x2011) ||
            c == QChar(0x2013))
            continue;
        const QChar upper = c.toUpper();
        if (upper == QLatin1Char('O'))
            digits += QLatin1Char('0');
        else if ((upper >= QLatin1Char('0') && upper <= QLatin1Char('9')) ||
                 (upper >= QLatin1Char('A') && upper <= QLatin1Char('F')))
            digits += upper;
        else
            return QString();
    }
    if (digits.size() != 16)
        return QString();
    return digits.mid(0, 4) + QLatin1Char('-') + digits.mid(4, 4) + QLatin1Char('-') + digits.mid(8, 4) +
           QLatin1Char('-') + digits.mid(12, 4);
}

} // namespace gx
