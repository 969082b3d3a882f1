#pragma once

#include "core/catalogue/catalogueenums.h"
#include "core/project/projectcontext.h"
#include "core/project/site.h"
#include "core/validation/validationwithinfo.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace gx
{

class TGxTavCatalogue;

// One project: its program, file number, buildings and state flags. The main window (or the command
// line) owns the one open project; the project owns its buildings.
class TGxTavProject
{
public:
    explicit TGxTavProject(const TGxTavProjectContext &context);
    ~TGxTavProject();
    TGxTavProject(const TGxTavProject &) = delete;
    TGxTavProject &operator=(const TGxTavProject &) = delete;

    const TGxTavProjectContext &Context() const { return FContext; }
    TGxTavCatalogue &Catalogue() const { return FContext.catalogue; }

    bool IsSealed() const { return FIsSealed; }
    bool IsValid() const { return FIsValid; }
    void SetIsValid(bool value) { FIsValid = value; }
    bool IsConfirmedByUser() const { return FIsConfirmedByUser; }
    void SetIsConfirmedByUser(bool value); // marks modified even when unchanged
    int DBID = 0;
    TGxProgramme GxProg() const { return FGxProg; }
    void SetGxProg(TGxProgramme code);
    const QString &NoDossier() const { return FNoDossier; }
    void SetNoDossier(const QString &text);
    QString Filename;

    bool IsModified() const { return FIsModified; }
    void DataChanged() { FIsModified = true; }
    void ClearModified() { FIsModified = false; }

    // Buildings, in creation order.
    const std::vector<std::unique_ptr<TGxTavSite>> &Sites() const { return FSites; }
    TGxTavSite &AddSite(); // appends a new, cleared building; No is its position (1, 2, ...)
    TGxTavSite *FindSiteByDBID(int dbid) const;

    bool AllBuildingsDefined() const;
    // The "number - name" of each building that still misses a value sealing asks for.
    QStringList IncompleteBuildings() const;
    // Whether measures may be added now (the wizard, the inventory import and the document all ask):
    // the project has a building. Sealing is no obstacle: it locks the buildings' nature, source, area
    // and use, and measures are added after it; which building takes which measure is the wizard's
    // check of each measure (its program and vocation), not this rule. Empty when they may; otherwise
    // why not, in French, as a sentence without its capital.
    QString WhyMeasuresCannotBeAdded() const;
    bool MayAddMeasures() const { return WhyMeasuresCannotBeAdded().isEmpty(); }
    bool AllBuildingsAreaValid() const;

    int EconomiesAdmissiblesTotal() const;
    double GetAppuiTotal() const;
    bool GetIsAdmissible() const;
    QString GetAdmissibiliteMessage() const;
    QString GetSeuilAdmissibiliteString() const;
    bool GetShowAppui() const;

    // Locks the buildings' definitions before measures are added; false (after telling the user)
    // when a building is not correctly defined.
    bool SealIt();
    // For readers of a saved project (file, JSON document): the state the project was saved in.
    void RestoreSealedState(bool sealed) { FIsSealed = sealed; }
    bool SaveToFile(const QString &path);
    bool LoadFromFile(const QString &path);

    TGxTavValidationWithInfoList &ValidList() { return FValidList; }

private:
    friend class TGxTavProjectFile;

    const TGxTavProjectContext &FContext;
    bool FIsSealed = false;
    bool FIsValid = false;
    bool FIsConfirmedByUser = false;
    TGxProgramme FGxProg = 0;
    std::vector<std::unique_ptr<TGxTavSite>> FSites;
    QString FNoDossier;
    bool FIsModified = false;
    TGxTavValidationWithInfoList FValidList;
};

} // namespace gx
