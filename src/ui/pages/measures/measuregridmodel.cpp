/*
 * Presents the measures of a document as a tree of three levels: site, category, measure. rebuild
 * fills it in one reset; afterwards the document's signals insert, remove, move or refresh single
 * rows. Parents own their child nodes, while model indexes and the two lookup maps hold raw
 * pointers to them, so maps and tree have to change together. m_usage counts, for each information
 * column, the measures that use it, and columnUsageChanged tells the listeners when these counts
 * may call for other columns.
 */
#include "ui/pages/measures/measuregridmodel.h"

#include "core/catalogue/mesureinfo.h"
#include "core/project/mesureimplantee.h"
#include "core/project/project.h"
#include "core/project/site.h"
#include "document/projectdocument.h"

#include <QFont>

#include <algorithm>

namespace gx::ui
{

// One row of the tree. The node stays at the same address when its parent's vector grows or
// shifts, which keeps the pointers in model indexes and maps valid until the node itself is
// erased.
struct MeasureGridModel::Node {
    RowKind kind = RowKind::Site;
    Node *parent = nullptr;
    // The place among the parent's children, kept so that indexOfNode need not search. An
    // insertion or erasure shifts the later siblings, so renumberFrom has to follow it.
    int row = 0;
    TGxTavSite *site = nullptr;
    TGxTavMesureImplantee *measure = nullptr;
    // Category rows: the category's description; measure rows: the measure's name (their sort keys).
    QString key;
    // Measure rows: the information columns the measure used when it was placed.
    std::array<bool, InformationColumns.size()> used{};
    std::vector<std::unique_ptr<Node>> children;

    void renumberFrom(int first)
    {
        for (int i = first; i < int(children.size()); ++i)
            children[i]->row = i;
    }
};

namespace
{

// Measures without MesureInfo get the empty key and so share one category row with an empty
// caption.
QString categoryKey(const TGxTavMesureImplantee &m)
{
    return m.MesureInfo ? m.MesureInfo->GetCategorieFullDesc() : QString();
}

QString nameKey(const TGxTavMesureImplantee &m)
{
    return MeasureCellText(m, MeasureColumn::Nom, QLocale::c());
}

// Measures of the same name keep a fixed order between themselves, whatever order they came in.
bool measureBefore(const QString &name, const TGxTavMesureImplantee *m, const QString &otherName,
                   const TGxTavMesureImplantee *other)
{
    // Case is ignored, so "Pompe" with ID 7 and "pompe" with ID 3 tie on the name, and the ID puts
    // the second one first.
    const int c = name.compare(otherName, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    return m->ID() < other->ID();
}

} // namespace

MeasureGridModel::MeasureGridModel(QObject *parent)
    : QAbstractItemModel(parent), m_root(std::make_unique<Node>())
{
}

MeasureGridModel::~MeasureGridModel() = default;

void MeasureGridModel::setDocument(ProjectDocument *document)
{
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    // Set before rebuild runs. On destroyed the ProjectDocument part of the object is already
    // gone, and the null pointer keeps rebuild from reading it: the model just becomes empty.
    m_document = document;
    if (document) {
        m_connections = {
            connect(document, &ProjectDocument::measuresInserted, this,
                    &MeasureGridModel::onMeasuresInserted),
            connect(document, &ProjectDocument::measureRemoved, this, &MeasureGridModel::onMeasureRemoved),
            connect(document, &ProjectDocument::measureChanged, this, &MeasureGridModel::onMeasureChanged),
            connect(document, &ProjectDocument::siteChanged, this, &MeasureGridModel::onSiteChanged),
            connect(document, &QObject::destroyed, this, [this] { setDocument(nullptr); }),
        };
    }
    rebuild();
}

void MeasureGridModel::rebuild()
{
    // Filled in one reset rather than row by row: the view lays the rows out once.
    beginResetModel();
    // Replacing the root frees the old nodes, so both maps that point to them are cleared in the
    // same step.
    m_root = std::make_unique<Node>();
    m_measureNodes.clear();
    m_siteNodes.clear();
    m_usage.fill(0);
    // While this is set, beginInsert and endInsert send no row signals, as the reset covers the
    // rows, and siteNode uses the site order indexed once below instead of indexing it again for
    // each new site.
    m_filling = true;
    indexSiteOrder();
    if (m_document) {
        for (const auto &site : m_document->project().Sites()) {
            for (TGxTavMesureImplantee *m : site->MesureImplantee().Values())
                insertMeasure(m);
        }
    }
    m_filling = false;
    endResetModel();
    emit columnUsageChanged();
}

MeasureGridModel::Node *MeasureGridModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex MeasureGridModel::indexOfNode(const Node *node, int column) const
{
    // The root has no index of its own: Qt stands for it with the invalid index, and nodeOf turns
    // that back into the root. parent() gets its answer for site rows this way.
    if (!node || node == m_root.get())
        return {};
    return createIndex(node->row, column, const_cast<Node *>(node));
}

QModelIndex MeasureGridModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *p = nodeOf(parent);
    if (row < 0 || column < 0 || column >= MeasureColumnCount || row >= int(p->children.size()))
        return {};
    return createIndex(row, column, p->children[row].get());
}

QModelIndex MeasureGridModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOfNode(nodeOf(child)->parent);
}

int MeasureGridModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only the first column of a row has children.
    if (parent.column() > 0)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int MeasureGridModel::columnCount(const QModelIndex &) const
{
    return MeasureColumnCount;
}

QVariant MeasureGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Node *node = nodeOf(index);
    const auto column = MeasureColumn(index.column());
    // Site and category rows carry text in the Nom column only, but the bold font is given for
    // whichever column is asked.
    if (node->kind != RowKind::Measure) {
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        if (role != Qt::DisplayRole || column != MeasureColumn::Nom)
            return {};
        return node->kind == RowKind::Site ? node->site->GetNoEtNom() : node->key;
    }
    switch (role) {
    case Qt::DisplayRole:
        // m_document is not tested here: measure rows exist only while a document is set, since
        // setDocument(nullptr) rebuilds to an empty tree.
        return MeasureCellText(*node->measure, column, m_document->project().Context().locale);
    case Qt::TextAlignmentRole:
        return int(MeasureColumnAlignment(column));
    case Qt::ToolTipRole:
        // Narrow columns elide their text: the tooltip shows it whole.
        return column == MeasureColumn::Nom
                   ? node->measure->GetDescription()
                   : MeasureCellText(*node->measure, column, m_document->project().Context().locale);
    default:
        return {};
    }
}

QVariant MeasureGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= MeasureColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return MeasureColumnCaption(MeasureColumn(section));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags MeasureGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (nodeOf(index)->kind == RowKind::Measure)
        f |= Qt::ItemNeverHasChildren;
    return f;
}

MeasureGridModel::RowKind MeasureGridModel::rowKind(const QModelIndex &index) const
{
    // An invalid index leads to the root, which keeps the default kind Site. measureAt and siteAt
    // give null for it.
    return nodeOf(index)->kind;
}

TGxTavMesureImplantee *MeasureGridModel::measureAt(const QModelIndex &index) const
{
    return index.isValid() ? nodeOf(index)->measure : nullptr;
}

TGxTavSite *MeasureGridModel::siteAt(const QModelIndex &index) const
{
    return index.isValid() ? nodeOf(index)->site : nullptr;
}

QModelIndex MeasureGridModel::indexOf(const TGxTavMesureImplantee *measure, int column) const
{
    const auto it = m_measureNodes.find(measure);
    return it == m_measureNodes.end() ? QModelIndex() : indexOfNode(it->second, column);
}

QModelIndex MeasureGridModel::indexOf(const TGxTavSite *site) const
{
    const auto it = m_siteNodes.find(site);
    return it == m_siteNodes.end() ? QModelIndex() : indexOfNode(it->second);
}

bool MeasureGridModel::isColumnUsed(MeasureColumn column) const
{
    for (std::size_t i = 0; i < InformationColumns.size(); ++i) {
        if (InformationColumns[i] == column)
            return m_usage[i] > 0;
    }
    return false;
}

qint64 MeasureGridModel::columnSum(MeasureColumn column) const
{
    const TGxTavTypeEconomie kind = column == MeasureColumn::AnaGainCombustible
                                        ? TGxTavTypeEconomie::tavteCombustible
                                        : TGxTavTypeEconomie::tavteElectrique;
    // The savings are int, so they are added in 64 bits to leave room for a large project.
    qint64 sum = 0;
    for (const auto &entry : m_measureNodes)
        sum += entry.first->GetEconomie(kind);
    return sum;
}

void MeasureGridModel::indexSiteOrder()
{
    m_siteOrder.clear();
    if (!m_document)
        return;
    const auto &sites = m_document->project().Sites();
    m_siteOrder.reserve(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i)
        m_siteOrder.emplace(sites[i].get(), int(i));
}

