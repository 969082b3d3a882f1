#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace gx::test
{

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QString err;

    QJsonDocument json() const { return QJsonDocument::fromJson(out); }
};

// Runs the built gx-orn-cli on the report test catalogue (passed with --catalogue before the
// arguments), with no display: the PDF output must not need one.
CliResult runCli(const QStringList &arguments, bool withCatalogue = true);

// The same on another catalogue keyed with referenceKey; a run that outlasts timeoutMs gives
// exit code -1.
CliResult runCliOn(const QString &catalogue, const QByteArray &referenceKey, const QStringList &arguments,
                   int timeoutMs = 60000);

// runCli with standard output sent to a file or device (/dev/full); out stays empty.
CliResult runCliInto(const QString &standardOutputFile, const QStringList &arguments);

// A copy of the tool in `folder`, with the report test catalogue beside it as the catalogue it
// finds there by default (TavData.sdb); returns the copy's path.
QString copyCliWithCatalogue(const QString &folder);
// Runs that copy on its own catalogue (no --catalogue unless given in the arguments).
CliResult runCliCopy(const QString &program, const QStringList &arguments);

// The tool's environment: no display, no settings of the developer's own, the given reference key.
QProcessEnvironment cliEnvironment(const QByteArray &referenceKey);

// The report test catalogue, built once per test run.
QString cliCatalogue();

// A scratch folder per test, and files in it.
class CliFiles
{
public:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString write(const QString &name, const QByteArray &content) const;
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// A program-1 project document: one building with a surface measure (600001) and a choice measure
// (100001, option 101), listed in the order a report lists them.
QByteArray sampleProjectJson();

} // namespace gx::test
