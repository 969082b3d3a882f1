#pragma once

#include "core/app/edition.h"

#include <QString>

namespace gx
{
namespace cli
{

// --help: the usage, the general options, every command, the exit statuses. With a command name,
// that command's own help (usage, what it does, its options, what it writes). Standard output.
QString helpText(const QString &command = QString());

// The usage line alone, for a usage error (the command's own when it is known), with the hint that
// leads to the full help. Standard error.
QString usageHint(const QString &command = QString());

// --version: "gx-orn-cli (Gx-Orn) 1.0.3.130" on the first line (the version is the last word, as
// scripts expect), then the tag the reference catalogue must carry.
QString versionText(TGxAppTavProgrammeMode edition);

} // namespace cli
} // namespace gx
