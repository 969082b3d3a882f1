#pragma once

#include <QString>

namespace gx
{

// How the application object reaches the user guide. The core has no windows: the window program
// installs an implementation (the help window, src/ui/help) with TMorvApplication::SetHelpService,
// and without one every ShowHelp call answers false. Context numbers are the topic numbers the
// windows carry; a number the guide does not know opens the table of contents.
class IHelpService
{
public:
    virtual ~IHelpService() = default;
    // Shows the topic of a context number (above 0); false when no help window could be shown.
    virtual bool showTopic(int contextId) = 0;
    // Shows a page of the guide given by its path inside the guide ("etape1.html#nature").
    virtual bool showPage(const QString &topicUrl) = 0;
    // Shows the table of contents.
    virtual bool showContents() = 0;
};

} // namespace gx
