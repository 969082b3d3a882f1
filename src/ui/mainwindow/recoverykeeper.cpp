/*
 * Writes recovery copies of a modified project in the background. Changes start two timers;
 * whichever ends first calls startWrite(), which takes a snapshot on the interface thread and
 * hands it to a worker thread, and writeFinished() collects the result. The worker shares only
 * m_workerError with the interface thread, which touches it while no worker runs. Whatever
 * removes, replaces or lets go of a copy therefore waits for the worker first.
 */
#include "ui/mainwindow/recoverykeeper.h"

#include "core/file/recoverystore.h"
#include "core/project/project.h"
#include "document/projectdocument.h"

#include <QSettings>
#include <QThread>
#include <QUndoStack>

#include <algorithm>
#include <stdexcept>

namespace gx::ui
{

namespace
{

// Settings are in seconds: 2.5 gives 2500, and 0.05 is raised from 50 to 100. A missing,
// unreadable, zero or negative value gives the fallback.
int milliseconds(const QSettings &settings, const QString &key, int fallback)
{
    bool ok = false;
    const double seconds = settings.value(key).toDouble(&ok);
    if (!ok || seconds <= 0)
        return fallback;
    // A tenth of a second at least: a copy at every keystroke would only slow the typing down.
    return std::max(100, static_cast<int>(seconds * 1000));
}

} // namespace

RecoveryKeeper::Timing RecoveryKeeper::Timing::fromSettings(const QSettings &settings)
{
    Timing timing;
    timing.quietMs = milliseconds(settings, QStringLiteral("Recuperation/DelaiCalme"), timing.quietMs);
    // The longest wait is never shorter than the quiet one: a quiet delay of 300 s with no maximum
    // set gives 300000 for both, not 120000.
    timing.intervalMs =
        std::max(timing.quietMs,
                 milliseconds(settings, QStringLiteral("Recuperation/DelaiMaximal"), timing.intervalMs));
    return timing;
}

RecoveryKeeper::RecoveryKeeper(std::unique_ptr<TGxRecoveryStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
    for (QTimer *timer : {&m_quiet, &m_interval}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &RecoveryKeeper::startWrite);
    }
    setTiming(Timing());
}

// The worker uses this object, so it must end before the members go. The copy itself stays on
// disk.
RecoveryKeeper::~RecoveryKeeper()
{
    waitForWrite();
}

void RecoveryKeeper::setTiming(const Timing &timing)
{
    m_quiet.setInterval(timing.quietMs);
    m_interval.setInterval(timing.intervalMs);
}

// Call it while the previous document still exists: the guarded pointer turns null on destruction,
// and its unsaved changes could no longer be seen.
void RecoveryKeeper::watch(ProjectDocument *document)
{
    if (document == m_document)
        return;
    m_quiet.stop();
    m_interval.stop();
    if (m_document) {
        disconnect(m_document, nullptr, this, nullptr);
        disconnect(m_document->undoStack(), nullptr, this, nullptr);
    }
    if (m_document && m_document->isModified()) {
        // Changes nobody saved nor gave up: the program ends without the person's word.
        waitForWrite();
        // Forgetting the path without removing the file leaves the copy on disk and keeps the next
        // project from writing over it.
        m_copyPath.clear();
    } else {
        removeCopy();
    }
    m_document = document;
    m_writtenSinceChange = true;
    if (!document)
        return;
    connect(document->undoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::changed);
    connect(document, &ProjectDocument::modifiedChanged, this, &RecoveryKeeper::changed);
    connect(document, &ProjectDocument::sealed, this, &RecoveryKeeper::changed);
}

void RecoveryKeeper::changed()
{
    if (!m_document || !m_document->isModified()) {
        // Saved, or undone back to what the file holds: the file is the copy.
        m_quiet.stop();
        m_interval.stop();
        m_writtenSinceChange = true;
        removeCopy();
        return;
    }
    m_writtenSinceChange = false;
    // Each change restarts the quiet timer but not the interval. With the default delays and a
    // change every 2 s, the quiet timer never ends, and the copy is written 120 s after the first
    // change.
    m_quiet.start();
    if (!m_interval.isActive())
        m_interval.start();
}

