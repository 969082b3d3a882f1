/*
 * Turns catalogue codes into French display texts and into zero-based array positions. A value
 * outside the known codes throws, so no caller receives a default text or a wrong index.
 */
#include "core/catalogue/catalogueenums.h"

#include <stdexcept>

namespace gx
{

QString natureText(TGxTavNature nature)
{
    switch (nature) {
    case TGxTavNature::tavnNonDefini:
        return QStringLiteral("Non défini");
    case TGxTavNature::tavnNouveauBatiment:
        return QStringLiteral("Nouveau bâtiment");
    case TGxTavNature::tavnBatimentExistant:
        return QStringLiteral("Bâtiment existant");
    }
    // The cases cover each declared nature, so only a value cast from another integer, such as 3,
    // gets here.
    throw std::runtime_error("Error Message");
}

QString sourceText(TGxTavSource source)
{
    switch (source) {
    case TGxTavSource::tavsNonDefini:
        return QStringLiteral("Non défini");
    case TGxTavSource::tavsElectrique:
        return QStringLiteral("Electricité");
    case TGxTavSource::tavsCombustible:
        return QStringLiteral("Combustible");
    }
    throw std::runtime_error("Error Message");
}

QString typeEspaceText(TGxTavTypeEspace type)
{
    switch (type) {
    case TGxTavTypeEspace::EspaceRegulier:
        return QStringLiteral("Non réfrigéré");
    case TGxTavTypeEspace::EspaceRefrigereMoyenneTemperature:
        return QStringLiteral("T° de 0°C à 10°C");
    case TGxTavTypeEspace::EspaceRefrigereBasseTemperature:
        return QStringLiteral("T° < 0°C");
    case TGxTavTypeEspace::EspaceProductionNonRefrigere:
        return QStringLiteral("Prod. non réfrigéré");
    }
    throw std::runtime_error("Error Message");
}

// Program 1 gives 0 and program 3 gives 2; 0 and 4 throw before they can index an array.
int programmeIndex(int programme)
{
    if (programme < 1 || programme > 3)
        throw std::out_of_range("Programme hors limites : " + std::to_string(programme));
    return programme - 1;
}

// The undefined nature has a display text but no array position: 0 throws, while 1 gives 0 and 2
// gives 1.
int natureIndex(TGxTavNature nature)
{
    const int value = static_cast<int>(nature);
    if (value < 1 || value > 2)
        throw std::out_of_range("Nature hors limites : " + std::to_string(value));
    return value - 1;
}

} // namespace gx
