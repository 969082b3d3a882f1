#pragma once

#include <QWidget>

namespace gx
{
struct TGxTavMeasureInputs;
}

namespace gx::ui
{

class TGxdxEditNumber;

// The data page of the measures whose savings come from a Viram simulation ("tsEditMesureViram"):
// the kWh savings of each energy.
class TViramPage : public QWidget
{
    Q_OBJECT

public:
    explicit TViramPage(QWidget *parent = nullptr);

    void LoadEntries(const TGxTavMeasureInputs &inputs);
    void StoreEntries(TGxTavMeasureInputs &inputs) const;

private:
    TGxdxEditNumber *m_fields[4];
};

} // namespace gx::ui
