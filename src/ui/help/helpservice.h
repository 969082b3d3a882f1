#pragma once

#include "core/app/helpservice.h"

#include <QString>

#include <memory>

namespace gx::ui
{

class THelpWindow;

// The help service of the window program: one help window over the guide compiled beside the
// executable, created at the first request and kept for the run (closing it only hides it). When
// the guide is missing the user is told so and the result is false.
class TQtHelpService : public IHelpService
{
public:
    // programFolder: where the compiled guide lies. cacheFolder: where the writable copy goes
    // (default: the user's cache folder).
    explicit TQtHelpService(QString programFolder, QString cacheFolder = QString());
    ~TQtHelpService() override;

    bool showTopic(int contextId) override;
    bool showPage(const QString &topicUrl) override;
    bool showContents() override;

    // The window, created on first use; null when the guide cannot be opened.
    THelpWindow *window();

private:
    QString m_programFolder;
    QString m_cacheFolder;
    std::unique_ptr<THelpWindow> m_window;
    bool m_failed = false;
};

// Told when the compiled guide is missing, damaged or refused by the checks of helpguard.h.
inline constexpr const char *HelpMissingMessage = "Le guide méthodologique est absent ou endommagé : "
                                                  "réinstallez le programme pour le consulter de nouveau.";

} // namespace gx::ui
