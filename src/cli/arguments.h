#pragma once

#include "core/app/edition.h"
#include "core/format/userlocale.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace gx
{
namespace cli
{

// Wrong usage of the command line: the message says what is wrong; the caller adds the usage line of
// the command, when one was recognised.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message, const QString &command = QString())
        : std::runtime_error(message.toStdString()), m_command(command)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    const QString &command() const { return m_command; }

private:
    QString m_command;
};

// The command line once understood. Options that apply to the whole run come before the command;
// the command's own options may come anywhere after it.
struct CliArguments {
    QString catalogue;  // reference database; empty: the default beside the executable
    QString localeName; // empty: the user's
    TGxAppTavProgrammeMode edition = TGxAppTavProgrammeMode::ORN;
    QString command;
    QStringList files; // the command's files, as given
    QString output;    // -o; empty or "-": standard output where the command allows it
    QString kind;      // report: "saisie" or "synthese"
    bool analyse = false;
    bool json = false;
    QString sheet;        // inventory: the workbook's sheet
    bool dryRun = false;  // inventory: check only, write nothing
    QString refused;      // inventory: where the refused rows go, with their reason (.csv or .xlsx)
    QString fingerprint;  // verify: --empreinte, the code typed from a printed report; null if none
    bool force = false;   // import, inventory, versions: write a project a window has open
    int restore = 0;      // versions: the version to write out (1 the newest); 0 lists them
    bool help = false;    // -h, --help: the help of the command given, or the general help
    bool version = false; // --version

    // The command whose help is asked for, empty for the general help: with -h or --help, the
    // command given; with "help COMMAND", that command.
    QString helpTopic() const;
    bool wantsHelp() const { return help || command == QLatin1String("help"); }

    QLocale locale() const { return localeName.isEmpty() ? UserLocale() : QLocale(localeName); }
    bool pdfOutput() const;
    // True when the output goes to standard output: no -o, or "-o -" as every command-line tool
    // spells standard output.
    bool toStandardOutput() const { return output.isEmpty() || output == QLatin1String("-"); }
};

// Throws UsageError. -h, --help and --version end the parsing where they stand, as GNU programs do:
// what follows them is not checked.
CliArguments parseArguments(const QStringList &arguments);

} // namespace cli
} // namespace gx
