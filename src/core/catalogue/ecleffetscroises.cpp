#include "catalogue/ecleffetscroises.h"

#include "catalogue/keyerrors.h"

namespace gx
{

QString TGxTavEclEffetsCroises::GetKey() const
{
    return QString::asprintf("C:%d_S:%d_V:%d", static_cast<int>(Categorie), SourceChauffageID, VocationID);
}

void TGxTavEclEffetsCroisesList::Add(std::unique_ptr<TGxTavEclEffetsCroises> record)
{
    const QString key = record->GetKey();
    if (!m_items.emplace(key, std::move(record)).second)
        throwDuplicateKey("la liste des effets croisés", key);
}

void TGxTavEclEffetsCroisesList::GetValue(const QString &key, double &effetElec, double &effetComb) const
{
    const auto it = m_items.find(key);
    if (it == m_items.end())
        throwMissingKey("la liste des effets croisés", key);
    effetElec = it->second->EffetElec;
    effetComb = it->second->EffetComb;
}

} // namespace gx
