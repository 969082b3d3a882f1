#pragma once

#include "core/app/morvoptions.h"

#include <QStringList>

namespace gx
{

// Splits the program's arguments (without the program name) into switches and values, stored in
// options, and positional arguments, appended to params:
//   -name or /name          switch "name" on
//   -name:value, /name:v:w  switch "name" on and value "name" = "value" (the name ends at the first
//                           colon, so /a:b:c gives a = b:c)
//   anything else           positional
// On this platform an absolute path also begins with "/": an argument whose part before its first
// colon holds another "/" after the leading one (/home/utilisateur/projet.gxorn) is a path, not a
// switch, while /MDPATH:/tmp/diag and /Lang:EN stay switches.
void parseCommandLine(const QStringList &arguments, TMorvOptions &options, QStringList &params);

} // namespace gx
