#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/catalogue/keyedlist.h"

#include <QString>

#include <memory>

namespace gx
{

// Lighting cross-effect record by category, heating source and building use. The catalogue keeps
// an (empty) dictionary of them; the calculations use the TGxTavEffetXRec levels instead.
struct TGxTavEclEffetsCroises {
    TGxTavEclCatEffetCroises Categorie = TGxTavEclCatEffetCroises::tavececInterieur;
    int SourceChauffageID = 0;
    int VocationID = 0;
    double EffetElec = 0;
    double EffetComb = 0;

    QString GetKey() const;
};

class TGxTavEclEffetsCroisesList
{
public:
    void Add(std::unique_ptr<TGxTavEclEffetsCroises> record); // a duplicate key is an error
    // The two effects of a key; a missing key is an error (std::out_of_range).
    void GetValue(const QString &key, double &effetElec, double &effetComb) const;
    int Count() const { return m_items.Count(); }

private:
    KeyedList<QString, TGxTavEclEffetsCroises> m_items{"la liste des effets croisés"};
};

} // namespace gx
