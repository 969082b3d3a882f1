/*
 * Stores values under a group and a name, each tagged as a variant, an object or an interface.
 * Setters go through define, which replaces whatever the entry held, and getters through find,
 * which never creates an entry. The object and interface getters give null for a missing entry and
 * throw when the entry is of another kind.
 */
#include "core/app/morvvariablerepository.h"

#include <stdexcept>

namespace gx
{

namespace
{

// Does not return, so a getter that passes its kind check can read the matching field. The message
// shows the group and name as the caller spelled them.
[[noreturn]] void wrongKind(const QString &group, const QString &name, const char *kindName)
{
    const QString message = QStringLiteral("Variable : ") + group + QStringLiteral(" -  ") + name +
                            QStringLiteral(" n'est pas du type ") + QLatin1String(kindName);
    throw std::runtime_error(message.toStdString());
}

} // namespace

QString TMorvVariableRepository::key(const QString &group, const QString &name)
{
    // Upper case makes both parts case-insensitive: "App" and "Lang" give "APP|LANG". The
    // separator keeps "AB" with "C" apart from "A" with "BC".
    return (group + QLatin1Char('|') + name).toUpper();
}

TMorvVariableRepository::TVarDef &TMorvVariableRepository::define(const QString &group, const QString &name,
                                                                  TVarType kind)
{
    TVarDef &def = FVariables[key(group, name)];
    // Resets a reused entry before tagging it, so nothing of its former kind survives; replacing
    // an interface also releases the repository's share of it.
    def = TVarDef{};
    def.kind = kind;
    def.group = group;
    def.name = name;
    return def;
}

const TMorvVariableRepository::TVarDef *TMorvVariableRepository::find(const QString &group,
                                                                      const QString &name) const
{
    const auto it = FVariables.find(key(group, name));
    return it == FVariables.end() ? nullptr : &it->second;
}

void TMorvVariableRepository::SetValues(const QString &group, const QString &name, const QVariant &value)
{
    define(group, name, TVarType::vtVariant).value = value;
}

void TMorvVariableRepository::SetValuesAsObject(const QString &group, const QString &name, QObject *value)
{
    define(group, name, TVarType::vtObject).object = value;
}

void TMorvVariableRepository::SetValuesAsInterface(const QString &group, const QString &name,
                                                   std::shared_ptr<IMorvInterface> value)
{
    define(group, name, TVarType::vtInterface).intf = std::move(value);
}

QVariant TMorvVariableRepository::GetValues(const QString &group, const QString &name) const
{
    const TVarDef *def = find(group, name);
    // The kind is not checked here: an object or interface entry gives the value that define left
    // at its default, without throwing.
    return def ? def->value : QVariant();
}

QObject *TMorvVariableRepository::GetValuesAsObject(const QString &group, const QString &name) const
{
    const TVarDef *def = find(group, name);
    if (!def)
        return nullptr;
    if (def->kind != TVarType::vtObject)
        wrongKind(group, name, "Object");
    // A null object can be stored, so a null result does not prove that the entry is missing;
    // Exists tells the two cases apart.
    return def->object.data();
}

std::shared_ptr<IMorvInterface> TMorvVariableRepository::GetValuesAsInterface(const QString &group,
                                                                              const QString &name) const
{
    const TVarDef *def = find(group, name);
    if (!def)
        return nullptr;
    if (def->kind != TVarType::vtInterface)
        wrongKind(group, name, "Interface");
    // The caller receives its own share, so the interface outlives a later replacement of the
    // entry.
    return def->intf;
}

bool TMorvVariableRepository::Exists(const QString &group, const QString &name) const
{
    // True for an entry of any kind, even when the value stored in it is null.
    return find(group, name) != nullptr;
}

} // namespace gx
