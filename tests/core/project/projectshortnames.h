#pragma once

#include "core/catalogue/catalogueenums.h"

// The building kinds the project-model tests name over and over.
namespace gx::projectshortnames
{
constexpr auto Elec = TGxTavSource::tavsElectrique;
constexpr auto Comb = TGxTavSource::tavsCombustible;
constexpr auto Existant = TGxTavNature::tavnBatimentExistant;
constexpr auto Nouveau = TGxTavNature::tavnNouveauBatiment;
} // namespace gx::projectshortnames
