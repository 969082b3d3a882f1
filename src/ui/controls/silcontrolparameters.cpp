/*
 * Holds what the fields share: a style table filled from the desktop colours, and a dispatcher
 * that passes an event to one callback and then to the registered handlers. Handlers are plain
 * pointers that the list does not own, so a handler must unregister before it is destroyed. A
 * separate counter tells whether data is being displayed.
 */
#include "ui/controls/silcontrolparameters.h"

#include "ui/controls/systemcolors.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace gx::ui
{

namespace
{

void assign(TGxCtrlStyle &style, const QColor &back, const QColor &font)
{
    style.SetBackColor(back);
    style.SetFontColor(font);
}

} // namespace

TGxSilControlParameters::TGxSilControlParameters()
{
    using S = TGxSystemColor;
    // The colours are copied into the table here, so a later palette change does not reach the
    // styles by itself.
    const QColor window = SystemColor(S::clWindow);
    assign(ControlStyles(TGxControlStyle::csBase), window, SystemColor(S::clWindowText));
    assign(ControlStyles(TGxControlStyle::csNonUtilise), SystemColor(S::clBtnFace),
           SystemColor(S::clInactiveCaption));
    assign(ControlStyles(TGxControlStyle::csNonEditable), window, SystemColor(S::clHotLight));
    assign(ControlStyles(TGxControlStyle::csEditableSansDefaut), window, SystemColor(S::clWindowText));
    assign(ControlStyles(TGxControlStyle::csEditableAvecDefautNonModifie), window, GxColorGreen());
    assign(ControlStyles(TGxControlStyle::csEditableAvecDefautModifie), window, GxColorOrange());
}

const TGxCtrlStyle &TGxSilControlParameters::ControlStyles(TGxControlStyle style) const
{
    // The enum value is the index into the table; at() throws std::out_of_range for a value beyond
    // it.
    return FControlStyles.at(static_cast<std::size_t>(style));
}

TGxCtrlStyle &TGxSilControlParameters::ControlStyles(TGxControlStyle style)
{
    return FControlStyles.at(static_cast<std::size_t>(style));
}

void TGxSilControlParameters::HandleEvents(QObject *sender, TGxApplicationEvents events)
{
    if (FOnApplicationEvents)
        FOnApplicationEvents(sender, events);
    // A copy, so that a handler may unregister itself while being called.
    const std::vector<IGxApplicationEventHandler *> handlers = FEventHandlers;
    // A handler unregistered by another one during this loop still receives the current event, and
    // one registered meanwhile waits for the next.
    for (IGxApplicationEventHandler *handler : handlers)
        handler->HandleApplicationEvents(sender, events);
}

void TGxSilControlParameters::RegisterEventHandler(IGxApplicationEventHandler *handler)
{
    // Removing first keeps one entry per handler, so an event reaches it once. With A and B
    // registered, registering A again gives the order B, A.
    if (UnRegisterEventHandler(handler))
        qDebug() << "Already Register...";
    FEventHandlers.push_back(handler);
}

bool TGxSilControlParameters::UnRegisterEventHandler(IGxApplicationEventHandler *handler)
{
    const auto it = std::find(FEventHandlers.begin(), FEventHandlers.end(), handler);
    if (it == FEventHandlers.end())
        return false;
    FEventHandlers.erase(it);
    return true;
}

void TGxSilControlParameters::HandleMesureDataChange(QObject *sender, const QList<const void *> &affected)
{
    if (FOnMeasureDataChange)
        FOnMeasureDataChange(sender, affected);
}

// Calls nest: after two raises, DisplayingData() stays true until the second lowering.
void TGxSilControlParameters::SetDisplayingData(bool value)
{
    if (value) {
        ++FDisplayingData;
        return;
    }
    // Checked before the decrement, so an unmatched lowering throws and leaves the counter at
    // zero.
    if (FDisplayingData <= 0)
        throw std::logic_error("ERREUR : DisplayingData à Zero !!!");
    --FDisplayingData;
}

TGxSilControlParameters &SilControlParameters()
{
    static TGxSilControlParameters parameters;
    return parameters;
}

} // namespace gx::ui
