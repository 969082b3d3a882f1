#pragma once

// How the tests' failure messages show Qt values: a QString as its text (not "2-byte object <4D-00>"),
// a QVariant as its type and text, a model index as its place and shown text. Every test program
// compiles it into each of its files (the test support library's precompiled header), so that every
// file prints these types the same way.
#include <QAbstractItemModel>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    if (!value.isValid()) {
        *os << "QVariant()";
        return;
    }
    *os << "QVariant(" << value.typeName() << ", ";
    PrintTo(value.toString(), os);
    *os << ')';
}

inline void PrintTo(const QModelIndex &index, std::ostream *os)
{
    if (!index.isValid()) {
        *os << "QModelIndex()";
        return;
    }
    *os << "QModelIndex(" << index.row() << ", " << index.column();
    if (index.parent().isValid()) {
        *os << " under ";
        PrintTo(index.parent(), os);
    }
    *os << ", ";
    PrintTo(index.data().toString(), os);
    *os << ')';
}
