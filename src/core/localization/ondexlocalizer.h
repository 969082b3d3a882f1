#pragma once

#include "core/app/languageunits.h"
#include "core/localization/measuringunits.h"
#include "core/localization/ressid.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <vector>

class QIODevice;

namespace gx
{

class TMorvApplication;

// Told when the localizer's unit system changes.
class IGxLocalizerListener
{
public:
    virtual ~IGxLocalizerListener() = default;
    virtual void LocalizerChanged() = 0;
};

// The process-wide registry of interface texts in French and English, with the unit system and the
// unit labels. Texts are registered under a name (unique; registering a name again replaces its
// texts) and asked for by identity; translation files replace texts by name. The language is French
// unless an application is linked, whose LanguageID then decides.
class TOndexLocalizer
{
public:
    // An empty localizer (French, imperial units) holding only the unit labels; OndexLocalizer()
    // adds the program's declared texts.
    TOndexLocalizer();

    TOndexLocalizer(const TOndexLocalizer &) = delete;
    TOndexLocalizer &operator=(const TOndexLocalizer &) = delete;

    // Registers id under name; both languages receive its built-in text.
    void AddRessString(const QString &ressName, TGxRessId ressId);
    void SetRessString(TMorvLangue lng, const QString &ressName, const QString &value);
    void SetRessString(TMorvLangue lng, TGxRessId ressId, const QString &value);

    // Throw std::runtime_error for an identity never registered or a name without a text.
    QString GetRessString(TGxRessId id) const { return GetRessString(id, GetCurrentLangueID()); }
    QString GetRessString(TGxRessId id, TMorvLangue lng) const;
    QString GetRessStringWithEllipsis(TGxRessId id) const
    {
        return GetRessString(id) + QStringLiteral("...");
    }
    QString GetRessStringWithEllipsis(TGxRessId id, TMorvLangue lng) const;
    // "text [unit]", or "text\n[unit]" with addLF.
    QString GetRessWithUnit(TGxRessId ressId, TGxRessId unitId, bool addLF) const;

    // The linked application (not owned; must be unlinked before it goes), or null.
    TMorvApplication *Application() const { return FApp; }
    void SetApplication(TMorvApplication *app) { FApp = app; }
    TMorvLangue GetCurrentLangueID() const;
    void SetLangue(TMorvLangue lng) { FLangue = lng; }

    // Changing the unit system tells every listener once, in registration order; setting the same
    // value tells nobody.
    TGxMeasuringUnitsMode UnitsMode() const { return FUnitsMode; }
    void SetUnitsMode(TGxMeasuringUnitsMode mode);
    // Listeners are not owned and are kept once each; a listener unregisters before it goes.
    void RegisterLocalizerListener(IGxLocalizerListener *listener);
    void UnRegisterLocalizerListener(IGxLocalizerListener *listener);
    void NotifyListener();

    QString GetMeasuringUnitString(TGxMeasuringUnitsType mut) const;
    QString GetMeasuringUnitString(TGxMeasuringUnitsType mut, TGxMeasuringUnitsMode unitMode) const;
    // Throws "UnitsMode non prévue" for a unit system other than metric and imperial.
    QString GetMeasuringUnitString(TGxMeasuringUnitsType mut, TGxMeasuringUnitsMode unitMode,
                                   TMorvLangue lng) const;

    // Load translations; a file that cannot be read or is malformed throws with a French message and
    // changes nothing.
    void LoadFromXMLFile(const QString &filename);
    void LoadFromXMLStream(QIODevice &stream);

private:
    QString textByName(const QString &name, TMorvLangue lng) const;
    void applyXml(const QByteArray &document);

    TMorvLangue FLangue = mlFR;
    TMorvApplication *FApp = nullptr;
    TGxMeasuringUnitsMode FUnitsMode = TGxMeasuringUnitsMode::gmumImperial;
    std::vector<IGxLocalizerListener *> FLstEvent;
    std::map<TGxRessId, QString> FRessNames;
    QHash<QString, QString> FRessStrings[2];
};

// The program's localizer, created on first use with every declared text registered.
TOndexLocalizer &OndexLocalizer();

} // namespace gx
