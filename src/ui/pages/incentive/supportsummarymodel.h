#pragma once

#include <QAbstractTableModel>

namespace gx
{
class TGxTavProject;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// Why the support amounts are not shown yet (the information buttons and the hidden total).
QString supportHiddenMessage();

// The name of a building's bonification command (the button of its row in the summary).
QString bonificationCaption(const TGxTavSite &site);

// The support summary of step 3 (`tvSommaireAppui`): one row per building, in building order, with
// its savings and support read from the project when the view asks. Which columns show is the
// page's business (program, analysis mode, whether the totals are shown).
class SupportSummaryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        ColNo,
        ColName,
        ColElectrique,
        ColCombustible,
        ColAdmissible,
        ColBase,
        ColBonification,
        ColUnitTotal,
        ColTotal,
        ColTotalPicture,
        ColumnCount
    };
    // Header role giving the caption of a column's band.
    static constexpr int BandRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // FillSummaryGrid: one row per building of the project (none without a project).
    void fill(const TGxTavProject *project);
    TGxTavSite *site(int row) const;
    // A building's row changed (its name, its savings or its bonification).
    void refreshRow(const TGxTavSite *site);
    void refreshAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const TGxTavSite &site, int row, int column) const;

    const TGxTavProject *m_project = nullptr;
};

} // namespace gx::ui
