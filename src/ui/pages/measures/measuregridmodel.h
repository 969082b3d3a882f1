#pragma once

#include "document/projectdocument.h"

#include "ui/pages/measures/measurecolumns.h"

#include "document/sitefield.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPointer>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gx
{
class TGxTavMesureImplantee;
class TGxTavSite;
} // namespace gx

namespace gx::ui
{

// The measures of every building of the open project as a tree: building, then category, then one
// row per measure. Buildings follow the project's order, categories their description and measures
// their name within a category. The model keeps references to the project's buildings and measures
// only; its texts are computed when a view asks for them, so a change repaints the rows it touches
// without any copy to keep in step. It follows the document's signals row by row.
class MeasureGridModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum class RowKind { Site, Category, Measure };

    explicit MeasureGridModel(QObject *parent = nullptr);
    ~MeasureGridModel() override;

    // Rebuilds every row from the project (null: no rows).
    void setDocument(ProjectDocument *document);
    ProjectDocument *document() const { return m_document; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    RowKind rowKind(const QModelIndex &index) const;
    // The measure of a measure row; null for a group row.
    TGxTavMesureImplantee *measureAt(const QModelIndex &index) const;
    // The building a row belongs to.
    TGxTavSite *siteAt(const QModelIndex &index) const;
    QModelIndex indexOf(const TGxTavMesureImplantee *measure, int column = 0) const;
    QModelIndex indexOf(const TGxTavSite *site) const;
    int measureCount() const { return int(m_measureNodes.size()); }

    // Whether at least one row gives a value to an information column.
    bool isColumnUsed(MeasureColumn column) const;
    // The footer's sum of a "Gain" column over every measure.
    qint64 columnSum(MeasureColumn column) const;

signals:
    // The set of used information columns changed: the view shows or hides them.
    void columnUsageChanged();

private:
    struct Node;

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOfNode(const Node *node, int column = 0) const;
    void rebuild();
    void insertMeasure(TGxTavMesureImplantee *measure);
    void removeMeasure(TGxTavMesureImplantee *measure);
    void onMeasuresInserted(const QList<TGxTavMesureImplantee *> &measures);
    void onMeasureRemoved(TGxTavSite *site, TGxTavMesureImplantee *measure);
    void onMeasureChanged(TGxTavMesureImplantee *measure);
    void onSiteChanged(TGxTavSite *site, SiteFieldKey key);
    // A change of the building's own fields recomputes all its measures: its rows are repainted.
    void refreshSiteRows(const TGxTavSite *site);
    // Row insertions announced to views, except while the whole tree is built inside a reset.
    void beginInsert(const QModelIndex &parent, int row);
    void endInsert();
    void countUsage(const TGxTavMesureImplantee &measure, int delta);
    Node *siteNode(TGxTavSite *site, bool create);
    // The place of each building in the project's list, which orders the building rows; made once
    // for a whole fill, again for each building row added later (buildings may have come or gone).
    void indexSiteOrder();
    void removeEmptyGroups(Node *category);

    QPointer<ProjectDocument> m_document;
    std::unique_ptr<Node> m_root;
    std::unordered_map<const TGxTavMesureImplantee *, Node *> m_measureNodes;
    // Found by building, not searched: a project may hold 100 000 buildings.
    std::unordered_map<const TGxTavSite *, Node *> m_siteNodes;
    std::unordered_map<const TGxTavSite *, int> m_siteOrder;
    std::array<int, InformationColumns.size()> m_usage{};
    std::vector<QMetaObject::Connection> m_connections;
    bool m_filling = false;
};

} // namespace gx::ui
