// The sessions of docs/cli.md, run as written: every "$ command" of an indented block runs in a
// scratch folder that stands for the document's /tmp/demo, and prints what the document shows
// under it. A line "..." of the document stands for any number of lines.

#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

struct Step {
    int line; // in docs/cli.md, for the failure message
    QString command;
    QStringList expected;
};

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Every "$ " line of an indented block, with the lines shown under it.
std::vector<Step> sessionSteps(const QStringList &lines)
{
    std::vector<Step> steps;
    bool inSession = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.startsWith(QLatin1String("    "))) {
            inSession = false;
            continue;
        }
        const QString text = line.mid(4);
        if (text.startsWith(QLatin1String("$ "))) {
            inSession = true;
            steps.push_back({i + 1, text.mid(2), {}});
        } else if (inSession) {
            steps.back().expected << text;
        }
    }
    return steps;
}

// Whether the actual lines are the expected ones, "..." standing for any number of lines.
bool matches(const QStringList &expected, int e, const QStringList &actual, int a)
{
    if (e == expected.size())
        return a == actual.size();
    if (expected.at(e).trimmed() == QLatin1String("...")) {
        for (int skip = a; skip <= actual.size(); ++skip)
            if (matches(expected, e + 1, actual, skip))
                return true;
        return false;
    }
    return a < actual.size() && expected.at(e) == actual.at(a) && matches(expected, e + 1, actual, a + 1);
}

TEST(CliDocumentation, EverySessionOfTheGuidePrintsWhatItShows)
{
    const std::vector<Step> steps = sessionSteps(readLines(QStringLiteral(GX_SOURCE_DIR "/docs/cli.md")));
    ASSERT_GE(steps.size(), 20u) << "the sessions were found";

    // The demonstration files the document names, and the repository's docs/ and tests/ folders,
    // which some commands read.
    QTemporaryDir demo;
    const QString source = QStringLiteral(GX_SOURCE_DIR);
    ASSERT_TRUE(
        QFile::copy(source + QStringLiteral("/docs/examples/usine.json"), demo.filePath("usine.json")));
    ASSERT_TRUE(QFile::copy(source + QStringLiteral("/tests/fuzz/corpus/json/seed-3.json"),
                            demo.filePath("sur-mesure.json")));
    QFile usine(demo.filePath("usine.json"));
    ASSERT_TRUE(usine.open(QIODevice::ReadOnly));
    QByteArray faux = usine.readAll();
    faux.replace("\"mesureId\": 400008", "\"mesureId\": 400999");
    QFile fauxFile(demo.filePath("faux.json"));
    ASSERT_TRUE(fauxFile.open(QIODevice::WriteOnly));
    fauxFile.write(faux);
    fauxFile.close();
    for (const char *folder : {"docs", "tests"})
        ASSERT_TRUE(QFile::link(source + QLatin1Char('/') + QLatin1String(folder), demo.filePath(folder)));

    // One shell for the whole document: files made by one session are read by the next, and
    // "echo $?" sees the status of the command before it. Each command's output (standard error
    // with it) ends with a mark.
    const QString mark = QStringLiteral("@@fin-de-commande@@");
    QString script = QStringLiteral("cd \"$1\"\n");
    for (const Step &step : steps)
        script += QStringLiteral("{ %1\n} 2>&1; __status=$?; echo '%2'; (exit $__status)\n")
                      .arg(step.command, mark);

    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "GX_TAVDATA_PATH",
                             "GX_REFERENCE_DB_PASSWORD", "GX_PROJECT_DB_PASSWORD", "QT_LOGGING_RULES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(GX_CLI_EXE)).absolutePath() +
                                           QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The previous versions the saves keep go to a data folder of the test's own.
    env.insert(QStringLiteral("XDG_DATA_HOME"), demo.filePath(QStringLiteral(".donnees")));
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), demo.path()});
    ASSERT_TRUE(shell.waitForFinished(180000));
    QStringList outputs = QString::fromUtf8(shell.readAllStandardOutput()).split(mark + QLatin1Char('\n'));
    ASSERT_EQ(outputs.size(), int(steps.size()) + 1) << outputs.join('|').toStdString();

    for (size_t i = 0; i < steps.size(); ++i) {
        QStringList actual = outputs.at(int(i)).split(QLatin1Char('\n'));
        if (actual.last().isEmpty())
            actual.removeLast();
        QStringList expected;
        for (QString line : steps[i].expected)
            expected << line.replace(QLatin1String("/tmp/demo"), demo.path());
        EXPECT_TRUE(matches(expected, 0, actual, 0))
            << "docs/cli.md:" << steps[i].line << " $ " << steps[i].command.toStdString() << "\nshows:\n"
            << expected.join('\n').toStdString() << "\nprints:\n"
            << actual.join('\n').toStdString();
    }
}

} // namespace
} // namespace gx::test
