#include "ui/dialogs/ajoutmesure/selectionpage.h"

#include "core/app/gxapptav.h"
#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "core/project/refusal.h"
#include "core/project/site.h"
#include "ui/controls/checkstyleaccessible.h"
#include "ui/controls/enterclicks.h"
#include "ui/dialogs/ajoutmesure/wizardsupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{
constexpr int ButtonWidth = 300;
constexpr int ButtonHeight = 150;
} // namespace

TWrapButton::TWrapButton(const QString &caption, QWidget *parent) : QPushButton(parent)
{
    // The label draws the name as it is (a label takes no accelerator); the button itself carries
    // the name for accessibility.
    setAccessibleName(caption);
    m_label = new QLabel(caption, this);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    // The label lets mouse events through, so that the button handles presses and hovering over
    // its whole face.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(m_label);
    QFont f = m_label->font();
    f.setPointSizeF(f.pointSizeF() * 1.1);
    m_label->setFont(f);
}

TMeasureSelectionPage::TMeasureSelectionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsSelMesure"));
    SetHelpContext(this, CurrentHelpContexts().selectionPage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_base = new QWidget(this);
    m_base->setObjectName(QStringLiteral("GroupeBASE"));
    layout->addWidget(m_base);
    m_grid = new QGridLayout(m_base);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(8);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &TMeasureSelectionPage::timerFired);
}

void TMeasureSelectionPage::Reset(TGxTavCatalogue *catalogue)
{
    Timer1->stop();
    m_timerTag = 0;
    FCatalogue = catalogue;
    FCurrCat = nullptr;
    FCurrMes = nullptr;
}

// Forgets the root level as well as the current one, so that the next builds find it again for
// this offer. Drawing is left to a later BuildMeasureButtons call.
void TMeasureSelectionPage::InitMeasureChoice(TGxTavProject &project, const TGxTavSite &site, int nbSite)
{
    FCatalogue = &project.Catalogue();
    FCurrCat = nullptr;
    FRootCatID = -1;
    try {
        FCatalogue->ReInitChoixAjoutMesure(project, site, nbSite);
    } catch (const std::exception &e) {
        // A catalogue measure that cannot be judged: the offer stays as far as it was refreshed.
        if (TavApp())
            TavApp()->ShowDialogError(PersonMessageFor(e));
    }
}

const TGxTavCategorieMesureInfo *
TMeasureSelectionPage::parentOf(const TGxTavCategorieMesureInfo *category) const
{
    // A ParentCatID of zero or less marks a category at the top. Null then stands for the top
    // level itself, as in FCurrCat.
    if (!category || category->ParentCatID <= 0 || !FCatalogue)
        return nullptr;
    return FCatalogue->CategorieMesure().Find(category->ParentCatID);
}

QString TMeasureSelectionPage::GetCategoryPath() const
{
    if (!FCurrCat || !FCatalogue)
        return QStringLiteral("Choisir une catégorie de mesure");
    QStringList names;
    // Prepending reverses the order of Lineage: names that come as "B", then "A" read "A >> B" in
    // the header.
    for (const TGxTavCategorieMesureInfo *c : FCatalogue->CategorieMesure().Lineage(*FCurrCat))
        names.prepend(c->Nom);
    const QString path = QStringLiteral("Catégorie : ") + names.join(QStringLiteral(" >> "));
    return IsDebuggerAttached() ? QString::number(FCurrCat->ID) + QLatin1Char(' ') + path : path;
}

bool TMeasureSelectionPage::IsAtRootCategory() const
{
    return !FCurrCat || FCurrCat->ID == FRootCatID;
}

void TMeasureSelectionPage::clearButtons()
{
    m_buttons.clear();
    for (auto &entry : FOptDict) {
        entry.first->hide();
        entry.first->deleteLater();
    }
    FOptDict.clear();
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
}

QList<QPushButton *> TMeasureSelectionPage::Buttons() const
{
    return m_buttons;
}

