// The console's dialogs are what a person reads on standard error: one whole line per text, whatever
// characters a file brought into it.
#include "core/app/consoledialogservice.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace gx;

namespace
{

struct ConsoleCase {
    const char *name;
    QString message;
    // The exact bytes expected, including the line feed that ends the text.
    QByteArray line;
};

void PrintTo(const ConsoleCase &c, std::ostream *out)
{
    *out << c.name;
}

class ConsoleLine : public ::testing::TestWithParam<ConsoleCase>
{
};

TEST_P(ConsoleLine, OneWholeLinePerText)
{
    // A real stream, since the service writes to a FILE. The temporary file disappears when it is
    // closed.
    FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    DialogRequest request;
    request.message = GetParam().message;
    ConsoleDialogService(out).show(request);
    // Needed between writing and reading on the same stream: it returns to the start and flushes
    // what was written.
    std::rewind(out);
    char buffer[512] = {};
    const size_t read = std::fread(buffer, 1, sizeof buffer, out);
    std::fclose(out);
    // Built with the count that was read, so a raw zero byte in the output would show instead of
    // cutting the comparison short.
    EXPECT_EQ(QByteArray(buffer, qsizetype(read)), GetParam().line);
}

// Each line break becomes one space, so two in a row give two spaces. Other control characters and
// the U+2028 separator come out as visible escapes.
const ConsoleCase ConsoleCases[] = {
    {"line_breaks_become_spaces", QStringLiteral("Première\n\nseconde"), "Première  seconde\n"},
    {"nul_in_a_file_tag_does_not_cut_the_message",
     QStringLiteral("soit la version Gx-Orn") + QChar(0) + QStringLiteral("x 1.0, il ne peut donc"),
     "soit la version Gx-Orn\\x00x 1.0, il ne peut donc\n"},
    {"terminal_escape_is_shown_not_run", QStringLiteral("nom\x1b[2Jvide"), "nom\\x1b[2Jvide\n"},
    {"tab_and_separators_escaped", QStringLiteral("a\tb") + QChar(0x2028) + QStringLiteral("c"),
     "a\\tb\\u2028c\n"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ConsoleLine, ::testing::ValuesIn(ConsoleCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