MeasureGridModel::Node *MeasureGridModel::siteNode(TGxTavSite *site, bool create)
{
    const auto found = m_siteNodes.find(site);
    if (found != m_siteNodes.end())
        return found->second;
    if (!create)
        return nullptr;
    // Outside a fill the project's sites may have changed since the order was last indexed.
    if (!m_filling)
        indexSiteOrder();
    const auto orderOf = [this](const TGxTavSite *s) {
        const auto it = m_siteOrder.find(s);
        // A site that the project does not list sorts last: with three sites the orders are 0 to 2
        // and the unknown one gets 3.
        return it == m_siteOrder.end() ? int(m_siteOrder.size()) : it->second;
    };
    // The building rows follow the project's order: the new one goes after every earlier building.
    auto &rows = m_root->children;
    const int order = orderOf(site);
    // Finds the first row of a later site: with rows for the sites 0 and 3, a new site 2 goes to
    // row 1. The binary search relies on the rows already standing in project order.
    const auto pos = std::upper_bound(rows.begin(), rows.end(), order,
                                      [&](int o, const auto &child) { return orderOf(child->site) > o; });
    const int row = int(pos - rows.begin());
    auto node = std::make_unique<Node>();
    node->kind = RowKind::Site;
    node->parent = m_root.get();
    node->site = site;
    Node *raw = node.get();
    m_siteNodes[site] = raw;
    beginInsert({}, row);
    rows.insert(rows.begin() + row, std::move(node));
    // The rows are renumbered before endInsert, because a view may ask for indexes and parents as
    // soon as it hears of the insertion.
    m_root->renumberFrom(row);
    endInsert();
    return raw;
}

void MeasureGridModel::insertMeasure(TGxTavMesureImplantee *measure)
{
    TGxTavSite *site = measure->Site();
    // A measure without a site has no place in the tree, and one already placed is skipped, so a
    // repeated insertion does no harm.
    if (!site || m_measureNodes.count(measure))
        return;
    Node *s = siteNode(site, true);

    const QString category = categoryKey(*measure);
    auto &groups = s->children;
    auto cat =
        std::lower_bound(groups.begin(), groups.end(), category, [](const auto &child, const QString &key) {
            return child->key.compare(key, Qt::CaseInsensitive) < 0;
        });
    Node *c = nullptr;
    if (cat != groups.end() && (*cat)->key == category) {
        c = cat->get();
    } else {
        const int row = int(cat - groups.begin());
        auto node = std::make_unique<Node>();
        node->kind = RowKind::Category;
        node->parent = s;
        node->site = site;
        node->key = category;
        c = node.get();
        beginInsert(indexOfNode(s), row);
        groups.insert(groups.begin() + row, std::move(node));
        s->renumberFrom(row);
        endInsert();
    }

    const QString name = nameKey(*measure);
    auto &rows = c->children;
    // The new row goes before the first one it precedes, or to the end if there is none. "B" with
    // ID 5 among "A", "B" with ID 4 and "C" gets row 2.
    const auto pos = std::find_if(rows.begin(), rows.end(), [&](const auto &child) {
        return measureBefore(name, measure, child->key, child->measure);
    });
    const int row = int(pos - rows.begin());
    auto node = std::make_unique<Node>();
    node->kind = RowKind::Measure;
    node->parent = c;
    node->site = site;
    node->measure = measure;
    node->key = name;
    for (std::size_t i = 0; i < InformationColumns.size(); ++i)
        node->used[i] = MeasureCellUsed(*measure, InformationColumns[i]);
    // Entered before countUsage, which looks the node up in this map, and before the node is moved
    // into the vector, which empties the local pointer.
    m_measureNodes[measure] = node.get();
    countUsage(*measure, +1);
    beginInsert(indexOfNode(c), row);
    rows.insert(rows.begin() + row, std::move(node));
    c->renumberFrom(row);
    endInsert();
}

void MeasureGridModel::beginInsert(const QModelIndex &parent, int row)
{
    if (!m_filling)
        beginInsertRows(parent, row, row);
}

void MeasureGridModel::endInsert()
{
    if (!m_filling)
        endInsertRows();
}

void MeasureGridModel::countUsage(const TGxTavMesureImplantee &measure, int delta)
{
    // Throws for a measure that is not in the map. The flags stored in the node are counted, not
    // fresh ones: a measure that has changed since is thus taken out with the same flags that it
    // was added with.
    const Node *node = m_measureNodes.at(&measure);
    for (std::size_t i = 0; i < InformationColumns.size(); ++i) {
        if (node->used[i])
            m_usage[i] += delta;
    }
}

