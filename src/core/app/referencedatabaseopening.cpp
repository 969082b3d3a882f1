/*
 * Opens the reference database and reads its catalogue on a worker thread, then hands both over
 * through a future that Take empties.
 */
#include "core/app/referencedatabaseopening.h"

namespace gx
{

ReferenceDatabaseOpening::ReferenceDatabaseOpening(QString path, QByteArray password,
                                                   TGxAppTavProgrammeMode mode)
{
    FResult = std::async(std::launch::async, [path = std::move(path), password = std::move(password), mode] {
        Opened opened;
        opened.dataModule = std::make_unique<TTavDM>(path, password, mode);
        opened.catalogue = std::make_unique<TGxTavCatalogue>(opened.dataModule->GetConnection());
        try {
            // Caught here so that the opened data module still reaches the caller; an exception
            // from the two steps above travels through the future and comes out of Take.
            opened.catalogue->Initialize();
        } catch (...) {
            opened.catalogueFailure = std::current_exception();
        }
        return opened;
    });
}

ReferenceDatabaseOpening::~ReferenceDatabaseOpening()
{
    if (FResult.valid())
        FResult.wait();
}

ReferenceDatabaseOpening::Opened ReferenceDatabaseOpening::Take()
{
    // get() leaves the future invalid, so a second call returns null pointers.
    if (!FResult.valid())
        return Opened();
    return FResult.get();
}

} // namespace gx
