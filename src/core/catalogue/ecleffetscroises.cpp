/*
 * Files cross-effect records under a text key built from their three identifying fields, which
 * callers of GetValue must reproduce exactly.
 */
#include "core/catalogue/ecleffetscroises.h"

namespace gx
{

QString TGxTavEclEffetsCroises::GetKey() const
{
    // Values 1, 2 and 30 give "C:1_S:2_V:30".
    return QString::asprintf("C:%d_S:%d_V:%d", static_cast<int>(Categorie), SourceChauffageID, VocationID);
}

void TGxTavEclEffetsCroisesList::Add(std::unique_ptr<TGxTavEclEffetsCroises> record)
{
    const QString key = record->GetKey();
    m_items.Add(key, std::move(record));
}

void TGxTavEclEffetsCroisesList::GetValue(const QString &key, double &effetElec, double &effetComb) const
{
    // A missing key throws before either output is assigned.
    const TGxTavEclEffetsCroises &record = m_items.Get(key);
    effetElec = record.EffetElec;
    effetComb = record.EffetComb;
}

} // namespace gx
