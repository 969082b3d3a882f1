#include "ui/app/recoverystartup.h"

#include "ui/dialogs/recovery/frmrecovery.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/recoverykeeper.h"

#include "core/app/gxapptav.h"
#include "core/file/recoverystore.h"
#include "core/project/project.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace gx::ui
{

namespace
{

// SIGTERM reaches the event loop through a socket pair: a signal handler may only write a byte.
int s_terminationPipe[2] = {-1, -1};

void onTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_terminationPipe[0], &byte, 1);
}

void catchTermination(TfrmTavMain &window)
{
    // The pair must exist before the handler is installed, because the handler writes to it.
    // Without a pair, SIGTERM keeps the disposition it had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_terminationPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(s_terminationPipe[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        // One signal is enough: the loop is about to end, so a further byte must not start this
        // again.
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(s_terminationPipe[1], &byte, 1);
        // The changes stay in the copy; the window then goes without asking anything.
        window.recovery()->writeNow();
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    // Lets system calls that support it resume after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

void installRecovery(TfrmTavMain &window, TGxAppTav &app)
{
    catchTermination(window);
    // Direct, so that the copy is on its way to disk before the signal returns to the session
    // manager, which may then go on ending the session.
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, &window,
        [&window](QSessionManager &) { window.recovery()->writeNow(); }, Qt::DirectConnection);
    QTimer::singleShot(0, &window, [&window, &app] { offerRecoveryCopies(window, app); });
}

void offerRecoveryCopies(TfrmTavMain &window, TGxAppTav &app)
{
    TGxRecoveryStore &store = window.recovery()->store();
    // Claimed before they are shown: a second window started meanwhile does not offer them too.
    const std::vector<TGxRecoveryEntry> entries = store.ClaimAbandoned();
    if (!store.FolderNotice().isEmpty())
        app.LogEvent(TMorvEventSeverity::mesWarning, store.FolderNotice());
    if (entries.empty())
        return;
    if (qgetenv("GX_DIALOGS") == "console") {
        for (const TGxRecoveryEntry &entry : entries)
            std::fprintf(stderr, "Copie de récupération gardée : %s (%s)\n", qPrintable(entry.copyPath),
                         qPrintable(entry.info.originalPath));
        return;
    }
    TfrmRecovery dialog(
        RecoveryItem::read(app.ProjectContext(), entries),
        [&app](const QString &question) {
            return app.ShowDialogQuestion(question, buttonBit(mmbYes) | buttonBit(mmbNo)) == mrYes;
        },
        &window);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    RecoveryItem *chosen = dialog.chosen();
    window.OpenRecoveredProject(std::move(chosen->project), chosen->entry.copyPath);
}

} // namespace gx::ui
