#pragma once

#include "app/edition.h"
#include "format/userlocale.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace gx
{
namespace cli
{

// Wrong usage of the command line: the message says what is wrong; the caller adds the usage text.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The command line once understood. Options that apply to the whole run come before the command;
// the command's own options may come anywhere after it.
struct CliArguments {
    QString catalogue;  // reference database; empty: the default beside the executable
    QString localeName; // empty: the user's
    TGxAppTavProgrammeMode edition = TGxAppTavProgrammeMode::ORN;
    QString command;
    QStringList files; // the command's files, as given
    QString output;    // -o; empty: standard output where the command allows it
    QString kind;      // report: "saisie" or "synthese"
    bool analyse = false;
    bool json = false;
    bool help = false;

    QLocale locale() const { return localeName.isEmpty() ? UserLocale() : QLocale(localeName); }
    bool pdfOutput() const;
};

// Throws UsageError.
CliArguments parseArguments(const QStringList &arguments);

QString usageText();

} // namespace cli
} // namespace gx
