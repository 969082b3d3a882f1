#include "core/app/crashreporter.h"

#include "buildinfo.h"
#include "core/file/atomicfilereplace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define GX_HAVE_BACKTRACE 1
#endif

namespace gx
{

namespace
{

// Guards g_dialogs and g_folder, which one thread may set while another is reporting.
std::mutex g_mutex;
std::shared_ptr<IDialogService> g_dialogs;
QString g_folder;

QString versionText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(build::VersionMajor)
        .arg(build::VersionMinor)
        .arg(build::VersionRelease)
        .arg(build::VersionBuild);
}

// Also false when no application object exists, so a failure outside its lifetime goes to standard
// error.
bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void tell(const QString &message, const QString &content, const QStringList &stack)
{
    // The pointer is copied under the lock and used after its release. The copy keeps the service
    // alive if SetDialogs replaces it meanwhile, and a dialog left open does not block threads
    // that need g_mutex.
    std::shared_ptr<IDialogService> dialogs;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        dialogs = g_dialogs;
    }
    if (dialogs && onMainThread()) {
        DialogRequest request;
        request.type = TMorvDlgType::Error;
        request.message = message;
        request.content = content;
        request.expanded = stack.join(QLatin1Char('\n'));
        dialogs->show(request);
        return;
    }
    // The stack is left out here; its place is the report file.
    fprintf(stderr, "%s\n%s\n", message.toUtf8().constData(), content.toUtf8().constData());
    fflush(stderr);
}

[[noreturn]] void onTerminate()
{
    // One flag for all threads: the first entry reports, a later one goes straight to the exit.
    static std::atomic_flag busy = ATOMIC_FLAG_INIT;
    // A failure while reporting must not loop back here.
    if (!busy.test_and_set())
        TMorvCrashReporter::Report(std::current_exception(), true);
    // _Exit runs no static destructors or atexit handlers, which could fail in the state the
    // program is in. It need not flush stdio either, hence the fflush in tell.
    std::_Exit(CrashExitCode);
}

} // namespace

void TMorvCrashReporter::SetDialogs(std::shared_ptr<IDialogService> dialogs)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_dialogs = std::move(dialogs);
}

void TMorvCrashReporter::SetReportFolder(const QString &folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
}

QString TMorvCrashReporter::ReportFolder()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_folder.isEmpty())
            return g_folder;
    }
    // Qt answers with an empty string when it can determine no such folder; reports then go to the
    // temporary folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? QDir::tempPath() : data;
}

void TMorvCrashReporter::InstallTerminateHandler()
{
    std::set_terminate(onTerminate);
}

QString TMorvCrashReporter::Describe(std::exception_ptr error)
{
    // The pointer is null when std::terminate was called without an exception in flight.
    // rethrow_exception must not be given null, so this case is answered first.
    if (!error)
        return QStringLiteral("Fin anormale du programme.");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? QStringLiteral("Exception inconnue") : text;
    } catch (...) {
        return QStringLiteral("Exception inconnue");
    }
}

QStringList TMorvCrashReporter::CaptureStack()
{
    QStringList frames;
#ifdef GX_HAVE_BACKTRACE
    // At most 64 frames are kept, counted from the innermost; a deeper stack loses its outer
    // callers.
    void *addresses[64];
    const int count = backtrace(addresses, 64);
    // The array and its texts are one allocated block, so the single free below releases
    // everything. Null (no memory) leaves the list empty.
    if (char **symbols = backtrace_symbols(addresses, count)) {
        for (int i = 0; i < count; ++i)
            frames << QString::fromLocal8Bit(symbols[i]);
        free(symbols);
    }
#endif
    return frames;
}

QString TMorvCrashReporter::WriteReport(const QString &message, const QStringList &stack)
{
    const QString folder = ReportFolder();
    if (!QDir().mkpath(folder))
        return QString();
    const QDateTime now = QDateTime::currentDateTime();
    const QString stem = QDir(folder).filePath(
        QStringLiteral("rapport-erreur-%1").arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    // Two failures within the same millisecond keep two reports.
    QString path = stem + QStringLiteral(".txt");
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QStringLiteral("-%1.txt").arg(n);
    QStringList lines;
    lines << QStringLiteral("Rapport d'erreur") << QStringLiteral("Date : ") + now.toString(Qt::ISODateWithMs)
          << QStringLiteral("Version : ") + versionText() << QStringLiteral("Message : ") + message
          << QStringLiteral("Pile d'appels :") << stack;
    try {
        TGxAtomicFileReplace::WriteFile(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n',
                                        TGxNewFileAccess::OwnerOnly);
    } catch (const std::exception &) {
        return QString();
    }
    return path;
}

QString TMorvCrashReporter::Report(std::exception_ptr error, bool fatal)
{
    const QString message = Describe(error);
    const QStringList stack = CaptureStack();
    // Written before the person is told: content needs the path, and the report is already on disk
    // if showing the dialog fails.
    const QString path = WriteReport(message, stack);
    QString content =
        path.isEmpty() ? QStringLiteral("Le rapport d'erreur n'a pas pu être enregistré.")
                       : QStringLiteral("Un rapport d'erreur a été enregistré dans le fichier %1.").arg(path);
    if (fatal)
        content += QStringLiteral(" Le programme va se fermer.");
    tell(message, content, stack);
    return path;
}

} // namespace gx
