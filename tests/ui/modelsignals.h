#pragma once

// What a view is told by a model, read from a QSignalSpy on its dataChanged signal.
#include <QModelIndex>
#include <QSignalSpy>

#include <algorithm>

namespace gx::test
{

// Whether some dataChanged range of `spy` holds `cell`: only then does a view repaint it.
inline bool announced(const QSignalSpy &dataChanged, const QModelIndex &cell)
{
    return std::any_of(dataChanged.begin(), dataChanged.end(), [&](const QList<QVariant> &args) {
        const auto from = args.at(0).value<QModelIndex>();
        const auto to = args.at(1).value<QModelIndex>();
        return from.parent() == cell.parent() && from.row() <= cell.row() && cell.row() <= to.row() &&
               from.column() <= cell.column() && cell.column() <= to.column();
    });
}

// The columns of `row` that no dataChanged range of `spy` holds (empty: the whole row is repainted).
inline QList<int> unannouncedColumns(const QSignalSpy &dataChanged, const QModelIndex &row)
{
    QList<int> out;
    for (int column = 0; column < row.model()->columnCount(row.parent()); ++column) {
        if (!announced(dataChanged, row.siblingAtColumn(column)))
            out << column;
    }
    return out;
}

} // namespace gx::test
