// The file view's "Info" page shows the open project's fingerprint, the code its printed reports
// carry, as it is when the page is opened; without a project the line is not there.
#include "mainwindowfixture.h"

#include "support/personinput.h"

#include "core/project/projectfingerprint.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace gx::test
{
namespace
{

class FileViewFingerprint : public MainWindowFixture
{
protected:
    QLabel *line() const { return window->findChild<QLabel *>(QStringLiteral("lblEmpreinte")); }
    void openFileView()
    {
        ASSERT_TRUE(clickAsPerson(window->findChild<QToolButton *>(QStringLiteral("btnFichier"))));
        ASSERT_TRUE(window->findChild<QWidget *>(QStringLiteral("bvtsInfo"))->isVisible());
    }
};

TEST_F(FileViewFingerprint, InfoPageShowsTheFingerprintOfTheProjectAsItIsNow)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    createProject(1);
    openFileView();
    const QString first = ProjectFingerprint(document().project());
    ASSERT_NE(line(), nullptr);
    EXPECT_TRUE(line()->isVisible());
    EXPECT_EQ(line()->text(), QStringLiteral("Empreinte du projet : ") + first);
    EXPECT_EQ(line()->accessibleName(), QStringLiteral("Empreinte du projet"));

    // Back to the project, an input changes, and the page tells the new code.
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.get(), Qt::Key_Escape);
    ASSERT_TRUE(document().setNoDossier(QStringLiteral("ABCD-54321")));
    openFileView();
    const QString second = ProjectFingerprint(document().project());
    EXPECT_NE(second, first);
    EXPECT_EQ(line()->text(), QStringLiteral("Empreinte du projet : ") + second);
}

} // namespace
} // namespace gx::test
