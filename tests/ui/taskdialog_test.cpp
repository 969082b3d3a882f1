#include "ui/dialogs/taskdialog.h"
#include "ui/dialogs/taskdialogservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "support/personinput.h"
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

using namespace gx;
using gx::ui::TMorvTaskDialog;

namespace
{

const TMorvMsgDlgButtons AllButtons =
    buttonBit(mmbOK) | buttonBit(mmbYes) | buttonBit(mmbNo) | buttonBit(mmbCancel) | buttonBit(mmbRetry);

DialogRequest request(TMorvLangue language, TMorvMsgDlgButtons buttons = AllButtons)
{
    DialogRequest r;
    r.type = TMorvDlgType::Error;
    r.message = "Le fichier est introuvable.";
    r.content = "Vérifiez le dossier.";
    r.expanded = "/home/utilisateur/projet.gxorn";
    r.buttons = buttons;
    r.language = language;
    return r;
}

QStringList captions(const TMorvTaskDialog &dialog)
{
    QStringList out;
    for (const QPushButton *b : dialog.commandButtons())
        out << QString(b->text()).remove(QLatin1Char('&'));
    return out;
}

struct LanguageCase {
    TMorvLangue language;
    QStringList captions;
    QString collapsed;
    QString expanded;
    QString errorTitle;
};

// Gives both the test's name and the printed value. Anything but mlFR yields "English", so a third
// language needs its own branch, or two tests would share a name and GoogleTest would refuse them.
std::string languageName(const LanguageCase &c)
{
    return c.language == mlFR ? "French" : "English";
}

void PrintTo(const LanguageCase &c, std::ostream *os)
{
    *os << languageName(c);
}

class TaskDialogLanguageTest : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(TaskDialogLanguageTest, ButtonsInTheFixedOrderWithTheirCaptionsAndCodes)
{
    const LanguageCase &c = GetParam();
    // Result codes matched by index with commandButtons() and the captions: index 3 is Annuler or
    // Cancel and must answer 2. A new button needs an entry here, in both caption lists and in the
    // loop's limit.
    const int codes[] = {1, 6, 7, 2, 4};
    for (int i = 0; i < 5; ++i) {
        // A fresh dialog for each button, since the click that answers also closes it.
        TMorvTaskDialog dialog(request(c.language));
        EXPECT_EQ(captions(dialog), c.captions);
        EXPECT_EQ(dialog.windowTitle(), c.errorTitle);
        dialog.show();
        QTest::mouseClick(dialog.commandButtons().at(i), Qt::LeftButton);
        EXPECT_EQ(dialog.reply().result, codes[i]) << c.captions[i].toStdString();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_P(TaskDialogLanguageTest, ExpanderCaptionAndDetails)
{
    const LanguageCase &c = GetParam();
    TMorvTaskDialog dialog(request(c.language));
    // isVisible() is false for a child of a hidden window, so the dialog must be shown before the
    // label's state means anything.
    dialog.show();
    ASSERT_NE(dialog.expandButton(), nullptr);
    EXPECT_EQ(dialog.expandButton()->text(), c.collapsed);
    EXPECT_FALSE(dialog.expandedLabel()->isVisible());
    QTest::mouseClick(dialog.expandButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.expandButton()->text(), c.expanded);
    EXPECT_TRUE(dialog.expandedLabel()->isVisible());
    EXPECT_EQ(dialog.expandedLabel()->text(), "/home/utilisateur/projet.gxorn");
}

// The French caption is the same in both states, so there the label's visibility alone proves that
// the click opened the details.
INSTANTIATE_TEST_SUITE_P(
    Languages, TaskDialogLanguageTest,
    ::testing::Values(
        LanguageCase{mlFR, {"OK", "Oui", "Non", "Annuler", "Relancer"}, "Détails", "Détails", "Erreur"},
        LanguageCase{
            mlEN, {"OK", "Yes", "No", "Cancel", "Retry"}, "Click to see more", "Click to hide", "Error"}),
    [](const auto &info) { return languageName(info.param); });

TEST(TaskDialogTest, ClosingWithoutAButtonAnswersCancel)
{
    // Neither dialog in this test offers a Cancel button, yet both must answer 2, the code Cancel
    // has.
    TMorvTaskDialog byEscape(request(mlFR, buttonBit(mmbYes) | buttonBit(mmbNo)));
    byEscape.show();
    QTest::keyClick(&byEscape, Qt::Key_Escape);
    EXPECT_EQ(byEscape.reply().result, 2);
    EXPECT_FALSE(byEscape.isVisible());

    TMorvTaskDialog byCloseBox(request(mlFR, buttonBit(mmbOK)));
    byCloseBox.show();
    EXPECT_TRUE(byCloseBox.close());
    EXPECT_EQ(byCloseBox.reply().result, 2);
}

// A choice that is not a plain yes or no gets its own captions, and Enter the harmless answer.
TEST(TaskDialogTest, OwnCaptionsKeepTheOrderAndEnterPressesTheDefaultButton)
{
    DialogRequest r = request(mlFR, buttonBit(mmbYes) | buttonBit(mmbNo) | buttonBit(mmbCancel));
    r.captions[mmbYes] = QStringLiteral("Remplacer");
    r.captions[mmbNo] = QStringLiteral("Enregistrer sous…");
    r.defaultButton = mmbCancel;
    TMorvTaskDialog dialog(r);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QStringList captions;
    for (const QPushButton *button : dialog.commandButtons())
        captions << button->text().remove(QLatin1Char('&'));
    EXPECT_EQ(captions, (QStringList{"Remplacer", "Enregistrer sous…", "Annuler"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.reply().result, mrCancel);

    // Without a default, Enter still presses the first.
    r.defaultButton = -1;
    TMorvTaskDialog first(r);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(first.reply().result, mrYes);
}

// Alt and a button's first letter answer by it (Oui, Non, Annuler, Relancer); a question shows the
// question mark and the window is a dialog without minimise and maximise buttons.
TEST(TaskDialogTest, AltAndTheFirstLetterAnswerAQuestion)
{
    const struct {
        Qt::Key key;
        int result;
    } keys[] = {{Qt::Key_O, 6}, {Qt::Key_N, 7}, {Qt::Key_A, 2}, {Qt::Key_R, 4}};
    for (const auto &k : keys) {
        TMorvTaskDialog dialog(
            request(mlFR, buttonBit(mmbYes) | buttonBit(mmbNo) | buttonBit(mmbCancel) | buttonBit(mmbRetry)));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(gx::test::mnemonicClashes(&dialog), QStringList());
        QTest::keyClick(&dialog, k.key, Qt::AltModifier);
        // A mnemonic presses its button as a short animated click.
        QTest::qWait(200);
        EXPECT_EQ(dialog.reply().result, k.result) << char(k.key);
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
}

TEST(TaskDialogTest, VerificationStateIsReturned)
{
    DialogRequest r = request(mlFR, buttonBit(mmbOK));
    r.verification = "Ne plus afficher ce message";
    TMorvTaskDialog dialog(r);
    dialog.show();
    ASSERT_NE(dialog.verificationBox(), nullptr);
    EXPECT_EQ(dialog.verificationBox()->text(), r.verification);
    EXPECT_FALSE(dialog.reply().verificationChecked);
    // The box is ticked first because the command button closes the dialog.
    QTest::mouseClick(dialog.verificationBox(), Qt::LeftButton);
    QTest::mouseClick(dialog.commandButtons().first(), Qt::LeftButton);
    EXPECT_EQ(dialog.reply().result, 1);
    EXPECT_TRUE(dialog.reply().verificationChecked);

    TMorvTaskDialog without(request(mlFR, buttonBit(mmbOK)));
    EXPECT_EQ(without.verificationBox(), nullptr);
}

TEST(TaskDialogTest, TitlesByTypeUnlessGivenAndTextsShownAsWritten)
{
    DialogRequest r = request(mlFR, buttonBit(mmbOK));
    r.type = TMorvDlgType::Warning;
    EXPECT_EQ(TMorvTaskDialog(r).windowTitle(), "Avertissement");
    r.type = TMorvDlgType::Custom;
    EXPECT_EQ(TMorvTaskDialog(r).windowTitle(), "");
    r.title = "Message";
    // Read as rich text, the tags would vanish from view, hence the check for PlainText below.
    r.message = "<b>a < b</b>";
    TMorvTaskDialog dialog(r);
    EXPECT_EQ(dialog.windowTitle(), "Message");
    auto *instruction = dialog.findChild<QLabel *>("mainInstruction");
    ASSERT_NE(instruction, nullptr);
    EXPECT_EQ(instruction->textFormat(), Qt::PlainText);
    EXPECT_TRUE(instruction->font().bold());
    EXPECT_EQ(dialog.expandButton()->text(), "Détails");
}

TEST(TaskDialogServiceTest, ModalRunReturnsThePressedButton)
{
    // Presses "Non" once the modal loop shows the dialog.
    QTimer::singleShot(0, [] {
        // The test holds no pointer to the dialog the service shows, so it is looked up as the
        // active modal widget.
        auto *dialog = qobject_cast<TMorvTaskDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Yes and No keep the fixed order, so index 1 is No, whose code is 7.
        QTest::mouseClick(dialog->commandButtons().at(1), Qt::LeftButton);
    });
    ui::TaskDialogService service;
    EXPECT_EQ(service.show(request(mlFR, buttonBit(mmbYes) | buttonBit(mmbNo))).result, 7);
}

// The modal run over the active window paints the dialog on screen: what the screen holds of it is
// its texts and buttons, not the single colour of a window that was mapped and never drawn.
TEST(TaskDialogServiceTest, ModalDialogIsPaintedOnScreen)
{
    // Over an active window, as the program shows its messages.
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    QApplication::setActiveWindow(&owner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    int paints = 0;
    QImage onScreen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TMorvTaskDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &owner);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        struct PaintCount : QObject {
            int &count;
            PaintCount(int &c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } counter(paints);
        dialog->installEventFilter(&counter);
        dialog->update();
        for (int waited = 0; paints == 0 && waited < 2000; waited += 20)
            QTest::qWait(20);
        dialog->removeEventFilter(&counter);
        onScreen = dialog->screen()->grabWindow(dialog->winId()).toImage();
        ASSERT_TRUE(gx::test::clickAsPerson(dialog->commandButtons().first()));
    });
    ui::TaskDialogService service;
    EXPECT_EQ(service.show(request(mlFR, buttonBit(mmbYes) | buttonBit(mmbNo))).result, mrYes);
    EXPECT_GT(paints, 0);
    ASSERT_FALSE(onScreen.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < onScreen.height(); y += 2)
        for (int x = 0; x < onScreen.width(); x += 2)
            colours.insert(onScreen.pixel(x, y));
    EXPECT_GT(colours.size(), 2) << "the dialog shows a single colour";
}

} // namespace
