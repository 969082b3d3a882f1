#include "core/project/projectfingerprint.h"

#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/file/projectfileschema.h"
#include "core/project/project.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gx
{

namespace
{

// Fields of one line, each closed by ';'. A text is written as its length in UTF-8 bytes, ':' and
// the bytes, so that no text can pass for another field. The texts and whole numbers are those a
// project file keeps (texts cut to the file's bounds, quantities and consumptions truncated), so
// that a project saved and read again gives the same form.
class CanonicalLine
{
public:
    CanonicalLine &text(const QString &value, int bound)
    {
        const QByteArray utf8 = CutToBound(value, bound).toUtf8();
        m_line += QByteArray::number(utf8.size());
        m_line += ':';
        m_line += utf8;
        m_line += ';';
        return *this;
    }
    CanonicalLine &integer(qint64 value)
    {
        m_line += QByteArray::number(value);
        m_line += ';';
        return *this;
    }
    CanonicalLine &whole(double value)
    {
        // As the file stores it: truncated toward zero, out-of-range values (which no file holds)
        // written as they are.
        if (std::isfinite(value) && std::fabs(value) < LargestStoredWhole)
            return integer(static_cast<qint64>(value));
        return real(value);
    }
    CanonicalLine &real(double value)
    {
        // Shortest text that reads back as the same double, never the locale's.
        m_line += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        m_line += ';';
        return *this;
    }
    CanonicalLine &flag(bool value) { return integer(value ? 1 : 0); }
    QByteArray take()
    {
        m_line += '\n';
        return std::move(m_line);
    }

private:
    QByteArray m_line;
};

QByteArray measureLine(const TGxTavMesureImplantee &m)
{
    CanonicalLine line;
    line.integer(m.MesureInfo ? m.MesureInfo->ID : 0)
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
        line.whole(m.GetConsommation(energy, entered));
    return QByteArray("M;") + line.take();
}

void appendSite(QByteArray &form, const TGxTavSite &site)
{
    CanonicalLine line;
    line.integer(site.No)
        .text(site.Name, TGxTavTextBounds::SiteText)
        .text(site.Address, TGxTavTextBounds::SiteText)
        .text(site.City, TGxTavTextBounds::SiteText)
        .text(site.PostalCode, TGxTavTextBounds::PostalCode)
        .integer(site.VocationID())
        .integer(int(site.Nature))
        .integer(int(site.Source))
        .real(site.Area);
    for (TGxTavTypeEnergie energy : EnergyKinds)
        line.integer(site.GetConsRef(energy)).integer(site.GetConsRefkWh(energy));
    // The support fields and the bonification: the items chosen and the $/kWh they give.
    line.real(site.AppuiKWhBase).real(site.AppuiKWhBonis());
    for (const int item : site.SelectedGridItems())
        line.integer(item);
    form += "B;";
    form += line.take();
    // Sorted by their own line: the list's order among measures of one catalogue measure follows
    // their identities, which are new at every reading.
    std::vector<QByteArray> measures;
    measures.reserve(site.MesureImplantee().Count());
    for (const TGxTavMesureImplantee *m : site.MesureImplantee().Values())
        measures.push_back(measureLine(*m));
    std::sort(measures.begin(), measures.end());
    for (const QByteArray &m : measures)
        form += m;
}

} // namespace

QString FingerprintCatalogueVersion()
{
    return QLatin1String(ReferenceTagProgram) + QLatin1Char(' ') + QLatin1String(ReferenceTagVersion);
}

QByteArray ProjectCanonicalForm(const TGxTavProject &project)
{
    QByteArray form("gx-orn-empreinte;1\n");
    CanonicalLine head;
    head.text(FingerprintCatalogueVersion(), TGxTavTextBounds::Tag)
        .text(project.NoDossier(), TGxTavTextBounds::NoDossier)
        .integer(int(project.GxProg()))
        .flag(project.IsConfirmedByUser());
    form += "P;";
    form += head.take();
    for (const auto &site : project.Sites())
        appendSite(form, *site);
    return form;
}

QString ProjectFingerprint(const TGxTavProject &project)
{
    const QByteArray digest =
        QCryptographicHash::hash(ProjectCanonicalForm(project), QCryptographicHash::Sha256);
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
