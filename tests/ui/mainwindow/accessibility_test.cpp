// The window as a screen reader meets it: every interactive element of every window state has a name,
// and a check-style command activated through the accessibility interface or Space does what a click
// does.
#include "mainwindowfixture.h"

#include "../accessibilitywalk.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/mainwindow/fileview.h"
#include "ui/pages/incentive/supportsummarymodel.h"

#include "core/project/project.h"
#include "core/project/site.h"

#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace gx;
using gx::test::MainWindowFixture;
using gx::test::unnamedElements;

namespace
{

class AccessibilityTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // What a screen reader cannot name, or cannot read of a shown text, in the state reached, with that
    // state's name.
    void walk(const QString &state, QWidget *root = nullptr)
    {
        QWidget *top = root ? root : window.get();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(top);
        EXPECT_GT(gx::test::interactiveCount(iface), 0) << state.toStdString();
        for (const QString &element : unnamedElements(top))
            unnamed << state + QStringLiteral(": ") + element;
        for (const QString &text : gx::test::unexposedTexts(top))
            unnamed << state + QStringLiteral(": ") + text;
    }
    // Runs `script` inside the next modal dialog, then closes what it leaves open.
    static void onNextModal(const std::function<void(QWidget *)> &script)
    {
        QTimer::singleShot(0, [script] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            script(modal);
            // Closed without the question some dialogs ask when the person closes them.
            if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
                dialog->QDialog::done(QDialog::Rejected);
        });
    }
    QToolButton *button(const char *name) const
    {
        auto *b = window->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QString page() const { return window->currentPage()->objectName(); }
    QStringList unnamed;
};

TEST_F(AccessibilityTest, EveryInteractiveElementOfEveryWindowStateHasAName)
{
    walk(QStringLiteral("page de départ"));
    app().SetProgrammeMode(TGxAppTavProgrammeMode::MEL);
    QTest::mouseClick(button("btnFichier"), Qt::LeftButton);
    auto *files = window->findChild<ui::FileView *>();
    ASSERT_NE(files, nullptr);
    files->showInfoPage();
    walk(QStringLiteral("Info"));
    files->showNewProjectPage();
    walk(QStringLiteral("Nouveau projet"));
    window->findChild<ui::TGxdxEditNumber *>("edNewNumberOfSites")->SetValue(2);
    action("actAllBuildingOver10000")->trigger();
    trigger("actNewProjCreate");
    ASSERT_NE(window->document(), nullptr);
    walk(QStringLiteral("étape 1"));
    defineBuildings(12000);
    seal();
    walk(QStringLiteral("étape 2"));

    // Every page of the wizard, as it is laid out in this project.
    int wizardPages = 0;
    onNextModal([&](QWidget *modal) {
        auto *pages = modal->findChild<QStackedWidget *>(QStringLiteral("pcWiz"));
        ASSERT_NE(pages, nullptr);
        wizardPages = pages->count();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            walk(QStringLiteral("assistant, page %1 (%2)").arg(i).arg(pages->widget(i)->objectName()), modal);
        }
    });
    trigger("actMesureAjout");
    EXPECT_GE(wizardPages, 4);

    trigger("actEtape3");
    walk(QStringLiteral("étape 3"));
    bool bonification = false;
    onNextModal([&](QWidget *modal) {
        bonification = true;
        walk(QStringLiteral("bonification"), modal);
    });
    // The first row's bonification button, by the keyboard: Space on its cell.
    auto *summary = window->findChild<QTableView *>(QStringLiteral("tvSommaireAppui"));
    ASSERT_NE(summary, nullptr);
    summary->setFocus();
    summary->setCurrentIndex(summary->model()->index(0, ui::SupportSummaryModel::ColBonification));
    QTest::keyClick(summary, Qt::Key_Space);
    EXPECT_TRUE(bonification);

    bool viewer = false;
    onNextModal([&](QWidget *modal) {
        viewer = true;
        walk(QStringLiteral("rapport"), modal);
    });
    trigger("ActRappSaisie");
    EXPECT_TRUE(viewer);

    EXPECT_EQ(unnamed, QStringList()) << unnamed.join(QLatin1Char('\n')).toStdString();
}

// A glyph button says what it does: the area field's error button has a name.
TEST_F(AccessibilityTest, GlyphButtonsAndShownTextsAreRead)
{
    createProject(1);
    auto *area = window->findChild<ui::TGxdxEditNumber *>(QStringLiteral("edSiteTotalArea"));
    ASSERT_NE(area, nullptr);
    const QList<QToolButton *> glyphs = area->findChildren<QToolButton *>();
    ASSERT_FALSE(glyphs.isEmpty());
    for (QToolButton *glyph : glyphs)
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(glyph)->text(QAccessible::Name).isEmpty());

    // A status panel is read as what it shows, not as a fixed caption.
    for (const char *name : {"sbProgramme", "sbVolet", "sbVersion"}) {
        auto *panel = window->statusBar()->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_FALSE(panel->text().isEmpty()) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), panel->text())
            << name;
    }
}

