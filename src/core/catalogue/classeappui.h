#pragma once

#include "core/catalogue/keyedlist.h"

#include <QString>

#include <memory>

namespace gx
{

// A support class: a code and a rate in $ per admissible kWh.
class TGxTavClasseAppui
{
public:
    TGxTavClasseAppui(int id, const QString &code, double appui) : FID(id), FCode(code), FAppui(appui) {}
    int ID() const { return FID; }
    const QString &Code() const { return FCode; }
    double Appui() const { return FAppui; }

private:
    int FID;
    QString FCode;
    double FAppui;
};

class TGxTavClasseAppuiList
{
public:
    void Add(std::unique_ptr<TGxTavClasseAppui> classe);                   // a duplicate ID is an error
    const TGxTavClasseAppui &Get(int id) const { return m_items.Get(id); } // std::out_of_range when missing
    const TGxTavClasseAppui *Find(int id) const { return m_items.Find(id); }
    int Count() const { return m_items.Count(); }

private:
    KeyedList<int, TGxTavClasseAppui> m_items{"la liste des classes d'appui"};
};

} // namespace gx
