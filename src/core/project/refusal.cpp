/*
 * Turns an exception into the text shown to the person: a refusal's own message passes through,
 * while the detail of other failures is logged and replaced by one fixed message.
 */
#include "core/project/refusal.h"

#include "core/app/morvapplication.h"

#include <QDebug>

namespace gx
{

const char *const InternalErrorMessage =
    "Une erreur interne du programme a interrompu l’opération ; le projet n’a pas été modifié. Le détail "
    "est consigné dans le journal des événements.";

QString PersonMessageFor(const std::exception &failure)
{
    if (const auto *refusal = dynamic_cast<const TGxRefusal *>(&failure))
        return refusal->message();
    const QString detail = QStringLiteral("Erreur interne : %1").arg(QString::fromUtf8(failure.what()));
    qWarning().noquote() << detail;
    // Without an application object, the detail still goes to qWarning.
    if (TMorvApplication *app = MorvApp())
        app->LogEvent(TMorvEventSeverity::mesError, detail);
    return QString::fromUtf8(InternalErrorMessage);
}

} // namespace gx
