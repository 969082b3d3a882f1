#include "core/project/project.h"

namespace gx
{

TGxTavProject::TGxTavProject(const TGxTavProjectContext &context) : FContext(context) {}

TGxTavProject::~TGxTavProject()
{
    // Validation results refer to buildings: forget them before the buildings go.
    FValidList.Clear();
    FSites.clear();
}

void TGxTavProject::SetIsConfirmedByUser(bool value)
{
    FIsConfirmedByUser = value;
    DataChanged();
}

void TGxTavProject::SetGxProg(TGxProgramme code)
{
    if (code == FGxProg)
        return;
    FGxProg = code;
    DataChanged();
}

void TGxTavProject::SetNoDossier(const QString &text)
{
    if (text == FNoDossier)
        return;
    FNoDossier = text;
    DataChanged();
}

TGxTavSite &TGxTavProject::AddSite()
{
    // Buildings are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    FSites.push_back(std::make_unique<TGxTavSite>(this));
    TGxTavSite &site = *FSites.back();
    // Read after the push, so the first building gets 1.
    site.No = static_cast<int>(FSites.size());
    return site;
}

TGxTavSite *TGxTavProject::FindSiteByDBID(int dbid) const
{
    for (const auto &site : FSites)
        if (site->DBID == dbid)
            return site.get();
    return nullptr;
}

bool TGxTavProject::AllBuildingsDefined() const
{
    // With no building the answer is true, as in the area check below.
    for (const auto &site : FSites)
        if (!site->IsCorrectlyDefined())
            return false;
    return true;
}

QStringList TGxTavProject::IncompleteBuildings() const
{
    QStringList incomplete;
    for (const auto &site : FSites)
        if (!site->IsCorrectlyDefined())
            incomplete << site->GetNoEtNom();
    return incomplete;
}

QString TGxTavProject::WhyMeasuresCannotBeAdded() const
{
    if (FSites.empty())
        return QStringLiteral("le projet n'a aucun bâtiment : ajoutez-en un à l'étape 1.");
    return {};
}

bool TGxTavProject::AllBuildingsAreaValid() const
{
    for (const auto &site : FSites)
        if (!site->IsAreaValid())
            return false;
    return true;
}

} // namespace gx
