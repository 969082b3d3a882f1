#include "clirunner.h"

#include "support/testdatabase.h"

#include <QFile>
#include <QProcess>

#include <memory>

namespace gx::test
{

namespace
{
const QByteArray Key("clé-du-catalogue-cli");
}

QString cliCatalogue()
{
    // Static, so that the folder outlives every run that reads the database; it is removed when
    // the test process exits.
    static QTemporaryDir dir;
    static const QString path =
        buildEncryptedDatabase(dir, QStringLiteral("TavData.sdb"),
                               {referenceSchemaPath(), QStringLiteral("report/catalogue.sql")}, Key);
    return path;
}

QProcessEnvironment cliEnvironment(const QByteArray &referenceKey)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GX_REFERENCE_DB_PASSWORD"), QString::fromUtf8(referenceKey));
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "GX_TAVDATA_PATH",
                             "GX_PROJECT_DB_PASSWORD", "QT_LOGGING_RULES"})
        env.remove(QString::fromLatin1(name));
    // Saves keep previous versions in the user's data folder: the tests' own, one for the run.
    static QTemporaryDir dataHome;
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    return env;
}

namespace
{

CliResult runWith(const QString &catalogue, const QByteArray &referenceKey, const QStringList &arguments,
                  int timeoutMs, const QString &standardOutputFile,
                  const QString &program = QStringLiteral(GX_CLI_EXE))
{
    QProcess cli;
    cli.setProcessEnvironment(cliEnvironment(referenceKey));
    if (!standardOutputFile.isEmpty())
        cli.setStandardOutputFile(standardOutputFile);
    QStringList all;
    if (!catalogue.isEmpty())
        all << QStringLiteral("--catalogue") << catalogue;
    all << arguments;
    cli.start(program, all);
    CliResult result;
    if (!cli.waitForFinished(timeoutMs) || cli.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = cli.exitCode();
    result.out = cli.readAllStandardOutput();
    result.err = QString::fromUtf8(cli.readAllStandardError());
    return result;
}

} // namespace

CliResult runCliOn(const QString &catalogue, const QByteArray &referenceKey, const QStringList &arguments,
                   int timeoutMs)
{
    return runWith(catalogue, referenceKey, arguments, timeoutMs, QString());
}

QString copyCliWithCatalogue(const QString &folder)
{
    const QString program = folder + QStringLiteral("/gx-orn-cli");
    if (!QFile::copy(QStringLiteral(GX_CLI_EXE), program) ||
        !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !QFile::copy(cliCatalogue(), folder + QStringLiteral("/TavData.sdb")))
        throw std::runtime_error("cannot copy the tool");
    return program;
}

CliResult runCliCopy(const QString &program, const QStringList &arguments)
{
    return runWith(QString(), Key, arguments, 60000, QString(), program);
}

CliResult runCliInto(const QString &standardOutputFile, const QStringList &arguments)
{
    return runWith(cliCatalogue(), Key, arguments, 60000, standardOutputFile);
}

CliResult runCli(const QStringList &arguments, bool withCatalogue)
{
    return runCliOn(withCatalogue ? cliCatalogue() : QString(), Key, arguments);
}

QString CliFiles::write(const QString &name, const QByteArray &content) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write test file");
    return file.fileName();
}

QByteArray CliFiles::read(const QString &name) const
{
    // A missing file and an empty one both give an empty array; exists() tells them apart.
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CliFiles::exists(const QString &name) const
{
    return QFile::exists(path(name));
}

QByteArray sampleProjectJson()
{
    // In a raw string the \n of horaireJust stays a JSON escape, and the site name carries <, >
    // and &, which HTML output must escape.
    return R"({ "format": "gx-tav-project", "formatVersion": 1,
  "gxProg": 1, "noDossier": "ABCD-12345", "isSealed": true, "isConfirmedByUser": true,
  "sites": [ { "no": 1, "name": "Usine <nord> & quai", "address": "1 rue du Port", "city": "Québec",
      "postalCode": "G1K 1A1", "vocationId": -1, "nature": 2, "source": 1, "area": 5000.0,
      "consRef": [0, 0, 0, 0], "consRefKWh": [0, 0, 0, 0],
      "measures": [
        { "mesureId": 100001, "saisiChoixId": 101, "quantite": 40, "descModele": "HB-200",
          "typeEspace": 2, "horaireOverride": true, "horaireAnnuelOverride": 7000, "horaireJust": "Deux quarts\nsept jours" },
        { "mesureId": 600001, "saisiValeur": 1000 } ] } ] }
)";
}

} // namespace gx::test
