/*
 * Holds the reference database, the catalogue and the project context, and sees that they exist
 * before a caller gets them. They are built in the constructor or, with OnWorker, taken over from
 * a ReferenceDatabaseOpening. The accessors go through TakeReferenceDatabase, so callers need not
 * know which. Initialize then loads the catalogue unless the worker has read it already.
 */
#include "core/app/gxapptav.h"

#include "core/app/morvdebuginfo.h"
#include "core/app/resourceloader.h"
#include "core/format/userlocale.h"

#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QtGlobal>
#include <stdexcept>
#include <utility>

namespace gx
{

namespace
{
const TMorvDebugModule gxapptavModule("gxapptav.cpp");
}

TGxAppTav *TavApp()
{
    // Null too when the application object is of another class, or while its base part alone
    // exists.
    return dynamic_cast<TGxAppTav *>(MorvApp());
}

TGxAppTav::TGxAppTav(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs,
                     TGxAppTavProgrammeMode mode, ReferenceDatabaseOpens opens)
    : TMorvApplication(arguments, std::move(dialogs)), FProgrammeMode(mode)
{
    FSettings = resolveDeploymentSettings(Folder(), ConfigOptions());
    FDBPassword = FSettings.projectDbPassword;
    FProgExeName = editionInfo(mode).fileTypeName;
    FProgVersion = VersionsInfo().Application().VersionNoMM();
    if (opens == ReferenceDatabaseOpens::OnWorker)
        return;
    // The order matters: the catalogue needs the data module's connection, and the project context
    // needs the catalogue.
    FTavDM = std::make_unique<TTavDM>(FSettings.referenceDbPath, FSettings.referenceDbPassword, mode);
    FCatalogue = std::make_unique<TGxTavCatalogue>(FTavDM->GetConnection());
    MakeProjectContext();
}

void TGxAppTav::MakeProjectContext()
{
    // Uses the programme mode of this moment; a later SetProgrammeMode does not change the
    // context's edition.
    FProjectContext.reset(new TGxTavProjectContext{*FCatalogue, Dialogs(), FProgExeName, FProgVersion,
                                                   FDBPassword, editionInfo(FProgrammeMode), UserLocale()});
}

void TGxAppTav::StartOpeningReferenceDatabase()
{
    if (!FOpening && !FTavDM) {
        FOpening = std::make_unique<ReferenceDatabaseOpening>(FSettings.referenceDbPath,
                                                              FSettings.referenceDbPassword, FProgrammeMode);
    }
}

void TGxAppTav::TakeReferenceDatabase()
{
    if (FTavDM)
        return;
    // Starts an opening if none is under way, so the pointer moved below is not null.
    StartOpeningReferenceDatabase();
    // Taken once, failure included: a later call opens the database again rather than find nothing.
    const std::unique_ptr<ReferenceDatabaseOpening> opening = std::move(FOpening);
    // Members are assigned only after Take returns, so an exception from it leaves FTavDM null and
    // the next call starts afresh.
    ReferenceDatabaseOpening::Opened opened = opening->Take();
    FTavDM = std::move(opened.dataModule);
    FCatalogue = std::move(opened.catalogue);
    // A failed catalogue read is kept, not thrown: the connection stays usable, and Initialize
    // reports the failure.
    FCatalogueFailure = opened.catalogueFailure;
    FCatalogueRead = !FCatalogueFailure;
    MakeProjectContext();
}

db::Database &TGxAppTav::DBConnection()
{
    return DataModule().GetConnection();
}

TGxTavCatalogue &TGxAppTav::Catalogue()
{
    TakeReferenceDatabase();
    return *FCatalogue;
}

const TGxTavProjectContext &TGxAppTav::ProjectContext()
{
    TakeReferenceDatabase();
    return *FProjectContext;
}

TTavDM &TGxAppTav::DataModule()
{
    TakeReferenceDatabase();
    return *FTavDM;
}

TGxAppTav::~TGxAppTav()
{
    // Projects and the catalogue go before the connection their queries run on.
    FProjectContext.reset();
    // FTavDM is destroyed with the members, after this body, so the connection outlives both.
    FCatalogue.reset();
}

void TGxAppTav::Initialize()
{
    TakeReferenceDatabase();
    // The catalogue read on the worker is taken as it came, failure included.
    if (FCatalogueFailure)
        std::rethrow_exception(FCatalogueFailure);
    // The flag is cleared as it is read: the worker's result serves one call, and a second
    // Initialize reads the catalogue again.
    if (std::exchange(FCatalogueRead, false))
        return;
    FCatalogue->Initialize();
}

void TGxAppTav::SetDisplayingData(bool value)
{
    // Calls nest: after true, true, false the count is 1 and DisplayingData() still holds.
    if (value) {
        ++FDisplayingDataCount;
        return;
    }
    if (FDisplayingDataCount < 1)
        throw std::logic_error("Display count already at 0");
    --FDisplayingDataCount;
}

bool TGxAppTav::AskUserConfirmation(const QString &question)
{
    // Closing the dialog answers mrCancel, which counts as a no.
    return ShowDialogQuestion(question, buttonBit(mmbYes) | buttonBit(mmbNo)) == mrYes;
}

bool TGxAppTav::StartCalculator()
{
    const QString program = CalculatorApplication();
    if (program.isEmpty()) {
        ShowDialogError(QString::fromUtf8(NoCalculatorMessage), QString(),
                        QString::fromUtf8(NoCalculatorAdvice));
        return false;
    }
    // Does not wait for the calculator to end. For a bare name, absolutePath() gives the current
    // folder.
    if (!QProcess::startDetached(program, {}, QFileInfo(program).absolutePath())) {
        ShowDialogError(QString::fromUtf8(CalculatorFailedMessage).arg(program), QString(),
                        QString::fromUtf8(NoCalculatorAdvice));
        return false;
    }
    return true;
}

int TGxAppTav::LoadRessource(QByteArray &content, const QString &ressourceName, const QString &filename) const
{
    return TMorvResourceLoader(Folder()).Load(content, ressourceName, filename);
}

} // namespace gx
