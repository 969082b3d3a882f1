/*
 * Reads typed values out of JSON objects and stops at the first wrong one with an error that says
 * where it lies. Node's readers look for the key, then hand the value and its path to the
 * conversion functions, which return a checked value or leave through fail.
 */
#include "cli/jsonnode.h"

#include "cli/projectjsonreader.h"

#include "core/file/projectfileschema.h"

#include <cmath>
#include <limits>

namespace gx
{
namespace cli
{

void fail(const QString &path, const QString &what)
{
    throw JsonInputError(path + QStringLiteral(" : ") + what);
}

// Accepts 3 and 3.0, refuses 3.5 and "3". The range is tested on the double, before the cast,
// because casting a double that does not fit an int is undefined.
int toInt(const QJsonValue &value, const QString &path)
{
    const double d = value.toDouble();
    if (!value.isDouble() || !std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        fail(path, QStringLiteral("nombre entier attendu"));
    return static_cast<int>(d);
}

double toDouble(const QJsonValue &value, const QString &path)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        fail(path, QStringLiteral("nombre attendu"));
    return value.toDouble();
}

// Bounds the size only: 2.5 passes and comes back as 2.5, while a magnitude equal to
// LargestStoredWhole is already refused.
double toStoredWhole(const QJsonValue &value, const QString &path)
{
    const double d = toDouble(value, path);
    if (std::fabs(d) >= LargestStoredWhole)
        fail(path, QStringLiteral("nombre hors limites (moins de 9e18 en valeur absolue)"));
    return d;
}

// In the root object m_path is empty, so the key stands alone without a leading dot.
QString Node::path(const char *key) const
{
    return m_path.isEmpty() ? QString::fromLatin1(key) : m_path + QLatin1Char('.') + QLatin1String(key);
}

void Node::read(const char *key, QString &target) const
{
    if (!has(key))
        return;
    if (!get(key).isString())
        fail(path(key), QStringLiteral("texte attendu"));
    target = get(key).toString();
}

// The cut also applies when the key is missing: the value the target already held is then bounded.
void Node::read(const char *key, QString &target, int maxLength) const
{
    read(key, target);
    target = CutToBound(target, maxLength);
}

void Node::readStoredWhole(const char *key, double &target) const
{
    if (has(key))
        target = toStoredWhole(get(key), path(key));
}

void Node::read(const char *key, bool &target) const
{
    if (!has(key))
        return;
    if (!get(key).isBool())
        fail(path(key), QStringLiteral("booléen attendu (true ou false)"));
    target = get(key).toBool();
}

void Node::read(const char *key, int &target) const
{
    if (has(key))
        target = toInt(get(key), path(key));
}

void Node::read(const char *key, double &target) const
{
    if (has(key))
        target = toDouble(get(key), path(key));
}

QJsonArray Node::array(const char *key) const
{
    if (!has(key))
        return QJsonArray();
    if (!get(key).isArray())
        fail(path(key), QStringLiteral("tableau attendu"));
    return get(key).toArray();
}

// The length is checked before the target is touched, but the figures are stored one by one: if
// [2] is wrong, entries 0 and 1 are already replaced when the error is thrown.
bool Node::readEnergies(const char *key, double (&target)[EnergyKindCount]) const
{
    if (!has(key))
        return false;
    const QJsonArray values = array(key);
    if (values.size() != EnergyKindCount)
        fail(path(key),
             QStringLiteral("tableau de 4 nombres attendu (électricité, gaz naturel, propane, mazout)"));
    for (int i = 0; i < EnergyKindCount; ++i)
        target[i] = toStoredWhole(values[i], path(key) + QStringLiteral("[%1]").arg(i));
    return true;
}

// With arrayPath "sites" and index 2, the node carries "sites[2]", which then starts the path of
// each of its keys.
Node Node::element(const QJsonArray &array, int index, const QString &arrayPath)
{
    const QString path = arrayPath + QStringLiteral("[%1]").arg(index);
    if (!array[index].isObject())
        fail(path, QStringLiteral("objet attendu"));
    return Node(array[index].toObject(), path);
}

} // namespace cli
} // namespace gx
