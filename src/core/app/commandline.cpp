/*
 * Sorts program arguments into switches with an optional value, set in options, and positional
 * arguments, appended to params in their order.
 */
#include "core/app/commandline.h"

#include <QRegularExpression>

namespace gx
{

namespace
{

// Lazy repetition makes the name of the second pattern end at the first colon.
const QRegularExpression::PatternOptions PatternOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption;

// Looks for a second slash before the first colon: in /home/a.gxorn it is at index 5, so this is a
// path; in /MDPATH:/tmp the head is /MDPATH, indexOf gives -1 and the argument stays a switch.
bool isAbsolutePath(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('/')))
        return false;
    const int colon = argument.indexOf(QLatin1Char(':'));
    const QString head = colon < 0 ? argument : argument.left(colon);
    return head.indexOf(QLatin1Char('/'), 1) > 0;
}

} // namespace

void parseCommandLine(const QStringList &arguments, TMorvOptions &options, QStringList &params)
{
    static const QRegularExpression switchOnly(QStringLiteral("^[-/](.*)$"), PatternOptions);
    static const QRegularExpression switchWithValue(QStringLiteral("^[-/](.*):(.*)$"), PatternOptions);

    for (const QString &argument : arguments) {
        const QRegularExpressionMatch a = switchOnly.match(argument);
        if (!a.hasMatch() || isAbsolutePath(argument)) {
            params << argument;
            continue;
        }
        // Tried second, as every argument it matches also matches switchOnly.
        const QRegularExpressionMatch b = switchWithValue.match(argument);
        if (b.hasMatch()) {
            options.SetSwitchState(b.captured(1), true);
            options.SetParamValue(b.captured(1), b.captured(2));
        } else {
            options.SetSwitchState(a.captured(1), true);
        }
    }
}

} // namespace gx
