#pragma once

#include <map>
#include <memory>

namespace gx
{

// Sums of entered values for one category, in total and per catalogue measure (validation).
class TCumulCat
{
public:
    double Total = 0;
    std::map<int, double> LstMesureID;

    void Add(int mesureId, double value);
    bool OnlyOnMeasure() const { return LstMesureID.size() == 1; }
};

// Category ID -> accumulator, owned.
class TCumulCatDict
{
public:
    void DoInit(int catId);
    // Creates the category's entry when missing, then adds to the measure's sum (Total unchanged).
    void DoAdd(int catId, int mesureId, double value);
    TCumulCat *Find(int catId) const;
    const std::map<int, std::unique_ptr<TCumulCat>> &Items() const { return m_items; }

private:
    std::map<int, std::unique_ptr<TCumulCat>> m_items;
};

} // namespace gx
