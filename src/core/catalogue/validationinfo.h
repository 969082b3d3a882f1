#pragma once

#include "core/catalogue/keyedlist.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace gx
{

class TGxTavProject;
class TGxTavSite;

// Definition of a validation rule. Its evaluation (CheckForSite, CheckForProjet) lives with the
// validation engine.
class TGxTavValidationInfo
{
public:
    int FDBID = 0;
    std::uint8_t FLevel = 0; // 1 error, 2 message
    QString FSolution;
    std::uint8_t FCode = 0; // what a building-scope rule checks (1, 2, 3, 6, 7)
    int FNo = 0;            // number that measures refer to
    QString FMessage;
    double FParam = 0;
    QString FDesc;
    std::uint8_t FPortee = 0; // 1 each building, 2 the project

    int ID() const { return FDBID; }
    int No() const { return FNo; }
    const QString &Desc() const { return FDesc; }
    const QString &Message() const { return FMessage; }
    const QString &Solution() const { return FSolution; }
    double Param() const { return FParam; }

    bool CheckForSite(TGxTavProject &xProj, TGxTavSite &xSite) const;
    // A project-scope rule fires when a measure of the project refers to it: referencedNos holds
    // the rule numbers that the project's measures name, gathered in one walk for every rule.
    bool CheckForProjet(TGxTavProject &xProj, const std::set<int> &referencedNos) const;
};

// The catalogue's rules by ID, in catalogue order.
class TGxTavValidationList
{
public:
    void Add(std::unique_ptr<TGxTavValidationInfo> rule); // a duplicate ID is an error
    const TGxTavValidationInfo *Find(int id) const { return m_items.Find(id); }
    int Count() const { return m_items.Count(); }
    // Snapshot sorted by No (ascending): the order the engine runs rules in.
    std::vector<const TGxTavValidationInfo *> GetEnumerator() const;
    // The rules of one scope (portee), sorted by No.
    std::vector<const TGxTavValidationInfo *> GetScopeEnumerator(int portee) const;

private:
    KeyedList<int, TGxTavValidationInfo> m_items{"la liste des validations"};
};

} // namespace gx
