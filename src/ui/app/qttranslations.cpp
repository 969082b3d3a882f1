#include "ui/app/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gx::ui
{

bool installQtTranslations(QCoreApplication &application, TMorvLangue language)
{
    if (language != mlFR)
        return false;
    // Owned by the application: the texts are read for as long as it runs.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::French, QLocale::Canada), QStringLiteral("qt"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace gx::ui
