// Translation files: any bytes given to the localizer's stream reader. A refused file throws
// std::runtime_error and changes nothing; an accepted one gives its texts by name.

#include "core/localization/ondexlocalizer.h"
#include "fuzzsupport.h"

#include <QBuffer>

#include <stdexcept>

using namespace gx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray document = fuzz::bytes(data, size);
    QBuffer stream(&document);
    TOndexLocalizer localizer;
    const QString before = localizer.GetMeasuringUnitString(TGxMeasuringUnitsType(0));
    try {
        localizer.LoadFromXMLStream(stream);
    } catch (const std::runtime_error &) {
        // Refused as a whole: the texts stay as they were.
        if (localizer.GetMeasuringUnitString(TGxMeasuringUnitsType(0)) != before)
            __builtin_trap();
        return 0;
    }
    for (TMorvLangue language : {mlFR, mlEN})
        localizer.GetMeasuringUnitString(TGxMeasuringUnitsType(0), TGxMeasuringUnitsMode::gmumMetric,
                                         language);
    return 0;
}
