#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QStringList>

#include <vector>

namespace gx
{
class TGxTavCatalogue;
}

namespace gx::inventory
{

// The inventory template: every column's header, one example row per input type the catalogue offers for
// the program (a real measure of that type with values the wizard accepts for building 1), and for each
// column its header, its English header and what it holds.
struct TInventoryTemplate {
    QStringList header;
    std::vector<QStringList> examples;
    QStringList explanationHeader;
    std::vector<QStringList> explanations;
};

// `programme` 0: examples from any program.
TInventoryTemplate BuildInventoryTemplate(const TGxTavCatalogue &catalogue, TGxProgramme programme);

} // namespace gx::inventory
