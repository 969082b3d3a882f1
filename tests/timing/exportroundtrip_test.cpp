// The largest project the benchmarks make (100 000 one-measure buildings, an export of about 180 MB)
// goes through export and import and comes back identical, the import holding at most three times the
// document. A timing test: it takes minutes, and measures memory, which a sanitized build would inflate.

#include "support/bundledcontext.h"

#include "core/project/project.h"
#include "projectgenerator.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace gx::test
{
namespace
{

struct ToolRun {
    int status = -1;
    long peakKiB = 0; // the process's largest resident set
};

// The command-line tool on the bundled catalogue with standard output into `output` (or nowhere), waited
// for by its own process id so that its peak memory is its own and not any other child's.
ToolRun runTool(const QStringList &arguments, const QString &output = QStringLiteral("/dev/null"))
{
    std::vector<QByteArray> args{QByteArray(GX_CLI_EXE), QByteArray("--catalogue"),
                                 QFile::encodeName(bundledReferenceDatabase())};
    for (const QString &a : arguments)
        args.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Everything the child needs is made before the fork: between fork and exec a process of threads
    // may only make system calls.
    std::vector<QByteArray> env{QByteArray("GX_REFERENCE_DB_PASSWORD=") + build::DefaultReferenceDbPassword};
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('='));
        if (name != "DISPLAY" && name != "GX_TAVDATA_PATH" && name != "GX_PROJECT_DB_PASSWORD" &&
            name != "GX_REFERENCE_DB_PASSWORD")
            env.push_back(entry);
    }
    std::vector<char *> envp;
    for (QByteArray &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const int fd =
        ::open(QFile::encodeName(output).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::dup2(fd, STDOUT_FILENO) < 0)
            ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(fd);
    ToolRun run;
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do
        waited = ::wait4(pid, &status, 0, &usage);
    while (waited < 0 && errno == EINTR);
    if (waited == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LargeExportRoundTrip, HundredThousandBuildingsComeBackIdenticalWithinThreeTimesTheDocument)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.gxorn"));
    {
        BundledProjectContext bundled;
        TGxTavProject project(bundled.context);
        bench::GenerateProject(project, 3, 100000, 1, 100000u);
        ASSERT_TRUE(project.SaveToFile(original)) << bundled.dialogs.messages().join('\n').toStdString();
    }

    const QString first = dir.filePath(QStringLiteral("premier.json"));
    ASSERT_EQ(runTool({QStringLiteral("export"), original}, first).status, 0);
    const qint64 documentBytes = QFileInfo(first).size();
    EXPECT_GT(documentBytes, qint64(64) << 20) << "past the bound the reader had before";

    const QString imported = dir.filePath(QStringLiteral("importe.gxorn"));
    const ToolRun import = runTool({QStringLiteral("import"), first, QStringLiteral("-o"), imported});
    ASSERT_EQ(import.status, 0);
    EXPECT_LE(qint64(import.peakKiB) * 1024, 3 * documentBytes)
        << "import peak " << import.peakKiB / 1024 << " MiB for a document of " << (documentBytes >> 20)
        << " MiB";

    const QString second = dir.filePath(QStringLiteral("second.json"));
    ASSERT_EQ(runTool({QStringLiteral("export"), imported}, second).status, 0);
    // Byte for byte: the same buildings, measures, results and order.
    EXPECT_TRUE(contentOf(first) == contentOf(second));
}

} // namespace
} // namespace gx::test
