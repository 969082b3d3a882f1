#pragma once

#include <QString>

namespace gx
{

// The three editions of the program; the delivered one is ORN.
enum class TGxAppTavProgrammeMode { TAV = 0, MEL = 1, ORN = 2 };

// What an edition changes: file type, extension, window title, file filter and picture.
struct EditionInfo {
    QString fileTypeName;
    QString extension;
    QString windowTitle;
    QString fileFilter;
    QString pictureResource; // empty: the picture stored in the main window
};

// Throws std::runtime_error("Error Message") for a mode outside the three.
EditionInfo editionInfo(TGxAppTavProgrammeMode mode);

} // namespace gx
