#include "ui/pages/incentive/validationpictures.h"

#include "ui/resources/resources.h"

#include <QString>

// The page's pictures live in a static library: their resource must be registered by name before
// the first lookup, since nothing else pulls its object file into the program.
static void initIncentivePictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(incentivepictures);
        return true;
    }();
    (void)done;
}

namespace gx::ui
{

namespace
{

QIcon picture(const char *name)
{
    initIncentivePictures();
    return svgIcon(QStringLiteral(":/incentive/") + QLatin1String(name));
}

} // namespace

QIcon validationPicture(int index)
{
    static const char *const names[] = {"correct.svg", "information.svg", "warning.svg", "error.svg"};
    if (index < 0 || index > 3)
        index = 3;
    return picture(names[index]);
}

QIcon declarationPicture(bool declared)
{
    return picture(declared ? "declared.svg" : "undeclared.svg");
}

QIcon hiddenTotalPicture()
{
    return picture("hiddentotal.svg");
}

} // namespace gx::ui
