/*
 * Runs the real wizard dialog from test scripts. afficher and modifier queue a script, then open
 * the dialog, whose event loop runs it; the script uses choose, type and finish to act on the
 * widgets. Pages may change on a timer, so settle waits for it before buttons are looked up. The
 * document and the dialog are shared by all the calls within one test.
 */
#include "wizardfixture.h"

#include "core/project/project.h"
#include "core/project/site.h"
#include "support/testcatalogue.h"
#include "support/testdatabase.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/dialogs/ajoutmesure/selectionpage.h"

#include <QLabel>
#include <QTimer>

namespace gx::test
{

namespace
{

// The application object with a help window that only records the topics asked for.
class HelpRecordingApp : public TGxAppTav
{
public:
    using TGxAppTav::ShowHelp;
    using TGxAppTav::TGxAppTav;
    bool ShowHelp(int topicId) override
    {
        topics << topicId;
        return true;
    }
    QList<int> topics;
};

} // namespace

TGxTavCatalogue &wizardCatalogue()
{
    return loadedTestCatalogue(
        {QStringLiteral("project/catalogue.sql"), QStringLiteral("ajoutmesure/wizard.sql")});
}

// The environment variable is set in the initialiser list, so it is in place before the
// application object is created.
WizardFixture::WizardFixture()
    : referenceDb(DeploymentSettings::EnvReferenceDbPath, bundledReferenceDatabase().toUtf8())
{
    app = std::make_unique<HelpRecordingApp>(QStringList{}, dialogs);
    context.reset(new TGxTavProjectContext{wizardCatalogue(), *dialogs, QStringLiteral("Gx-Orn"),
                                           QStringLiteral("1.0"), QByteArray("mot-de-passe"), EditionInfo{},
                                           QLocale(QLocale::French, QLocale::Canada)});
    document = std::make_unique<ProjectDocument>(std::make_unique<TGxTavProject>(*context));
    wizard = std::make_unique<ui::TfrmAjoutMesure>();
}

WizardFixture::~WizardFixture()
{
    // The wizard goes first, as it has worked on the document.
    wizard.reset();
    document.reset();
}

// The programme belongs to the whole project: a later call with another one changes it for the
// buildings already added too.
TGxTavSite &WizardFixture::addSite(TGxProgramme programme, double area, int vocationId, TGxTavNature nature,
                                   TGxTavSource source)
{
    TGxTavProject &project = document->project();
    project.SetGxProg(programme);
    TGxTavSite &site = project.AddSite();
    site.Name = QStringLiteral("Bâtiment %1").arg(site.No);
    site.Nature = nature;
    site.Source = source;
    site.Area = area;
    site.SetVocationID(vocationId);
    return site;
}

namespace
{

// The script runs inside the dialog's own event loop; whatever it leaves open is closed after it.
void runInside(ui::TfrmAjoutMesure &wizard, const std::function<void()> &script)
{
    // Queued before the dialog opens and run once its event loop starts. The qualified call to
    // done() bypasses any override in the wizard, so a script that stops early cannot leave the
    // loop running and block the test.
    QTimer::singleShot(0, &wizard, [&wizard, script] {
        script();
        if (wizard.isVisible())
            wizard.QDialog::done(QDialog::Rejected);
    });
}

} // namespace

TGxTavMesureImplantee *WizardFixture::afficher(const std::function<void()> &script, bool *multiple)
{
    runInside(*wizard, script);
    bool m = false;
    TGxTavMesureImplantee *added = wizard->Afficher(*document, m);
    if (multiple)
        *multiple = m;
    return added;
}

bool WizardFixture::modifier(TGxTavSite &site, TGxTavMesureImplantee &measure,
                             const std::function<void()> &script)
{
    runInside(*wizard, script);
    return wizard->Modifier(*document, site, measure);
}

void WizardFixture::settle() const
{
    // The first wait lets pending events start the timer. The loop then allows about one second
    // (500 waits of 2 ms) and gives up without a failure; with no such timer it ends at once.
    auto *timer = wizard->findChild<QTimer *>(QStringLiteral("Timer1"));
    QTest::qWait(2);
    for (int i = 0; timer && timer->isActive() && i < 500; ++i)
        QTest::qWait(2);
}

QStringList WizardFixture::buttonCaptions() const
{
    QStringList out;
    for (QPushButton *b : wizard->findChild<ui::TMeasureSelectionPage *>()->Buttons())
        out << b->accessibleName();
    return out;
}

bool WizardFixture::choose(const QString &caption)
{
    settle();
    for (QPushButton *b : wizard->findChild<ui::TMeasureSelectionPage *>()->Buttons()) {
        if (b->accessibleName() == caption) {
            b->click();
            // Returns straight after the click, without going on through buttons the new page may
            // have replaced.
            settle();
            return true;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString() << " among "
                  << buttonCaptions().join(", ").toStdString();
    return false;
}

void WizardFixture::type(const char *field, const QString &text)
{
    auto *edit = find<ui::TGxdxEditNumber>(field);
    edit->setFocus();
    // The selected text is replaced by the first key, so the old value does not mix with the new
    // one.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

bool WizardFixture::enabled(const char *button) const
{
    auto *b = wizard->findChild<QPushButton *>(QString::fromLatin1(button));
    // A button that does not exist counts as disabled.
    return b && b->isEnabled();
}

void WizardFixture::finish()
{
    find<QPushButton>("btnTerminer")->click();
}

QList<int> WizardFixture::helpTopics() const
{
    // The cast holds because the constructor creates this type; a test that replaces app with
    // another type must not call this.
    return static_cast<HelpRecordingApp *>(app.get())->topics;
}

QString WizardFixture::header() const
{
    return wizard->findChild<QLabel *>(QStringLiteral("lblHeader"))->text();
}

} // namespace gx::test
