#pragma once

#include <map>
#include <memory>
#include <vector>

namespace gx
{

class TGxTavValidationInfo;
class TGxTavSite;
class TGxTavMesureInfo;
class TGxTavCategorieMesureInfo;

enum class TGxTavValidationInfoDetailType { tavvidetCategorie = 0, tavvidetMesure = 1 };

// One over-limit item of a failed rule.
struct TGxTavValidationInfoDetail {
    TGxTavValidationInfoDetailType DetailType = TGxTavValidationInfoDetailType::tavvidetMesure;
    const TGxTavCategorieMesureInfo *xCat = nullptr;
    const TGxTavMesureInfo *xMes = nullptr;
    double Total = 0;
    double Max = 0;
};

class TGxTavValidationInfoDetailList
{
public:
    TGxTavValidationInfoDetail &Ajoute(const TGxTavMesureInfo *xMes, double total, double max);
    TGxTavValidationInfoDetail &Ajoute(const TGxTavCategorieMesureInfo *xCat, double total, double max);
    void Append(std::unique_ptr<TGxTavValidationInfoDetail> item) { m_items.push_back(std::move(item)); }
    std::unique_ptr<TGxTavValidationInfoDetail> TakeLast();
    int Count() const { return static_cast<int>(m_items.size()); }
    const TGxTavValidationInfoDetail &At(int index) const { return *m_items.at(index); }

private:
    std::vector<std::unique_ptr<TGxTavValidationInfoDetail>> m_items;
};

// A failed rule for one building (or for the project when Site is null), with its detail items.
// Results refer to rules, buildings and catalogue objects; they must not outlive the project.
class TGxTavValidationInfoWithInfo
{
public:
    TGxTavValidationInfoWithInfo(const TGxTavValidationInfo *valInfo, TGxTavSite *site)
        : FValInfo(valInfo), FSite(site)
    {
    }
    const TGxTavValidationInfo &ValidationInfo() const { return *FValInfo; }
    TGxTavSite *Site() const { return FSite; }
    TGxTavValidationInfoDetailList &ListItem() { return FLstErrItem; }
    const TGxTavValidationInfoDetailList &ListItem() const { return FLstErrItem; }

private:
    const TGxTavValidationInfo *FValInfo;
    TGxTavSite *FSite;
    TGxTavValidationInfoDetailList FLstErrItem;
};

// Results, one per rule: under the rule's No in a building's list, under its ID in the project's.
// Enumeration follows the key order, which makes runs deterministic.
class TGxTavValidationWithInfoList
{
public:
    // A second result under the same key is an error.
    TGxTavValidationInfoWithInfo &Add(int key, std::unique_ptr<TGxTavValidationInfoWithInfo> result);
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Contains(int key) const { return m_items.count(key) > 0; }
    std::vector<TGxTavValidationInfoWithInfo *> Values() const;
    // Merges results whose rules share a description (case-insensitive); the first one met keeps
    // the others' items.
    void MergeSimilaire();

private:
    std::map<int, std::unique_ptr<TGxTavValidationInfoWithInfo>> m_items;
};

} // namespace gx
