#pragma once

namespace gx::shots
{

class ShotContext;

// The pictures of the user guide: guide-demarrage, guide-fichier-nouveau, guide-fichier-recents,
// guide-etape1 to 3, guide-assistant and guide-rapport.
void GuidePictures(ShotContext &context);

} // namespace gx::shots
