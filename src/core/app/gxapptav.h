#pragma once

#include "core/app/deploymentsettings.h"
#include "core/app/edition.h"
#include "core/app/languageunits.h"
#include "core/app/morvapplication.h"
#include "core/app/referencedatabaseopening.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/project/projectcontext.h"

#include <memory>

namespace gx
{

// When the application object opens its reference database: in its constructor, or on a worker thread
// that StartOpeningReferenceDatabase starts, taken over when the catalogue is first loaded (the window
// program, whose start page shows without it).
enum class ReferenceDatabaseOpens { InConstructor, OnWorker };

// This program's application object: the edition, the names and password written into project
// files, the reference database and (once Initialize has run) the catalogue.
class TGxAppTav : public TMorvApplication
{
public:
    // Creates the data module, which opens the reference database and checks its tag; throws on
    // failure (see TTavDM). With ReferenceDatabaseOpens::OnWorker, none of this happens here:
    // TakeReferenceDatabase does it, and the database, the catalogue and the project context are
    // there only once it has.
    TGxAppTav(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs,
              TGxAppTavProgrammeMode mode = TGxAppTavProgrammeMode::ORN,
              ReferenceDatabaseOpens opens = ReferenceDatabaseOpens::InConstructor);
    ~TGxAppTav() override;

    // Starts opening the reference database and reading its catalogue on a worker thread, once;
    // nothing to do when the constructor opened it.
    void StartOpeningReferenceDatabase();
    // Takes over what the worker opened, starting it first if need be and waiting for it; throws
    // what the constructor would have thrown opening the database itself. Nothing to do when the
    // database is already there.
    void TakeReferenceDatabase();
    // Loads the catalogue from the reference database (taken over first); throws on any failure. A
    // catalogue read on the worker is taken as it is (its failure thrown here, as if read on the
    // spot).
    void Initialize();

    TGxAppTavProgrammeMode ProgrammeMode() const { return FProgrammeMode; }
    void SetProgrammeMode(TGxAppTavProgrammeMode mode) { FProgrammeMode = mode; }
    EditionInfo Edition() const { return editionInfo(FProgrammeMode); }
    const QString &ProgExeName() const { return FProgExeName; }
    const QString &ProgVersion() const { return FProgVersion; }
    const QByteArray &DBPassword() const { return FDBPassword; }
    // The reference database and what comes with it, taken over from the worker first when it is not
    // yet (TakeReferenceDatabase): a command that needs them before the start has completed waits.
    db::Database &DBConnection();
    TGxTavCatalogue &Catalogue();
    // What projects of this run refer to: catalogue, dialogs, names, password and the user's locale.
    const TGxTavProjectContext &ProjectContext();
    TTavDM &DataModule();
    const DeploymentSettings &Settings() const { return FSettings; }

    TGxMeasuringUnitsMode UnitMode() const { return FUnitMode; }
    void SetUnitMode(TGxMeasuringUnitsMode mode) { FUnitMode = mode; }

    // Raised by forms while they copy model values into controls; change handlers do nothing then.
    bool DisplayingData() const { return FDisplayingDataCount > 0; }
    void SetDisplayingData(bool value);

    bool AskUserConfirmation(const QString &question);

    // Application shell services of this program.
    // Fills content with a named resource that a deployment may override; returns where it was
    // found (1 "Ressources" folder, 2 "Ressources.rcc", 3 the program itself) or throws
    // "Ressources introuvables" (see TMorvResourceLoader).
    int LoadRessource(QByteArray &content, const QString &ressourceName, const QString &filename) const;
    // The calculator launched from the main window (see DeploymentSettings): a path, or empty when
    // no calculator was found.
    QString CalculatorApplication() const { return FSettings.calculatorApplication; }
    // Starts the calculator on its own, in its own folder, and returns at once. When there is none
    // or it cannot start, the user is told why and the result is false.
    bool StartCalculator();

private:
    TGxAppTavProgrammeMode FProgrammeMode = TGxAppTavProgrammeMode::ORN;
    QString FProgExeName;
    QString FProgVersion;
    QByteArray FDBPassword;
    DeploymentSettings FSettings;
    TGxMeasuringUnitsMode FUnitMode = TGxMeasuringUnitsMode::gmumMetric;
    int FDisplayingDataCount = 0;
    void MakeProjectContext();

    std::unique_ptr<ReferenceDatabaseOpening> FOpening;
    std::unique_ptr<TTavDM> FTavDM;
    std::unique_ptr<TGxTavCatalogue> FCatalogue;
    // The catalogue came already read from the worker, or could not be read there.
    bool FCatalogueRead = false;
    std::exception_ptr FCatalogueFailure;
    std::unique_ptr<TGxTavProjectContext> FProjectContext;
};

// Told by StartCalculator.
inline constexpr const char *NoCalculatorMessage = "Aucune calculatrice n'a été trouvée sur cet ordinateur.";
inline constexpr const char *CalculatorFailedMessage = "La calculatrice « %1 » n'a pas pu être lancée.";
inline constexpr const char *NoCalculatorAdvice =
    "Installez une calculatrice (par exemple gnome-calculator, kcalc, mate-calc, galculator ou xcalc) "
    "ou indiquez le programme à lancer dans le réglage CALCULATOR_APPLICATION du fichier "
    "Morv.Application.Config ou dans la variable d'environnement GX_CALCULATOR_APPLICATION.";

// The application object as this program's class, or null outside its lifetime.
TGxAppTav *TavApp();

} // namespace gx