void MeasureGridModel::removeMeasure(TGxTavMesureImplantee *measure)
{
    const auto it = m_measureNodes.find(measure);
    if (it == m_measureNodes.end())
        return;
    // The measure serves only as a key here; its fields are not read. Usage is counted back while
    // the map entry still exists, and the category and row are copied because erasing the child
    // destroys the node.
    Node *node = it->second;
    countUsage(*measure, -1);
    m_measureNodes.erase(it);
    Node *category = node->parent;
    const int row = node->row;
    beginRemoveRows(indexOfNode(category), row, row);
    category->children.erase(category->children.begin() + row);
    category->renumberFrom(row);
    endRemoveRows();
    removeEmptyGroups(category);
}

void MeasureGridModel::removeEmptyGroups(Node *category)
{
    // Fetched first, because erasing the category destroys it. The order is bottom-up: dropping
    // the last category is what can leave the site empty, and the second test then removes the
    // site row as well.
    Node *site = category->parent;
    if (category->children.empty()) {
        const int row = category->row;
        beginRemoveRows(indexOfNode(site), row, row);
        site->children.erase(site->children.begin() + row);
        site->renumberFrom(row);
        endRemoveRows();
    }
    if (site->children.empty()) {
        const int row = site->row;
        // The key is read from the node, so this has to come before the node is erased below.
        m_siteNodes.erase(site->site);
        beginRemoveRows({}, row, row);
        m_root->children.erase(m_root->children.begin() + row);
        m_root->renumberFrom(row);
        endRemoveRows();
    }
}

void MeasureGridModel::refreshSiteRows(const TGxTavSite *site)
{
    const auto found = m_siteNodes.find(site);
    if (found != m_siteNodes.end()) {
        for (const auto &category : found->second->children) {
            if (category->children.empty())
                continue;
            const QModelIndex parent = indexOfNode(category.get());
            // A dataChanged range must lie under one parent, so each category gets a signal of its
            // own.
            emit dataChanged(index(0, 0, parent),
                             index(int(category->children.size()) - 1, MeasureColumnCount - 1, parent));
        }
    }
}

void MeasureGridModel::onMeasuresInserted(const QList<TGxTavMesureImplantee *> &measures)
{
    // Compared after the whole batch, so that many insertions cause one signal at most. A count
    // going from 3 to 4 also sends it, not only a column becoming used or unused.
    const auto usage = m_usage;
    for (TGxTavMesureImplantee *m : measures)
        insertMeasure(m);
    if (usage != m_usage)
        emit columnUsageChanged();
}

void MeasureGridModel::onMeasureRemoved(TGxTavSite *, TGxTavMesureImplantee *measure)
{
    const auto usage = m_usage;
    removeMeasure(measure);
    if (usage != m_usage)
        emit columnUsageChanged();
}

void MeasureGridModel::onMeasureChanged(TGxTavMesureImplantee *measure)
{
    const auto it = m_measureNodes.find(measure);
    if (it == m_measureNodes.end())
        return;
    const auto usage = m_usage;
    Node *node = it->second;
    if (node->key == nameKey(*measure) && node->parent->key == categoryKey(*measure)) {
        // The old flags are taken out, renewed and counted in again. A measure that goes from
        // Puissance to Longueur lowers the first count by one and raises the second by one.
        countUsage(*measure, -1);
        for (std::size_t i = 0; i < InformationColumns.size(); ++i)
            node->used[i] = MeasureCellUsed(*measure, InformationColumns[i]);
        countUsage(*measure, +1);
        // The document computes the changed measure only: its row is all that changes.
        const QModelIndex row = indexOfNode(node);
        emit dataChanged(row, row.siblingAtColumn(MeasureColumnCount - 1));
    } else {
        // Another name or category: the row moves to its new place.
        removeMeasure(measure);
        // If the measure was alone in its category or site, the removal dropped those rows too and
        // this call creates them anew, so the node and parent pointers from above must not be used
        // after it.
        insertMeasure(measure);
    }
    if (usage != m_usage)
        emit columnUsageChanged();
}

void MeasureGridModel::onSiteChanged(TGxTavSite *site, SiteFieldKey key)
{
    if (key.field == SiteField::Name) {
        const QModelIndex row = indexOf(site);
        if (row.isValid())
            emit dataChanged(row, row, {Qt::DisplayRole});
    }
    // Not an alternative to the test above: a change may need both. The measure rows are refreshed
    // in place, without a look at their keys or usage flags.
    if (key.affectsResults())
        refreshSiteRows(site);
}

} // namespace gx::ui
