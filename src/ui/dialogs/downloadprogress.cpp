#include "ui/dialogs/downloadprogress.h"

#include <QProgressDialog>
#include <QUrl>

#include <algorithm>

namespace gx::ui
{

namespace
{
// The bar counts thousandths of the announced size: an installer of several gibibytes would not fit
// in an int of bytes.
constexpr int Steps = 1000;

int steps(qint64 received, qint64 expected)
{
    if (expected <= 0)
        return 0;
    return int(std::clamp<qint64>(received * Steps / expected, 0, Steps));
}
} // namespace

TDownloadProgressDialog::~TDownloadProgressDialog()
{
    end();
}

void TDownloadProgressDialog::begin(const QString &url, qint64)
{
    end();
    m_cancelled = false;
    m_dialog = new QProgressDialog(
        QStringLiteral("Téléchargement de la mise à jour « %1 »...").arg(QUrl(url).fileName()),
        QStringLiteral("Annuler"), 0, Steps);
    m_dialog->setObjectName(QStringLiteral("dlgTelechargement"));
    m_dialog->setWindowTitle(QStringLiteral("Mise à jour"));
    m_dialog->setAccessibleName(QStringLiteral("Téléchargement de la mise à jour"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, [this] { m_cancelled = true; });
    m_dialog->show();
}

bool TDownloadProgressDialog::update(qint64 received, qint64 expectedBytes)
{
    if (m_dialog) {
        m_dialog->setValue(steps(received, expectedBytes));
        // Escape and the close box cancel too, without the button's signal.
        m_cancelled = m_cancelled || m_dialog->wasCanceled();
    }
    return !m_cancelled;
}

void TDownloadProgressDialog::end()
{
    delete m_dialog;
}

} // namespace gx::ui
