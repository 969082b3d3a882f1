#pragma once

#include "ui/controls/applicationevent.h"
#include "ui/controls/ctrlstyle.h"

#include <QList>

#include <array>
#include <functional>
#include <vector>

class QObject;

namespace gx::ui
{

enum class TGxProjectKind { pkNewConstruction = 0, pkExistingBuilding = 1 };
enum class TGxBuildingKind { bkReference = 0, bkProposed = 1 };
// Without a simulation project document the engine is always the manual one.
enum class TGxSimEngine { seManual = 0 };

// Receives the events that the fields announce after a change.
class IGxApplicationEventHandler
{
public:
    virtual ~IGxApplicationEventHandler() = default;
    virtual void HandleApplicationEvents(QObject *sender, TGxApplicationEvents events) = 0;
};

// The parameters every field shares: the style table of the numeric field and the dispatcher of the
// events the fields announce. One instance for the whole program (SilControlParameters()).
class TGxSilControlParameters
{
public:
    using TApplicationEventsHandler = std::function<void(QObject *sender, TGxApplicationEvents events)>;
    using TMeasureDataChangeHandler =
        std::function<void(QObject *sender, const QList<const void *> &affected)>;

    // Builds the style table from the current desktop colours.
    TGxSilControlParameters();

    const TGxCtrlStyle &ControlStyles(TGxControlStyle style) const;
    TGxCtrlStyle &ControlStyles(TGxControlStyle style);

    // Calls OnApplicationEvents, then every registered handler in registration order.
    void HandleEvents(QObject *sender, TGxApplicationEvents events);
    // A handler already registered moves to the end of the list.
    void RegisterEventHandler(IGxApplicationEventHandler *handler);
    // Answers whether the handler was registered.
    bool UnRegisterEventHandler(IGxApplicationEventHandler *handler);
    void HandleMesureDataChange(QObject *sender, const QList<const void *> &affected);

    void SetOnApplicationEvents(TApplicationEventsHandler handler)
    {
        FOnApplicationEvents = std::move(handler);
    }
    void SetOnMeasureDataChange(TMeasureDataChangeHandler handler)
    {
        FOnMeasureDataChange = std::move(handler);
    }

    // A counter seen as a flag; this program keeps its own in the application object.
    bool DisplayingData() const { return FDisplayingData > 0; }
    // Throws std::logic_error when lowered at zero.
    void SetDisplayingData(bool value);

    TGxProjectKind ProjectKind() const { return FProjectKind; }
    void SetProjectKind(TGxProjectKind kind) { FProjectKind = kind; }
    TGxBuildingKind BuildingKind() const { return FBuildingKind; }
    void SetBuildingKind(TGxBuildingKind kind) { FBuildingKind = kind; }
    TGxSimEngine SimEngine() const { return TGxSimEngine::seManual; }
    void Initialize() {}

private:
    std::array<TGxCtrlStyle, GxControlStyleCount> FControlStyles;
    std::vector<IGxApplicationEventHandler *> FEventHandlers;
    TApplicationEventsHandler FOnApplicationEvents;
    TMeasureDataChangeHandler FOnMeasureDataChange;
    int FDisplayingData = 0;
    TGxProjectKind FProjectKind = TGxProjectKind::pkNewConstruction;
    TGxBuildingKind FBuildingKind = TGxBuildingKind::bkReference;
};

// The program's one instance, created on first use (after the application's palette exists).
TGxSilControlParameters &SilControlParameters();

} // namespace gx::ui
