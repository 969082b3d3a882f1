#pragma once

#include "cli/arguments.h"
#include "cli/messagelog.h"
#include "cli/projectjsonreader.h"

#include "core/project/projectcontext.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace gx
{

class TGxAppTav;
class TGxTavProject;

namespace cli
{

enum ExitStatus : int { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2, ExitCatalogue = 3 };

// What every command works with: the application object (catalogue, edition, names, password),
// the project context with the locale chosen on the command line, the message log, and the
// arguments. File arguments are absolute: start-up moves the current folder beside the executable.
struct CliContext {
    TGxAppTav &app;
    TGxTavProjectContext projectContext;
    MessageLog &log;
    const CliArguments &args;
    QStringList paths;  // args.files, made absolute
    QString outputPath; // args.output, made absolute; empty for standard output (no -o, or "-o -")

    // Shows an error the way the core does (standard error, and the message log).
    void error(const QString &message) const;

    // Opens a project file exactly as the program does (every result recomputed); null after the
    // reason has been shown.
    std::unique_ptr<TGxTavProject> openProjectFile(const QString &path) const;
    // Builds a project from a JSON document; null after the reason has been shown.
    std::unique_ptr<TGxTavProject> readJsonProject(const QString &path, MeasureOrder &order) const;

    // Writes the bytes to the output file (whole or not at all) or to standard output; false after
    // saying why they did not all arrive.
    bool writeOutput(const QByteArray &bytes) const;
    // Every file the command will write: the output, and for the CSV template the explanation of
    // its columns beside it.
    QStringList outputFiles() const;
    // False, after saying so, when a file the command writes is one of its inputs (the same file,
    // however it is spelt), the reference catalogue included, wherever it was found: writing it
    // would destroy what is being read, and every later run with it.
    bool outputIsNotAnInput() const;
};

// The reference catalogue as the core resolves it (--catalogue, the environment, a deployment's
// configuration, else TavData.sdb beside the program).
QString ReferenceCataloguePath();

// Flushes standard output: false when something written there did not arrive (a full disk, a closed
// pipe), with the reason in `reason`. writeError is the errno of a write that already failed (the
// stream may have dropped its buffer since, so that the flush itself succeeds), 0 if none. Every
// command ends with it, so that a success is never claimed for an output that was lost.
bool FlushStandardOutput(QString &reason, int writeError = 0);

} // namespace cli
} // namespace gx
