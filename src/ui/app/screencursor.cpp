/*
 * Translates the core's cursor values into Qt shapes and shows them through the application's
 * override cursor.
 */
#include "ui/app/screencursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace gx::ui
{

namespace
{

Qt::CursorShape shapeOf(TMorvCursor cursor)
{
    switch (cursor) {
    case TMorvCursor::crDefault:
    case TMorvCursor::crArrow:
        return Qt::ArrowCursor;
    case TMorvCursor::crHourGlass:
        return Qt::WaitCursor;
    case TMorvCursor::crAppStart:
        return Qt::BusyCursor;
    case TMorvCursor::crHandPoint:
        return Qt::PointingHandCursor;
    case TMorvCursor::crIBeam:
        return Qt::IBeamCursor;
    case TMorvCursor::crNo:
        return Qt::ForbiddenCursor;
    }
    // Reached only by a value outside the enumerators above.
    return Qt::ArrowCursor;
}

} // namespace

void applyScreenCursor(TMorvCursor cursor)
{
    // The stack lives in the core; Qt keeps at most one override here, replaced as the stack moves.
    if (cursor == TMorvCursor::crDefault) {
        // Qt stacks its override cursors, so each one is removed, not just the top.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Changing needs an override to be present. crHourGlass then crAppStart pushes WaitCursor and
    // turns that same entry into BusyCursor, so the stack does not grow.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(shapeOf(cursor)));
    else
        QGuiApplication::setOverrideCursor(QCursor(shapeOf(cursor)));
}

} // namespace gx::ui
