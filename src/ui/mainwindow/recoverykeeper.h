#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QSettings;
class QThread;

namespace gx
{
class ProjectDocument;
class TGxRecoveryStore;
} // namespace gx

namespace gx::ui
{

// Keeps a recovery copy of the open project while it holds unsaved changes, so that a crash, a kill
// or a power cut loses at most the last few seconds of work.
//
// A copy is written once the person has stopped changing the project for a short while, and at
// least every few minutes while the changes go on. The project is frozen into a snapshot on the
// interface thread (quick: rows into memory), and the snapshot is written out on a worker thread;
// one write at a time. The copy goes once it is no longer needed: the project saved (or undone back
// to its file), its changes given up, or the project closed unmodified.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // How long to wait, in milliseconds; read from the user's settings ("Recuperation/DelaiCalme",
    // "Recuperation/DelaiMaximal", in seconds), 5 s and 2 min otherwise.
    struct Timing {
        int quietMs = 5000;
        int intervalMs = 120000;
        static Timing fromSettings(const QSettings &settings);
    };

    explicit RecoveryKeeper(std::unique_ptr<TGxRecoveryStore> store, QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    void setTiming(const Timing &timing);
    TGxRecoveryStore &store() const { return *m_store; }

    // The project to keep a copy of (null: none). The copy of the project let go is removed, unless
    // it still holds changes nobody gave up: the program is ending without the person's word (end of
    // the session, SIGTERM), which is what the copy is for.
    void watch(ProjectDocument *document);
    // The person answered "Non" to saving the changes: the copy goes.
    void discard();
    // Writes the copy at once and waits for it (the session is ending, or SIGTERM came).
    void writeNow();
    // An abandoned copy that was just restored becomes the copy of the watched project.
    void adopt(const QString &copyPath);

    // The current copy (empty when none is kept).
    const QString &copyPath() const { return m_copyPath; }

signals:
    void written(const QString &copyPath);
    // A copy could not be written; said once until a copy is written again.
    void failed(const QString &message);

private:
    void changed();
    void startWrite();
    void writeFinished();
    void waitForWrite();
    void removeCopy();

    std::unique_ptr<TGxRecoveryStore> m_store;
    QPointer<ProjectDocument> m_document;
    QTimer m_quiet;
    QTimer m_interval;
    QThread *m_worker = nullptr;
    QString m_workerError;
    QString m_copyPath;
    bool m_writtenSinceChange = true;
    bool m_failureTold = false;
};

} // namespace gx::ui
