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

// The reference database opened, and its catalogue read, on a worker thread. Opening an encrypted
// database derives its key first, a deliberately slow computation: the window program starts it once
// its start page is on screen, so that it neither holds the window back nor competes with it for the
// processor, and the application object takes the result when it first needs its catalogue.
class ReferenceDatabaseOpening
{
public:
    ReferenceDatabaseOpening(QString path, QByteArray password, TGxAppTavProgrammeMode mode);
    // Waits for the worker: nothing it opened outlives the program.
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

    // What was opened, once, waiting for the worker if need be. Throws what the opening threw
    // (gx::db::DbError, InstallationError...), so that a failure is reported exactly as an opening
    // on the spot would report it.
    Opened Take();

private:
    std::future<Opened> FResult;
};

} // namespace gx
