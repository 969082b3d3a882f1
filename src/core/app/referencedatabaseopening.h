#pragma once

#include "core/app/edition.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <future>
#include <memory>

namespace gx
{

// The reference database opened, and its catalogue read, on a worker thread while the rest of
// start-up runs. Opening an encrypted database derives its key first, a deliberately slow
// computation that is a good part of the program's start; the window system's own start (display
// connection, fonts) takes longer, so both go on side by side. The application object then takes
// the opened data module and catalogue, or opens the database itself when its settings name
// another one.
class ReferenceDatabaseOpening
{
public:
    // Starts opening the database named by the settings of programFolder (environment, then the
    // configuration file, then the delivered default), as the application object will resolve them.
    static std::unique_ptr<ReferenceDatabaseOpening> Start(const QString &programFolder,
                                                           TGxAppTavProgrammeMode mode);

    ReferenceDatabaseOpening(QString path, QByteArray password, TGxAppTavProgrammeMode mode);
    // Waits for the worker: nothing it opened outlives the program's start.
    ~ReferenceDatabaseOpening();
    ReferenceDatabaseOpening(const ReferenceDatabaseOpening &) = delete;
    ReferenceDatabaseOpening &operator=(const ReferenceDatabaseOpening &) = delete;

    // What the worker made of the database.
    struct Opened {
        std::unique_ptr<TTavDM> dataModule;
        // Read from the data module's connection, when it opened.
        std::unique_ptr<TGxTavCatalogue> catalogue;
        // Why the catalogue could not be read: for the application object to report when it loads
        // its catalogue, as it would have on the spot.
        std::exception_ptr catalogueFailure;
    };

    // What was opened from this path, password and edition, once; an empty dataModule otherwise.
    // Throws what the opening threw (gx::db::DbError, InstallationError...), so that a failure is
    // reported exactly as an opening on the spot would report it.
    Opened Take(const QString &path, const QByteArray &password, TGxAppTavProgrammeMode mode);

private:
    QString FPath;
    QByteArray FPassword;
    TGxAppTavProgrammeMode FMode;
    std::future<Opened> FResult;
};

} // namespace gx
