#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

namespace gx
{

// Base of the shared services kept as "interface" variables: the repository shares ownership, and
// a reader asks for the class it expects.
class IMorvInterface
{
public:
    virtual ~IMorvInterface() = default;
};

enum class TVarType { vtVariant, vtObject, vtInterface };

// Named variables, by group and name (both without regard to case). A variable holds a plain value,
// an object the repository does not own (it reads as null once the object is gone), or a shared
// interface. Setting a variable of another kind replaces it.
class TMorvVariableRepository
{
public:
    void SetValues(const QString &group, const QString &name, const QVariant &value);
    void SetValuesAsObject(const QString &group, const QString &name, QObject *value);
    void SetValuesAsInterface(const QString &group, const QString &name,
                              std::shared_ptr<IMorvInterface> value);

    // An invalid (unassigned) value when the variable is missing or holds no plain value.
    QVariant GetValues(const QString &group, const QString &name) const;
    // Null when missing; throws std::runtime_error when the variable holds another kind.
    QObject *GetValuesAsObject(const QString &group, const QString &name) const;
    std::shared_ptr<IMorvInterface> GetValuesAsInterface(const QString &group, const QString &name) const;

    bool Exists(const QString &group, const QString &name) const;

private:
    struct TVarDef {
        TVarType kind = TVarType::vtVariant;
        QString group;
        QString name;
        QVariant value;
        QPointer<QObject> object;
        std::shared_ptr<IMorvInterface> intf;
    };

    static QString key(const QString &group, const QString &name);
    TVarDef &define(const QString &group, const QString &name, TVarType kind);
    const TVarDef *find(const QString &group, const QString &name) const;

    std::map<QString, TVarDef> FVariables;
};

} // namespace gx
