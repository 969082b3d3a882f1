#pragma once

namespace gx
{

// The interface language, for the dialogs and the localizer.
enum TMorvLangue { mlFR = 0, mlEN = 1 };

// The unit system of quantities shown to the user (application object and localizer).
enum class TGxMeasuringUnitsMode { gmumMetric = 0, gmumImperial = 1 };

} // namespace gx
