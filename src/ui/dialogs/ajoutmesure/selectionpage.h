#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <map>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QTimer;

namespace gx
{
class TGxTavCatalogue;
class TGxTavCategorieMesureInfo;
class TGxTavMesureInfo;
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// A toggle button whose caption wraps over several lines.
class TWrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TWrapButton(const QString &caption, QWidget *parent = nullptr);

private:
    QLabel *m_label;
};

// Second page of the wizard ("tsSelMesure"): the category tree walked one level at a time with one
// button per offered category or measure, two buttons a row. A level that offers a single button is
// skipped, going down and going up.
//
// The buttons are rebuilt from a one-shot timer, never inside the click of a button that the rebuild
// destroys.
class TMeasureSelectionPage : public QWidget
{
    Q_OBJECT

public:
    explicit TMeasureSelectionPage(QWidget *parent = nullptr);

    // Back to the top of the tree, with the offer refreshed for the first receiving building.
    void InitMeasureChoice(TGxTavProject &project, const TGxTavSite &site, int nbSite);
    // Clears the current category and button (a new call of the wizard).
    void Reset(TGxTavCatalogue *catalogue);
    void BuildMeasureButtons(bool Auto);
    QString GetCategoryPath() const;
    bool IsAtRootCategory() const;
    bool HasCurrentCategory() const { return FCurrCat != nullptr; }
    const TGxTavCategorieMesureInfo *CurrentCategory() const { return FCurrCat; }
    void SetCurrentCategory(const TGxTavCategorieMesureInfo *category) { FCurrCat = category; }
    // "Précédent" on this page: one level up, rebuilt on the next turn of the event loop.
    void ClimbOneLevel();
    // The buttons now shown, in order.
    QList<QPushButton *> Buttons() const;

signals:
    void headerChanged(const QString &text);
    void measureChosen(const gx::TGxTavMesureInfo *measure);
    void levelChanged();

private:
    struct Choice {
        const TGxTavCategorieMesureInfo *category = nullptr;
        const TGxTavMesureInfo *measure = nullptr;
    };
    void OnListclick(QPushButton *button);
    void scheduleRebuild(int direction);
    void timerFired();
    void clearButtons();
    const TGxTavCategorieMesureInfo *parentOf(const TGxTavCategorieMesureInfo *category) const;

    TGxTavCatalogue *FCatalogue = nullptr;
    const TGxTavCategorieMesureInfo *FCurrCat = nullptr;
    int FRootCatID = -1;
    QPointer<QPushButton> FCurrMes;
    std::map<QPushButton *, Choice> FOptDict;
    QWidget *m_base;
    QGridLayout *m_grid;
    // In page order. Not a button group: Qt keeps only the checked button of a group in the Tab
    // order, and Tab could not go through the choices.
    QList<QPushButton *> m_buttons;
    QTimer *Timer1;
    int m_timerTag = 0;
};

} // namespace gx::ui
