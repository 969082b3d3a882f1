/*
 * Registers the gxmain resource bundle on demand and turns a picture name into a path under
 * :/main/, then into an icon that draws that SVG itself.
 */
#include "ui/resources/resources.h"

#include "ui/resources/svgiconengine.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource initialiser requires.
static void initGxMainResources()
{
    Q_INIT_RESOURCE(gxmain);
}

namespace gx::ui
{

void initMainResources()
{
    // The initialiser of a function static runs once, so later calls change nothing.
    static const bool done = (initGxMainResources(), true);
    Q_UNUSED(done);
}

QString mainPicturePath(const QString &name)
{
    return QStringLiteral(":/main/%1.svg").arg(name);
}

QIcon mainIcon(const QString &name)
{
    initMainResources();
    return svgIcon(mainPicturePath(name));
}

QIcon svgIcon(const QString &path)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(path));
}

} // namespace gx::ui
