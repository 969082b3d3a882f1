/*
 * Checks a store of variables named by group and name, where a value, an object or an interface
 * can be kept. The tests read each kind back, read it as another kind, overwrite one kind with
 * another and read an object that was destroyed.
 */
#include "core/app/morvvariablerepository.h"

#include <gtest/gtest.h>

#include <functional>

using namespace gx;

namespace
{

struct Service : IMorvInterface {
    int answer = 42;
};

// Gives the message of the exception thrown, or a fixed text, so a call that wrongly succeeds
// shows up as a readable mismatch.
std::string errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "(no error)";
}

TEST(VariableRepositoryTest, EachKindReadsBackIgnoringCase)
{
    TMorvVariableRepository vars;
    QObject owner;
    auto service = std::make_shared<Service>();
    vars.SetValues("Projet", "Dossier", 12);
    vars.SetValuesAsObject("Projet", "Fenetre", &owner);
    vars.SetValuesAsInterface("Projet", "Service", service);

    EXPECT_EQ(vars.GetValues("PROJET", "dossier").toInt(), 12);
    EXPECT_EQ(vars.GetValuesAsObject("projet", "FENETRE"), &owner);
    EXPECT_EQ(vars.GetValuesAsInterface("Projet", "Service"), service);
    // An unknown name is not an error: it reads as an invalid variant or a null pointer, depending
    // on the getter.
    EXPECT_FALSE(vars.GetValues("Projet", "Absent").isValid());
    EXPECT_EQ(vars.GetValuesAsObject("Projet", "Absent"), nullptr);
    EXPECT_EQ(vars.GetValuesAsInterface("Projet", "Absent"), nullptr);
}

TEST(VariableRepositoryTest, ReadingAnotherKindIsAnError)
{
    TMorvVariableRepository vars;
    QObject owner;
    vars.SetValues("Projet", "Dossier", 12);
    vars.SetValuesAsObject("Projet", "Fenetre", &owner);

    // The message repeats group and name, with two spaces after the dash; the comparison is exact.
    EXPECT_EQ(errorOf([&] { vars.GetValuesAsObject("Projet", "Dossier"); }),
              "Variable : Projet -  Dossier n'est pas du type Object");
    EXPECT_EQ(errorOf([&] { vars.GetValuesAsInterface("Projet", "Fenetre"); }),
              "Variable : Projet -  Fenetre n'est pas du type Interface");
    // A plain read of another kind gives no value rather than an error.
    EXPECT_FALSE(vars.GetValues("Projet", "Fenetre").isValid());
}

TEST(VariableRepositoryTest, SettingAnotherKindReplacesTheVariable)
{
    TMorvVariableRepository vars;
    QObject owner;
    vars.SetValuesAsObject("g", "v", &owner);
    // Names ignore case, so this overwrites the object set above. Reading it as an object then
    // throws, which proves that the old entry was not kept alongside.
    vars.SetValues("G", "V", QStringLiteral("texte"));
    EXPECT_EQ(vars.GetValues("g", "v").toString(), "texte");
    EXPECT_THROW(vars.GetValuesAsObject("g", "v"), std::runtime_error);
}

TEST(VariableRepositoryTest, AnObjectThatIsGoneReadsAsNull)
{
    TMorvVariableRepository vars;
    auto object = std::make_unique<QObject>();
    vars.SetValuesAsObject("g", "o", object.get());
    // The repository does not own the object. Its entry remains of the object kind, so the read
    // below gives null and neither a dangling pointer nor a wrong-kind error.
    object.reset();
    EXPECT_EQ(vars.GetValuesAsObject("g", "o"), nullptr);
}

} // namespace
