// The batch check read over hundreds of files: every message names its file, and no file name can
// shift the fields of the plain-text output or forge a line of it.

#include "clirunner.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace gx::test
{
namespace
{

// One run of check on one file. kind picks how the test prepares that file; lines also settles the
// expected exit status, 0 when it is 1 and 1 when it is 0.
struct CheckCase {
    const char *name;
    QString file;        // name in the scratch folder
    const char *kind;    // "project", "foreign", "missing" or "unreadable"
    int lines;           // result lines after the header
    const char *message; // what standard error says after "<file> : "; empty for nothing
    const char *shownAs; // the file field of the result line, escaped
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const CheckCase &c, std::ostream *out)
{
    *out << c.name;
}

// The forging name holds real tabs and line breaks. Printed raw, it would split into three lines,
// the middle one with the eight fields of a genuine result: faux.gxorn, 1, 1, 1, 9999999, oui,
// oui, 0. shownAs spells the same characters as two-character escapes.
const CheckCase CheckCases[] = {
    {"plain_name", QStringLiteral("a.gxorn"), "project", 1, "", "a.gxorn"},
    {"name_forging_a_result_line",
     QStringLiteral("x\tfaux\nfaux.gxorn\t1\t1\t1\t9999999\toui\toui\t0\n.gxorn"), "project", 1, "",
     "x\\tfaux\\nfaux.gxorn\\t1\\t1\\t1\\t9999999\\toui\\toui\\t0\\n.gxorn"},
    {"missing_file", QStringLiteral("absent.gxorn"), "missing", 0, "Fichier introuvable", ""},
    {"foreign_file", QStringLiteral("texte.gxorn"), "foreign", 0, "Ceci n’est pas un fichier Gx-Orn", ""},
    {"file_without_read_permission", QStringLiteral("secret.gxorn"), "unreadable", 0,
     "Impossible d'ouvrir le fichier : permission refusée", ""},
    {"missing_file_with_a_line_break", QStringLiteral("ab\nsent.gxorn"), "missing", 0, "Fichier introuvable",
     ""},
};

class CliCheckFiles : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CliCheckFiles, MessagesNameTheFileAndLinesStayWhole)
{
    const CheckCase &c = GetParam();
    const QString kind = QString::fromLatin1(c.kind);
    if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
        GTEST_SKIP() << "the administrator reads every file: no permission to refuse";
    CliFiles files;
    const QString file = files.path(c.file);
    // The unreadable file starts as a valid project, so that the removed read permission is the
    // one thing left to refuse it.
    if (kind == QLatin1String("project") || kind == QLatin1String("unreadable")) {
        const QString json = files.write(QStringLiteral("in.json"), sampleProjectJson());
        ASSERT_EQ(runCli({QStringLiteral("import"), json, QStringLiteral("-o"), file}).exitCode, 0);
        if (kind == QLatin1String("unreadable"))
            QFile::setPermissions(file, QFile::WriteOwner);
    } else if (kind == QLatin1String("foreign")) {
        files.write(c.file, "Ceci est un simple texte.\n");
    }

    const CliResult run = runCli({QStringLiteral("check"), file});
    EXPECT_EQ(run.exitCode, c.lines == 1 ? 0 : 1) << run.err.toStdString();
    // Dropping empty parts removes the one after the final line break, which would otherwise count
    // as a line.
    QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.takeFirst().startsWith(QStringLiteral("fichier\tprogramme\t")))
        << "a header names the columns";
    ASSERT_EQ(lines.size(), c.lines) << run.out.toStdString();
    if (c.lines == 1) {
        // Eight fields mean exactly seven tabs, so a raw tab from the file name would show up here
        // as an extra field.
        const QStringList fields = lines[0].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 8) << lines[0].toStdString();
        // The path begins with the scratch folder, so just its end is compared.
        EXPECT_TRUE(fields[0].endsWith(QString::fromUtf8(c.shownAs))) << fields[0].toStdString();
    }
    if (*c.message) {
        // Line breaks are the one character escaped here, since no case with a message has a tab
        // in its name.
        const QString escapedPath = QString(file).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        EXPECT_EQ(run.err, QStringLiteral("gx-orn-cli : ") + escapedPath + QStringLiteral(" : ") +
                               QString::fromUtf8(c.message) + QLatin1Char('\n'))
            << "one whole line that names the file";
    } else {
        EXPECT_EQ(run.err, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, CliCheckFiles, ::testing::ValuesIn(CheckCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace gx::test
