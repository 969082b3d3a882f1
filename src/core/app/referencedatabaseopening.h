#pragma once

#include "app/edition.h"
#include "app/tavdm.h"

#include <QByteArray>
#include <QString>

#include <future>
#include <memory>

namespace gx
{

// The reference database opened on a worker thread while the rest of start-up runs. Opening an
// encrypted database derives its key first, a deliberately slow computation that is a good part of
// the program's start; the window system's own start (display connection, fonts) takes as long, so
// both go on side by side. The application object then takes the opened data module, or opens the
// database itself when its settings name another one.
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

    // The data module when it was opened from this path, password and edition, once; null otherwise.
    // Throws what the opening threw (gx::db::DbError, InstallationError...), so that a failure is
    // reported exactly as an opening on the spot would report it.
    std::unique_ptr<TTavDM> Take(const QString &path, const QByteArray &password,
                                 TGxAppTavProgrammeMode mode);

private:
    QString FPath;
    QByteArray FPassword;
    TGxAppTavProgrammeMode FMode;
    std::future<std::unique_ptr<TTavDM>> FResult;
};

} // namespace gx