// "Étape 2" activated by a screen reader or by Space passes to step 2 as a click does, instead of only
// showing the button checked while step 1 stays on screen; the same for the nature choice, the
// declaration and the new-project choices.
TEST_F(AccessibilityTest, CheckStyleCommandsRunTheirCommandWhenActivatedAccessibly)
{
    QTest::mouseClick(button("btnFichier"), Qt::LeftButton);
    app().SetProgrammeMode(TGxAppTavProgrammeMode::MEL);
    window->findChild<ui::FileView *>()->showNewProjectPage();
    ASSERT_TRUE(gx::test::activateAccessibly(button("btnactAllBuildingOver10000")));
    EXPECT_TRUE(action("actAllBuildingOver10000")->isChecked());
    EXPECT_TRUE(enabled("actNewProjCreate"));
    trigger("actNewProjCreate");
    ASSERT_NE(window->document(), nullptr);
    ASSERT_EQ(page(), QStringLiteral("lcSites"));

    // The nature of the shown building, through its toggle.
    ASSERT_TRUE(gx::test::activateAccessibly(button("btnNatureExistant")));
    EXPECT_EQ(document().project().Sites()[0]->Nature, TGxTavNature::tavnBatimentExistant);
    defineBuildings(12000);

    dialogs().answers = {mrYes};
    ASSERT_TRUE(gx::test::activateAccessibly(button("btnactEtape2")));
    EXPECT_EQ(page(), QStringLiteral("lcTechnicalData"));
    EXPECT_TRUE(document().project().IsSealed());

    // Space on a focused step button.
    QToolButton *step3 = button("btnactEtape3");
    step3->setFocus();
    QTest::keyClick(step3, Qt::Key_Space);
    EXPECT_EQ(page(), QStringLiteral("lcIncentive"));

    auto *declaration = window->findChild<QCheckBox *>(QStringLiteral("chkConfirmedByUser"));
    ASSERT_NE(declaration, nullptr);
    ASSERT_TRUE(gx::test::activateAccessibly(declaration));
    EXPECT_TRUE(document().project().IsConfirmedByUser());
    declaration->setFocus();
    QTest::keyClick(declaration, Qt::Key_Space);
    EXPECT_FALSE(document().project().IsConfirmedByUser());

    ASSERT_TRUE(gx::test::activateAccessibly(button("btnactEtape1")));
    EXPECT_EQ(page(), QStringLiteral("lcSites"));
}

// A reader says which choice is made: the two-state buttons keep a two-state role (radio buttons
// where one excludes the others), and their checked state follows the choice.
TEST_F(AccessibilityTest, TwoStateButtonsKeepATwoStateRole)
{
    createProject(3, 1);
    const struct {
        const char *button;
        QAccessible::Role role;
    } cases[] = {
        {"btnactEtape1", QAccessible::RadioButton}, {"btnactEtape2", QAccessible::RadioButton},
        {"btnNatureNew", QAccessible::RadioButton}, {"btnSourceEnergyElectricity", QAccessible::RadioButton},
        {"btnInfo", QAccessible::RadioButton},      {"btnActRappSaisie", QAccessible::Button}};
    for (const auto &c : cases) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button(c.button));
        ASSERT_NE(iface, nullptr) << c.button;
        EXPECT_EQ(iface->role(), c.role) << c.button;
        EXPECT_EQ(iface->state().checkable, c.role != QAccessible::Button) << c.button;
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(button("btnactEtape1"))->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(button("btnactEtape2"))->state().checked);
    ASSERT_TRUE(gx::test::activateAccessibly(button("btnNatureNew")));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(button("btnNatureNew"))->state().checked);
}

// A reader's action on a button that opens a modal dialog comes back at once: the command runs from
// the event loop afterwards, and the dialog then opens.
TEST_F(AccessibilityTest, AnActionThatOpensAModalDialogReturnsAtOnce)
{
    createProject(1);
    defineBuildings(1500);
    seal();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button("btnActRappSaisie"));
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    // The dialog is closed as soon as it shows; whether the action had returned by then is noted.
    bool inAction = true;
    bool openedInsideTheAction = false;
    QString opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = dialog->windowTitle();
            openedInsideTheAction = inAction;
            dialog->reject();
        }
    });
    closer.start(20);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    inAction = false;
    QTest::qWait(300);
    EXPECT_FALSE(openedInsideTheAction) << "the action waited for the dialog";
    EXPECT_EQ(opened, QStringLiteral("Rapport de saisie"));
}

} // namespace
