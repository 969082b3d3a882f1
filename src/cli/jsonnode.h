#pragma once

#include "core/catalogue/catalogueenums.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace gx
{
namespace cli
{

// Throws JsonInputError("path : what").
[[noreturn]] void fail(const QString &path, const QString &what);
int toInt(const QJsonValue &value, const QString &path);
double toDouble(const QJsonValue &value, const QString &path);
// A quantity or a consumption: a number that a project file can store as a whole number.
double toStoredWhole(const QJsonValue &value, const QString &path);

// One JSON object and where it lies in the document ("sites[0].measures[2]"), so that every error
// names the key at fault. Each read leaves the target alone when the key is missing: the target
// then keeps the value of a new object.
class Node
{
public:
    Node(const QJsonObject &object, const QString &path) : m_object(object), m_path(path) {}

    const QString &where() const { return m_path; }
    QString path(const char *key) const;
    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }

    void read(const char *key, QString &target) const;
    // A text cut to the bound of its column in a project file, so that later steps see bounded texts.
    void read(const char *key, QString &target, int maxLength) const;
    // A quantity, stored as a whole number by a project file.
    void readStoredWhole(const char *key, double &target) const;
    void read(const char *key, bool &target) const;
    void read(const char *key, int &target) const;
    void read(const char *key, double &target) const;
    // An ordinal between 0 and max.
    template <typename Enum> void readEnum(const char *key, Enum &target, int max) const
    {
        int value = static_cast<int>(target);
        read(key, value);
        if (value < 0 || value > max)
            fail(path(key), QStringLiteral("valeur %1 hors limites (0 à %2)").arg(value).arg(max));
        target = static_cast<Enum>(value);
    }
    // An empty array when the key is missing.
    QJsonArray array(const char *key) const;
    // The four figures of an energy array (electricity, natural gas, propane, fuel oil), each one a
    // number a project file can store; false when the key is missing.
    bool readEnergies(const char *key, double (&target)[EnergyKindCount]) const;

    // The object at index of an array lying at arrayPath.
    static Node element(const QJsonArray &array, int index, const QString &arrayPath);

private:
    QJsonValue get(const char *key) const { return m_object.value(QLatin1String(key)); }

    QJsonObject m_object;
    QString m_path;
};

} // namespace cli
} // namespace gx
