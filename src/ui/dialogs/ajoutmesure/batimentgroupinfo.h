#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QString>

#include <vector>

namespace gx
{
class TGxTavSite;
class TGxTavVocationInfo;
} // namespace gx

namespace gx::ui
{

// Buildings of a project that share their use, energy source and nature, so that one measure can be
// added to all of them at once. The group only refers to the catalogue's use and the project's
// buildings; it lives until the building page is filled again.
class TBatimentGroupInfo
{
public:
    TBatimentGroupInfo(const TGxTavVocationInfo &xVoc, TGxTavSource source, TGxTavNature nature);

    // The use's ID, then "|" and the source's text, then "|" and the nature's text (each only when
    // defined).
    static QString GetKey(const TGxTavVocationInfo &xVoc, TGxTavSource source, TGxTavNature nature);
    // The use's name, then " - " and the source's text, then " - " and the nature's text.
    QString GetDesc() const;

    QString Fkey;
    QString FDesc; // kept for the record; the description is GetDesc's
    const TGxTavVocationInfo *FxVocation;
    TGxTavSource FSource;
    TGxTavNature FNature;
    std::vector<TGxTavSite *> FLstSite; // project order; not owned
};

} // namespace gx::ui
