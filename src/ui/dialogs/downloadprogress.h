#pragma once

#include "net/networkupdateservice.h"

#include <QPointer>

class QProgressDialog;

namespace gx::ui
{

// The update's download as a person sees it: a progress dialog "dlgTelechargement" with
// "Annuler", shown at once (the person asked for the update), modal to the application.
class TDownloadProgressDialog : public net::IDownloadProgress
{
public:
    ~TDownloadProgressDialog() override;

    void begin(const QString &url, qint64 expectedBytes) override;
    bool update(qint64 received, qint64 expectedBytes) override;
    void end() override;

private:
    QPointer<QProgressDialog> m_dialog;
    bool m_cancelled = false;
};

} // namespace gx::ui
