#pragma once

#include "ui/controls/gxlabelbase.h"

namespace gx::ui
{

// The plain caption of a form, with control options.
class TGxLabel : public TGxLabelBase
{
    Q_OBJECT
public:
    explicit TGxLabel(const QString &text = QString(), QWidget *parent = nullptr) : TGxLabelBase(text, parent)
    {
    }
};

} // namespace gx::ui
