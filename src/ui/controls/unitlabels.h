#pragma once

#include "core/app/gxapptav.h"
#include "core/localization/measuringunits.h"

#include <QString>

#include <memory>

namespace gx::ui
{

// The texts the entry fields take from the localizer: unit labels by unit system and the question of
// the reset key. The fields reach them through GxUnitLabels(), which answers from the process-wide
// localizer unless a test puts other labels in its place.
class IGxUnitLabels
{
public:
    virtual ~IGxUnitLabels() = default;
    virtual QString GetMeasuringUnitString(TGxMeasuringUnitsType type, TGxMeasuringUnitsMode mode) const = 0;
    // STRMsgConf_ReinitialiserValeurDefaut
    virtual QString ReinitialiserValeurDefaut() const = 0;
};

// The labels and the question of the localizer.
class TGxDefaultUnitLabels : public IGxUnitLabels
{
public:
    QString GetMeasuringUnitString(TGxMeasuringUnitsType type, TGxMeasuringUnitsMode mode) const override;
    QString ReinitialiserValeurDefaut() const override;
};

const IGxUnitLabels &GxUnitLabels();
// Null restores the built-in labels.
void SetGxUnitLabels(std::shared_ptr<const IGxUnitLabels> labels);

} // namespace gx::ui
