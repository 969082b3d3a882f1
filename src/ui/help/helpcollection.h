#pragma once

#include <QString>

namespace gx::ui
{

// The compiled user guide lies beside the executable: the collection file and the compressed guide
// it registers, both built from help/ at build time.
inline constexpr const char *HelpCollectionFileName = "Guide méthodologique.qhc";
inline constexpr const char *HelpGuideFileName = "Guide méthodologique.qch";
// The guide's namespace and folder: a page is qthelp://<namespace>/<folder>/<file>.
inline constexpr const char *HelpNamespace = "ca.nordavel.tav.guide";
inline constexpr const char *HelpVirtualFolder = "guide";

// Qt's help engine writes its settings into its collection, and the
// installed program's folder is read-only. The collection is therefore used from a copy in the
// user's cache folder, refreshed whenever the program's own copy is newer. Returns the path of the
// collection to open, or an empty string when the program folder has none or either file is not a
// regular file within bounds, names anything else, or holds a page that inflates or nests past the
// limits of helpguard.h.
QString PrepareHelpCollection(const QString &programFolder, const QString &cacheFolder);

} // namespace gx::ui
