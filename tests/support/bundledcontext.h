#pragma once

#include "buildinfo.h"
#include "core/app/edition.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/project/projectcontext.h"
#include "support/recordingdialogservice.h"
#include "support/testdatabase.h"

#include <QLocale>

namespace gx::test
{

// The bundled catalogue opened with the delivered passwords and a project context of the ORN edition
// over it, as the program makes them: for projects the command-line tool then reads as a person's.
struct BundledProjectContext {
    TTavDM dataModule{bundledReferenceDatabase(), QByteArray(build::DefaultReferenceDbPassword),
                      TGxAppTavProgrammeMode::ORN};
    TGxTavCatalogue catalogue{dataModule.GetConnection()};
    RecordingDialogService dialogs;
    const TGxTavProjectContext context{
        (catalogue.Initialize(), catalogue),
        dialogs,
        editionInfo(TGxAppTavProgrammeMode::ORN).fileTypeName,
        QStringLiteral("%1.%2").arg(build::VersionMajor).arg(build::VersionMinor),
        QByteArray(build::DefaultProjectDbPassword),
        editionInfo(TGxAppTavProgrammeMode::ORN),
        QLocale::c()};
};

} // namespace gx::test