void RecoveryKeeper::discard()
{
    m_quiet.stop();
    m_interval.stop();
    m_writtenSinceChange = true;
    removeCopy();
}

void RecoveryKeeper::writeNow()
{
    // A running write may hold an older state, and startWrite() would only postpone a second one.
    // Waiting first lets the latest changes, or a write that just failed, be written now.
    waitForWrite();
    if (!m_writtenSinceChange)
        startWrite();
    waitForWrite();
}

// Comes after watch(), which would delete or forget the adopted path. The restored copy counts as
// up to date, so nothing is written until the next change.
void RecoveryKeeper::adopt(const QString &copyPath)
{
    waitForWrite();
    if (!m_copyPath.isEmpty() && m_copyPath != copyPath)
        TGxRecoveryStore::Remove(m_copyPath);
    m_copyPath = copyPath;
    m_writtenSinceChange = true;
}

void RecoveryKeeper::startWrite()
{
    m_quiet.stop();
    m_interval.stop();
    if (!m_document || !m_document->isModified())
        return;
    if (m_worker) {
        // One write at a time: this one follows once the person pauses again.
        m_quiet.start();
        return;
    }
    const TGxTavProject &project = m_document->project();
    std::shared_ptr<TGxRecoverySnapshot> snapshot;
    try {
        // A folder that cannot be used and a snapshot that fails both end in writeFinished(),
        // which reports them like a failed write.
        if (!m_store->Register())
            throw std::runtime_error(QStringLiteral("le dossier %1 ne peut pas être créé ni écrit")
                                         .arg(m_store->Folder())
                                         .toStdString());
        snapshot = std::make_shared<TGxRecoverySnapshot>(
            project, TGxRecoveryInfo{project.Filename, QDateTime::currentDateTimeUtc(), project.NoDossier()});
    } catch (const std::exception &e) {
        m_workerError = QString::fromUtf8(e.what());
        writeFinished();
        return;
    }
    // The path is chosen once and reused, so later writes go to the same copy until it is removed
    // or let go.
    if (m_copyPath.isEmpty())
        m_copyPath = m_store->NewCopyPath();
    // Set before the worker starts: a change made during the write clears it again and so gets a
    // write of its own.
    m_writtenSinceChange = true;
    m_workerError.clear();
    const QString target = m_copyPath;
    m_worker = QThread::create([this, snapshot, target]() mutable {
        try {
            snapshot->WriteTo(target);
        } catch (const std::exception &e) {
            m_workerError = QString::fromUtf8(e.what());
        }
        // Freed here too, not on the interface thread.
        snapshot.reset();
    });
    connect(m_worker, &QThread::finished, this, &RecoveryKeeper::writeFinished);
    m_worker->start(QThread::LowPriority);
}

void RecoveryKeeper::writeFinished()
{
    if (m_worker) {
        // A finished signal queued by a worker that waitForWrite() already collected can arrive
        // while a newer one runs; that one must be left alone.
        if (!m_worker->isFinished())
            return;
        m_worker->deleteLater();
        m_worker = nullptr;
    }
    if (m_workerError.isEmpty()) {
        // After a success, a later failure is told again.
        m_failureTold = false;
        emit written(m_copyPath);
        return;
    }
    // A full disk or a folder that cannot be written is told once, not at every attempt; the
    // project itself is untouched and the next change tries again.
    m_writtenSinceChange = false;
    if (!m_failureTold) {
        m_failureTold = true;
        emit failed(QStringLiteral("La copie de récupération n’a pas pu être écrite : ") + m_workerError);
    }
    m_workerError.clear();
}

void RecoveryKeeper::waitForWrite()
{
    if (!m_worker)
        return;
    m_worker->wait();
    // The finished signal cannot be delivered while this thread is blocked, so the result is
    // collected directly.
    writeFinished();
}

void RecoveryKeeper::removeCopy()
{
    // Without this wait, the worker could write the file again after its removal.
    waitForWrite();
    if (m_copyPath.isEmpty())
        return;
    TGxRecoveryStore::Remove(m_copyPath);
    m_copyPath.clear();
}

} // namespace gx::ui
