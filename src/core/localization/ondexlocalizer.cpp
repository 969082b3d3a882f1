/*
 * Keeps interface texts and unit labels in two tables, one per language, keyed by name, with a
 * separate map from identity to name. A lookup by identity goes through that map and then the
 * table of the requested language, while unit labels build their name from type and unit system.
 * Built-in text goes into both tables first, and translation files then overwrite entries by name,
 * so registering must come before loading. The unit system is shared state: changing it tells the
 * registered listeners, whereas loading translations or changing the language does not.
 */
#include "core/localization/ondexlocalizer.h"

#include "core/app/morvapplication.h"
#include "core/localization/captionsfile.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace gx
{

namespace
{

// The message is stored as UTF-8, so accented French text must be decoded as UTF-8 by whoever
// reads what().
[[noreturn]] void lookupFailure(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Any language other than mlEN uses the French table, so the result is a valid index for
// FRessStrings.
int index(TMorvLangue lng)
{
    return lng == mlEN ? 1 : 0;
}

} // namespace

TOndexLocalizer::TOndexLocalizer()
{
    // The cast relies on the enum running without gaps from 0 to MeasuringUnitsTypeCount - 1; the
    // constant must change together with the enum.
    for (int t = 0; t < MeasuringUnitsTypeCount; ++t) {
        const auto type = static_cast<TGxMeasuringUnitsType>(t);
        for (auto mode : {TGxMeasuringUnitsMode::gmumMetric, TGxMeasuringUnitsMode::gmumImperial}) {
            const QString label = builtInUnitLabel(type, mode);
            const QString name = unitLabelName(type, mode);
            FRessStrings[0].insert(name, label);
            FRessStrings[1].insert(name, label);
        }
    }
}

// Puts the built-in text in both tables, so registering a name again discards translations already
// loaded for it. An identity without a declaration is registered with an empty text.
void TOndexLocalizer::AddRessString(const QString &ressName, TGxRessId ressId)
{
    const QString text = builtInText(ressId);
    FRessNames[ressId] = ressName;
    FRessStrings[0].insert(ressName, text);
    FRessStrings[1].insert(ressName, text);
}

// Accepts a name that has no identity; unit labels are stored that way, and translation files can
// replace them too.
void TOndexLocalizer::SetRessString(TMorvLangue lng, const QString &ressName, const QString &value)
{
    FRessStrings[index(lng)].insert(ressName, value);
}

void TOndexLocalizer::SetRessString(TMorvLangue lng, TGxRessId ressId, const QString &value)
{
    // The identity must already be registered, because the texts are stored by name alone.
    const auto it = FRessNames.find(ressId);
    if (it == FRessNames.end())
        lookupFailure(
            QStringLiteral("Texte d'interface non enregistré (identité %1)").arg(static_cast<int>(ressId)));
    SetRessString(lng, it->second, value);
}

QString TOndexLocalizer::textByName(const QString &name, TMorvLangue lng) const
{
    const auto &strings = FRessStrings[index(lng)];
    const auto it = strings.constFind(name);
    if (it == strings.constEnd())
        lookupFailure(QStringLiteral("Texte d'interface introuvable : ") + name);
    return it.value();
}

QString TOndexLocalizer::GetRessString(TGxRessId id, TMorvLangue lng) const
{
    const auto it = FRessNames.find(id);
    if (it == FRessNames.end())
        lookupFailure(
            QStringLiteral("Texte d'interface non enregistré (identité %1)").arg(static_cast<int>(id)));
    return textByName(it->second, lng);
}

QString TOndexLocalizer::GetRessStringWithEllipsis(TGxRessId id, TMorvLangue lng) const
{
    return GetRessString(id, lng) + QStringLiteral("...");
}

// Both parts use the current language. Passing both to a single arg() call keeps a "%1" or "%2"
// inside a text from being taken for a placeholder.
QString TOndexLocalizer::GetRessWithUnit(TGxRessId ressId, TGxRessId unitId, bool addLF) const
{
    const QString pattern = addLF ? QStringLiteral("%1\n[%2]") : QStringLiteral("%1 [%2]");
    return pattern.arg(GetRessString(ressId), GetRessString(unitId));
}

// A linked application takes precedence, so a value given to SetLangue shows only while no
// application is linked.
TMorvLangue TOndexLocalizer::GetCurrentLangueID() const
{
    return FApp ? FApp->LanguageID() : FLangue;
}

void TOndexLocalizer::SetUnitsMode(TGxMeasuringUnitsMode mode)
{
    if (mode == FUnitsMode)
        return;
    // The new mode is stored before the listeners are told, so a listener asking for a unit label
    // gets the one for the new system.
    FUnitsMode = mode;
    NotifyListener();
}

void TOndexLocalizer::RegisterLocalizerListener(IGxLocalizerListener *listener)
{
    if (listener && std::find(FLstEvent.begin(), FLstEvent.end(), listener) == FLstEvent.end())
        FLstEvent.push_back(listener);
}

void TOndexLocalizer::UnRegisterLocalizerListener(IGxLocalizerListener *listener)
{
    // Removing a listener that is not in the list, or null, changes nothing.
    FLstEvent.erase(std::remove(FLstEvent.begin(), FLstEvent.end(), listener), FLstEvent.end());
}

void TOndexLocalizer::NotifyListener()
{
    // A listener may unregister itself while being told.
    const std::vector<IGxLocalizerListener *> listeners = FLstEvent;
    for (IGxLocalizerListener *listener : listeners)
        listener->LocalizerChanged();
}

QString TOndexLocalizer::GetMeasuringUnitString(TGxMeasuringUnitsType mut) const
{
    return GetMeasuringUnitString(mut, FUnitsMode, GetCurrentLangueID());
}

QString TOndexLocalizer::GetMeasuringUnitString(TGxMeasuringUnitsType mut,
                                                TGxMeasuringUnitsMode unitMode) const
{
    return GetMeasuringUnitString(mut, unitMode, GetCurrentLangueID());
}

QString TOndexLocalizer::GetMeasuringUnitString(TGxMeasuringUnitsType mut, TGxMeasuringUnitsMode unitMode,
                                                TMorvLangue lng) const
{
    // A translated label is found under the same name as the built-in one, for example
    // "gmutDistance_Imperial".
    return textByName(unitLabelName(mut, unitMode), lng);
}

void TOndexLocalizer::applyXml(const QByteArray &document)
{
    // Parsed and checked in full first: a damaged file changes nothing.
    const std::vector<TGxCaptionEntry> entries = readCaptionsXml(document);
    for (const TGxCaptionEntry &entry : entries) {
        SetRessString(mlFR, entry.name, entry.fr);
        SetRessString(mlEN, entry.name, entry.en);
    }
}

void TOndexLocalizer::LoadFromXMLStream(QIODevice &stream)
{
    // A stream that is already open is read from its current position, and one opened here is left
    // open for the caller.
    if (!stream.isOpen() && !stream.open(QIODevice::ReadOnly))
        lookupFailure(QStringLiteral("Fichier de traduction illisible"));
    applyXml(stream.readAll());
}

void TOndexLocalizer::LoadFromXMLFile(const QString &filename)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        lookupFailure(QStringLiteral("Fichier de traduction illisible : ") + filename);
    applyXml(file.readAll());
}

TOndexLocalizer &OndexLocalizer()
{
    // The static is initialised once, even with concurrent first calls, and the texts are
    // registered before anyone receives the reference. If registration throws, the next call tries
    // again.
    static const std::unique_ptr<TOndexLocalizer> localizer = [] {
        auto created = std::make_unique<TOndexLocalizer>();
        int count = 0;
        const TGxRessDecl *declared = declaredTexts(count);
        for (int i = 0; i < count; ++i)
            created->AddRessString(QString::fromUtf8(declared[i].name), declared[i].id);
        return created;
    }();
    return *localizer;
}

} // namespace gx
