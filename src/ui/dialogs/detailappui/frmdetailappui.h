#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTreeView;

namespace gx
{
class ProjectDocument;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

class BonificationSectionModel;

// The bonification grid of one building of the custom part: the user ticks the items that the
// building commits to, the dialog adds their rates (section 2 capped) and, however it is closed,
// stores the ticks and the bonification through the document as one step. Created once and reused;
// each call refills it from the catalogue and the building.
class TfrmDetailAppui : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetailAppui(QWidget *parent = nullptr);

    // False at once, showing nothing, outside program 3; otherwise true once the dialog closed and the
    // building received its ticks and bonification.
    bool Edit(gx::ProjectDocument &document, gx::TGxTavSite &site);

    // Totals by section (index 0: section 1), section 2 capped.
    double totalAppui(int section) const { return FTotalAppui.at(section - 1); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Fill(const gx::TGxTavSite &site);
    void ComputeTotals();
    void Store(gx::ProjectDocument &document, gx::TGxTavSite &site) const;
    // F1 and F3 on a section grid; false when the key is not the grid's business.
    bool gridKey(QTreeView *grid, int key);
    void showHelpOf(QWidget *widget) const;

    std::array<double, 2> FMaxAppui{};
    std::array<double, 2> FTotalAppui{};
    std::array<BonificationSectionModel *, 2> m_models{};
    std::array<QTreeView *, 2> m_grids{};
    QLabel *m_footerMax;
    QLabel *m_footerTotal;
    QLabel *m_bonification;
    QPushButton *m_done;
};

} // namespace gx::ui