void TMeasureSelectionPage::BuildMeasureButtons(bool Auto)
{
    if (!FCatalogue)
        return;
    clearButtons();
    emit headerChanged(GetCategoryPath());
    const int parentId = FCurrCat ? FCurrCat->ID : 0;

    std::vector<std::pair<QString, Choice>> offered;
    for (const TGxTavCategorieMesureInfo *c : FCatalogue->CategorieMesure().GetEnumerator()) {
        const int catParent = c->ParentCatID > 0 ? c->ParentCatID : 0;
        if (catParent == parentId && c->CurrentlyActive)
            offered.push_back({c->Nom, Choice{c, nullptr}});
    }
    if (parentId > 0) {
        for (const TGxTavMesureInfo *m : FCurrCat->Mesures().GetEnumerator())
            if (m->CurrentlyActive)
                offered.push_back({m->Nom, Choice{nullptr, m}});
    }

    const int helpTopic = CurrentHelpContexts().measureButton;
    const bool tall = offered.size() <= 4;
    int index = 0;
    for (const auto &entry : offered) {
        auto *button = new TWrapButton(entry.first, m_base);
        button->setObjectName(QStringLiteral("btnChoix%1").arg(index));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setMinimumWidth(ButtonWidth);
        if (helpTopic)
            SetHelpContext(button, helpTopic);
        if (tall)
            button->setFixedHeight(ButtonHeight);
        else
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Enter chooses, as Space and a click do.
        clickOnEnter(button);
        markExclusiveChoice(button);
        m_buttons << button;
        FOptDict[button] = entry.second;
        connect(button, &QPushButton::clicked, this, [this, button] { OnListclick(button); });
        m_grid->addWidget(button, index / 2, index % 2);
        button->show();
        ++index;
    }
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    const int rows = (index + 1) / 2;
    if (tall) {
        m_grid->setRowStretch(rows, 1);
    } else {
        for (int r = 0; r < rows; ++r)
            m_grid->setRowStretch(r, 1);
    }
    FCurrMes = nullptr;

    if (FRootCatID == -1 && index >= 2)
        FRootCatID = parentId;

    if (index == 1) {
        QPushButton *only = FOptDict.begin()->first;
        if (Auto) {
            only->click();
            return;
        }
        if (FCurrCat) {
            FCurrCat = parentOf(FCurrCat);
            BuildMeasureButtons(false);
            return;
        }
    }
    // The keyboard goes on from the new level's first choice when it went down or was on a choice
    // just removed; climbing by "Précédent" leaves it there.
    QWidget *focus = QApplication::focusWidget();
    if (!m_buttons.isEmpty() && isVisible() &&
        (Auto || !focus || !window()->isAncestorOf(focus) || m_base->isAncestorOf(focus)))
        m_buttons.constFirst()->setFocus(Qt::OtherFocusReason);
    emit levelChanged();
}

void TMeasureSelectionPage::OnListclick(QPushButton *button)
{
    const auto found = FOptDict.find(button);
    if (found == FOptDict.end())
        return;
    FCurrMes = button;
    for (QPushButton *other : m_buttons)
        other->setChecked(other == button);
    const Choice choice = found->second;
    if (choice.measure) {
        emit measureChosen(choice.measure);
        return;
    }
    FCurrCat = choice.category;
    scheduleRebuild(+1);
}

void TMeasureSelectionPage::ClimbOneLevel()
{
    if (!FCurrCat)
        return;
    FCurrCat = parentOf(FCurrCat);
    scheduleRebuild(-1);
}

void TMeasureSelectionPage::scheduleRebuild(int direction)
{
    // A second request before the timer fires restarts it and replaces the direction, so a single
    // rebuild follows.
    m_timerTag = direction;
    Timer1->start();
}

void TMeasureSelectionPage::timerFired()
{
    Timer1->stop();
    const int tag = m_timerTag;
    m_timerTag = 0;
    Q_ASSERT(tag != 0);
    if (tag == 0)
        return;
    BuildMeasureButtons(tag > 0);
}

} // namespace gx::ui
