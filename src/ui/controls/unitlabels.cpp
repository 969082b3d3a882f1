/*
 * Keeps one process-wide source of labels behind a shared pointer and answers from it. The default
 * source asks the localizer at each call and stores no text itself.
 */
#include "ui/controls/unitlabels.h"

#include "core/localization/ondexlocalizer.h"

namespace gx::ui
{

namespace
{

// Returned by reference so that SetGxUnitLabels can replace the pointer itself; the default source
// is made on first use.
std::shared_ptr<const IGxUnitLabels> &current()
{
    static std::shared_ptr<const IGxUnitLabels> labels = std::make_shared<TGxDefaultUnitLabels>();
    return labels;
}

} // namespace

QString TGxDefaultUnitLabels::GetMeasuringUnitString(TGxMeasuringUnitsType type,
                                                     TGxMeasuringUnitsMode mode) const
{
    return OndexLocalizer().GetMeasuringUnitString(type, mode);
}

QString TGxDefaultUnitLabels::ReinitialiserValeurDefaut() const
{
    return OndexLocalizer().GetRessString(TGxRessId::STRMsgConf_ReinitialiserValeurDefaut);
}

const IGxUnitLabels &GxUnitLabels()
{
    // The reference should not be kept across SetGxUnitLabels, which may release the last owner of
    // the object.
    return *current();
}

void SetGxUnitLabels(std::shared_ptr<const IGxUnitLabels> labels)
{
    current() = labels ? std::move(labels) : std::make_shared<TGxDefaultUnitLabels>();
}

} // namespace gx::ui
