// The window's services apart from the window: gathered messages, the unlock code, the debugger test.
#include "support/recordingdialogservice.h"
#include "ui/app/gatheringdialogservice.h"
#include "ui/app/qttranslations.h"
#include "ui/mainwindow/superuser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace gx;
using gx::test::RecordingDialogService;
using gx::ui::GatheringDialogService;

namespace
{

DialogRequest message(const QString &text, TMorvMsgDlgButtons buttons = buttonBit(mmbOK))
{
    DialogRequest r;
    r.type = TMorvDlgType::Error;
    r.message = text;
    r.buttons = buttons;
    return r;
}

TEST(GatheringDialogServiceTest, MessagesOfOneOperationShowOnceAtItsEnd)
{
    auto shown = std::make_shared<RecordingDialogService>();
    GatheringDialogService gathering(shown);
    {
        GatheringDialogService::Scope outer(&gathering);
        EXPECT_EQ(gathering.show(message("Mesure inconnue")).result, mrOK);
        {
            GatheringDialogService::Scope inner(&gathering);
            gathering.show(message("Mesure inconnue"));
            gathering.show(message("Fichier endommagé"));
        }
        EXPECT_TRUE(shown->requests.isEmpty()); // the inner end is not the operation's end
    }
    EXPECT_EQ(shown->messages(), (QStringList{"Mesure inconnue", "Fichier endommagé"}));

    // Outside an operation, and for a question, at once; a question first shows what was kept.
    gathering.show(message("Seul"));
    EXPECT_EQ(shown->messages().last(), "Seul");
    shown->answers = {mrOK, mrNo}; // the kept message is answered first
    {
        GatheringDialogService::Scope operation(&gathering);
        gathering.show(message("Avant"));
        EXPECT_EQ(gathering.show(message("Enregistrer?", buttonBit(mmbYes) | buttonBit(mmbNo))).result, mrNo);
        EXPECT_EQ(shown->messages().mid(2), (QStringList{"Seul", "Avant", "Enregistrer?"}));
    }
    EXPECT_EQ(shown->requests.size(), 5);
}

// A command that opens a dialog waits for the person inside it: what the person does there is
// answered there, not after the dialog is closed; the command's own messages still wait for its end.
TEST(GatheringDialogServiceTest, ADialogOpenedByTheCommandShowsItsMessagesAtOnce)
{
    auto shown = std::make_shared<RecordingDialogService>();
    GatheringDialogService gathering(shown);
    QStringList whileOpen;
    QStringList afterComputation;
    {
        GatheringDialogService::Scope command(&gathering);
        gathering.show(message("Avant"));
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            gathering.show(message("Information"));
            whileOpen = shown->messages();
            {
                // One computation begun in the dialog: its messages together, at its end, still there.
                GatheringDialogService::Scope computation(&gathering);
                gathering.show(message("Calcul 1"));
                gathering.show(message("Calcul 2"));
                EXPECT_EQ(shown->requests.size(), 2);
            }
            afterComputation = shown->messages();
            dialog.accept();
        });
        dialog.exec();
        gathering.show(message("Après"));
        EXPECT_EQ(shown->requests.size(), 4);
    }
    EXPECT_EQ(whileOpen, (QStringList{"Avant", "Information"}));
    EXPECT_EQ(afterComputation, (QStringList{"Avant", "Information", "Calcul 1", "Calcul 2"}));
    EXPECT_EQ(shown->messages().last(), "Après");
}

TEST(GatheringDialogServiceTest, ScopeOverAnotherServiceDoesNothing)
{
    RecordingDialogService plain;
    GatheringDialogService::Scope scope(&plain);
    plain.show(message("Direct"));
    EXPECT_EQ(plain.messages(), QStringList{"Direct"});
}

bool luhnValid(const QString &code)
{
    int sum = 0;
    for (int i = 0; i < code.size(); ++i) {
        int d = code.at(code.size() - 1 - i).digitValue();
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}

TEST(MachineUnlockCodeTest, NineDigitsWithCheckDigitStablePerComputer)
{
    const QString code = ui::MachineUnlockCode("poste-17");
    EXPECT_EQ(code.size(), 9);
    for (const QChar c : code)
        EXPECT_TRUE(c.isDigit());
    EXPECT_TRUE(luhnValid(code)) << code.toStdString();
    EXPECT_EQ(ui::MachineUnlockCode("POSTE-17"), code);
    EXPECT_NE(ui::MachineUnlockCode("poste-18"), code);
    EXPECT_TRUE(luhnValid(ui::MachineUnlockCode("")));
    EXPECT_TRUE(luhnValid(ui::MachineUnlockCode()));
}

TEST(DebuggerTest, TracerPidOfTheStatusText)
{
    EXPECT_FALSE(ui::StatusShowsTracer("Name:\tgx-orn\nTracerPid:\t0\nUid:\t1000\n"));
    EXPECT_TRUE(ui::StatusShowsTracer("Name:\tgx-orn\nTracerPid:\t4242\nUid:\t1000\n"));
    EXPECT_FALSE(ui::StatusShowsTracer("Name:\tgx-orn\n"));
}

} // namespace

namespace
{

TEST(QtTranslationsTest, FrenchLoadsQtsOwnTexts)
{
    EXPECT_FALSE(gx::ui::installQtTranslations(*QCoreApplication::instance(), mlEN));
    ASSERT_TRUE(gx::ui::installQtTranslations(*QCoreApplication::instance(), mlFR));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), "&Enregistrer");
    // The other tests run with Qt's own English texts.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
