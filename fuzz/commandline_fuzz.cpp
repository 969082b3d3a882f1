// The command line and the configuration text. One input is read three ways: its lines as the
// program's arguments (switches, values, paths), as the command-line tool's arguments (a usage
// error, with its message, or a command), and as the configuration file beside the program
// (sections, names, values), then read back as the programs read them.

#include "cli/arguments.h"
#include "core/app/commandline.h"
#include "core/app/deploymentsettings.h"
#include "core/app/morvconfig.h"
#include "core/app/morvoptions.h"
#include "fuzzsupport.h"

#include <QStringList>

using namespace gx;

namespace
{

// The names the program asks for, plus one taken from the input.
QStringList askedNames(const QStringList &lines)
{
    QStringList names{QStringLiteral("FORCE_UPDATE"), QStringLiteral("MDPATH"),
                      QStringLiteral("CHECK_IS_LATEST_VERSION"), QStringLiteral("LATEST_VERSION_INFO_URL"),
                      QStringLiteral("TAVDATA_PATH")};
    if (!lines.isEmpty())
        names << lines.first();
    return names;
}

void readBack(const TMorvOptions &options, const QStringList &names)
{
    for (const QString &name : names) {
        options.GetParamValue(name, QStringLiteral("défaut"));
        options.GetSwitchState(name, true);
    }
    // Every stored entry reads back by its own name.
    for (const QString &line : options.List()) {
        const int equal = line.indexOf(QLatin1Char('='));
        if (equal > 0)
            options.GetParamValue(line.left(equal));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QStringList lines = QString::fromUtf8(input).split(QLatin1Char('\n'));
    const QStringList names = askedNames(lines);

    TMorvOptions arguments;
    QStringList params;
    parseCommandLine(lines, arguments, params);
    // A positional argument is one of the arguments, unchanged.
    for (const QString &param : params)
        if (!lines.contains(param))
            __builtin_trap();
    readBack(arguments, names);

    try {
        const cli::CliArguments tool = cli::parseArguments(lines);
        tool.locale();
        tool.pdfOutput();
    } catch (const cli::UsageError &e) {
        if (e.message().isEmpty())
            __builtin_trap();
    }

    // The configuration file as the program finds it beside itself.
    const QString folder = fuzz::scratchFolder();
    fuzz::writeFile(folder + QLatin1Char('/') + QLatin1String(ConfigFileName), data, size);
    const auto config = loadConfigOptions(folder, QStringLiteral(":/absent"));
    if (!config)
        __builtin_trap();
    readBack(*config, names);
    resolveDeploymentSettings(folder + QLatin1Char('/'), config.get());
    return 0;
}
