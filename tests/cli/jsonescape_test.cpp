// Every string the command-line tool writes as JSON escapes control characters: a file name or a
// message holding a terminal sequence must neither reach a terminal raw nor break a reader.

#include "cli/jsonwriter.h"
#include "clirunner.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace gx::test
{
namespace
{

// Whether the bytes hold a control character other than the line feeds between members.
bool holdsRawControl(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\n') || u == 0x7F)
            return true;
    }
    return false;
}

TEST(JsonEscape, EveryControlByteIsEscapedAndReadsBackAsItself)
{
    std::vector<char16_t> controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls.push_back(c);
    controls.push_back(0x7F);
    controls.push_back(0x9B); // the one-character form of a terminal sequence's start
    for (const char16_t c : controls) {
        SCOPED_TRACE(int(c));
        const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("[31mb");
        const QByteArray quoted = cli::JsonWriter::quote(text);
        EXPECT_FALSE(holdsRawControl(quoted)) << quoted.toHex().toStdString();
        EXPECT_FALSE(quoted.contains("\xc2\x9b")) << "the C1 form is escaped as well";
        cli::JsonWriter writer;
        writer.beginArray();
        writer.element(text);
        writer.endArray();
        const QJsonDocument read = QJsonDocument::fromJson(writer.finish());
        ASSERT_TRUE(read.isArray());
        EXPECT_EQ(read.array().at(0).toString(), text);
    }
}

TEST(JsonEscape, AFileNameWithATerminalSequenceReachesCheckJsonEscaped)
{
    CliFiles files;
    const QString json = files.write(QStringLiteral("in.json"), sampleProjectJson());
    const QString name = QStringLiteral("a\x1b]0;titre\x07\x7f\x01\x1f\tb.gxorn");
    const QString file = files.path(name);
    ASSERT_EQ(runCli({QStringLiteral("import"), json, QStringLiteral("-o"), file}).exitCode, 0);
    const CliResult run = runCli({QStringLiteral("check"), QStringLiteral("--json"), file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(holdsRawControl(run.out)) << run.out.toStdString();
    const QJsonDocument read = run.json();
    ASSERT_TRUE(read.isArray()) << run.out.toStdString();
    EXPECT_EQ(read.array().at(0).toObject().value(QStringLiteral("file")).toString(), file);
}

} // namespace
} // namespace gx::test
