#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace gx
{

// One editor per project file: a lock file beside it (".<name>.lock", in the project's folder) held
// while a program has the project open for writing. A lock whose holder cannot be shown alive is
// taken over: an empty or garbled lock file, one written before the machine last started, one whose
// process is gone (a crash, a kill, a power cut) or whose number now belongs to another process. A
// live holder, on this machine or another, is respected and named.
class TGxProjectLock
{
public:
    enum class Outcome {
        Taken,         // this program holds the lock
        HeldElsewhere, // another running program has the project open
        Unavailable    // no lock can be made there (a read-only folder): nobody can write there either
    };

    explicit TGxProjectLock(const QString &projectPath);
    ~TGxProjectLock();
    Q_DISABLE_COPY(TGxProjectLock)

    Outcome TryTake();
    bool IsHeld() const;
    const QString &ProjectPath() const { return m_projectPath; }

    // Who holds the lock, in French ("le processus 1234 sur le poste atelier"); empty when unknown.
    QString Holder() const;
    // "Le projet « p.gxorn » est déjà ouvert dans un autre exemplaire du programme (holder).", as
    // the window and the command line both tell it.
    QString HeldMessage() const;

    static QString LockPathOf(const QString &projectPath);

    // Removes the lock file at lockPath (a QLockFile's) when no live program can be shown to hold
    // it; true when nobody holds it now (removed, or there was none). Anything there that is not a
    // regular file is removed too: it holds nobody's lock. Nothing is opened that could block.
    static bool RemoveUnlessHeld(const QString &lockPath);

private:
    QString m_projectPath;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace gx
