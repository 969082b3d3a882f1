#pragma once

#include "ui/controls/gxlabelbase.h"

namespace gx::ui
{

// The caption or unit label that an entry field colours and passes its option to.
class TGxdxCustomLabel : public TGxLabelBase
{
    Q_OBJECT
public:
    explicit TGxdxCustomLabel(const QString &text = QString(), QWidget *parent = nullptr)
        : TGxLabelBase(text, parent)
    {
    }
};

class TGxdxLabel : public TGxdxCustomLabel
{
    Q_OBJECT
public:
    explicit TGxdxLabel(const QString &text = QString(), QWidget *parent = nullptr)
        : TGxdxCustomLabel(text, parent)
    {
    }
};

} // namespace gx::ui
