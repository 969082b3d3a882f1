#include "app/morvapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace gx {

namespace {
TMorvApplication *g_application = nullptr;
}

TMorvApplication *MorvApp()
{
    return g_application;
}

TMorvApplication::TMorvApplication(const QStringList &arguments, std::shared_ptr<IDialogService> dialogs)
    : FMorvDlg(std::move(dialogs))
{
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir::currentPath();
    FFolder = QDir(appDir).absolutePath() + QLatin1Char('/');
    FTempFolder = QDir(QDir::tempPath()).absolutePath() + QLatin1Char('/');
    FLanguage = localeLanguage();
    FParams = arguments;
    g_application = this;
}

TMorvApplication::~TMorvApplication()
{
    if (g_application == this)
        g_application = nullptr;
}

TMorvLangue TMorvApplication::localeLanguage()
{
    return QLocale::system().language() == QLocale::English ? mlEN : mlFR;
}

void TMorvApplication::ShowMessage(const QString &msg)
{
    DialogRequest request;
    request.type = TMorvDlgType::Custom;
    request.title = QStringLiteral("Message");
    request.message = msg;
    FMorvDlg->show(request);
}

int TMorvApplication::ShowDialogError(const QString &msg, const QString &title, const QString &sousMsg,
                                      const QString &expandedStr)
{
    DialogRequest request{TMorvDlgType::Error, title, msg, sousMsg, expandedStr, QString(),
                          buttonBit(mmbOK), FLanguage};
    return FMorvDlg->show(request).result;
}

int TMorvApplication::ShowDialogInformation(const QString &msg, const QString &title, const QString &sousMsg,
                                            const QString &expandedStr)
{
    DialogRequest request{TMorvDlgType::Information, title, msg, sousMsg, expandedStr, QString(),
                          buttonBit(mmbOK), localeLanguage()};
    return FMorvDlg->show(request).result;
}

int TMorvApplication::ShowDialogQuestion(const QString &msg, TMorvMsgDlgButtons buttons, const QString &title,
                                         const QString &sousMsg, const QString &expandedStr)
{
    // The question dialog shows the information icon and title.
    DialogRequest request{TMorvDlgType::Information, title, msg, sousMsg, expandedStr, QString(), buttons,
                          localeLanguage()};
    return FMorvDlg->show(request).result;
}

int TMorvApplication::ShowDialogErrorWithVerification(const QString &msg, const QString &verificationMsg,
                                                      bool &verificationResult, const QString &title,
                                                      const QString &sousMsg, const QString &expandedStr)
{
    DialogRequest request{TMorvDlgType::Error, title, msg, sousMsg, expandedStr, verificationMsg,
                          buttonBit(mmbOK), FLanguage};
    const DialogReply reply = FMorvDlg->show(request);
    verificationResult = reply.verificationChecked;
    return reply.result;
}

} // namespace gx
