// The demonstration projects of examples/ stay in step with the bundled catalogue: each project
// file opens, is sealed, valid and admissible, its stored JSON is what exporting it gives today, and
// importing that JSON gives a project with the same results.

#include "clirunner.h"
#include "support/testdatabase.h"

#include "buildinfo.h"
#include "support/filecontent.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using gx::test::readFile;

namespace
{

const QByteArray ReferenceKey(gx::build::DefaultReferenceDbPassword);

gx::test::CliResult runCli(const QStringList &arguments)
{
    return gx::test::runCliOn(gx::test::bundledReferenceDatabase(), ReferenceKey, arguments, 120000);
}

struct Example {
    const char *name;
    int programme;
    int buildings;
};

class ExampleProject : public ::testing::TestWithParam<Example>
{
};

TEST_P(ExampleProject, IsSealedValidAndInStepWithTheCatalogue)
{
    const Example e = GetParam();
    const QString base = QStringLiteral(GX_SOURCE_DIR "/examples/") + QString::fromLatin1(e.name);
    const QString stored = base + QStringLiteral(".gxorn");
    ASSERT_TRUE(QFile::exists(stored)) << e.name;

    const gx::test::CliResult exported = runCli({QStringLiteral("export"), stored});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.err, QString()) << "no message while opening";
    const QJsonObject document = exported.json().object();
    EXPECT_EQ(document.value(QStringLiteral("gxProg")).toInt(), e.programme);
    EXPECT_EQ(document.value(QStringLiteral("sites")).toArray().size(), e.buildings);
    EXPECT_TRUE(document.value(QStringLiteral("isSealed")).toBool());
    EXPECT_TRUE(document.value(QStringLiteral("isValid")).toBool());
    EXPECT_TRUE(document.value(QStringLiteral("isAdmissible")).toBool());
    EXPECT_TRUE(document.value(QStringLiteral("problems")).toArray().isEmpty());
    // A newcomer opens these first: an existing building of the buildings program shows the kWh
    // equivalents derived from its quantities (m³ of natural gas, litres of propane and fuel oil), not
    // figures entered beside them.
    const double kWhFactors[] = {1.0, 7.75, 5.32, 7.58};
    for (const QJsonValue &site : document.value(QStringLiteral("sites")).toArray()) {
        if (e.programme == 1 || site[QStringLiteral("nature")].toInt() != 2)
            continue;
        const QJsonArray quantities = site[QStringLiteral("consRef")].toArray();
        const QJsonArray equivalents = site[QStringLiteral("consRefKWh")].toArray();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(equivalents[i].toDouble(), std::trunc(quantities[i].toDouble() * kWhFactors[i]))
                << e.name << " energy " << i;
    }
    EXPECT_EQ(exported.out, readFile(base + QStringLiteral(".json")))
        << "examples/" << e.name << ".json is out of step: regenerate it (examples/README.md)";

    gx::test::CliFiles files;
    const QString imported = files.path(QStringLiteral("importe.gxorn"));
    const gx::test::CliResult import =
        runCli({QStringLiteral("import"), base + QStringLiteral(".json"), QStringLiteral("-o"), imported});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    const gx::test::CliResult reexported = runCli({QStringLiteral("export"), imported});
    ASSERT_EQ(reexported.exitCode, 0) << reexported.err.toStdString();
    EXPECT_EQ(reexported.out, exported.out);
}

// Failure messages name the case.
void PrintTo(const Example &c, std::ostream *os)
{
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleProject,
                         ::testing::Values(Example{"programme1-systemes-industriels", 1, 1},
                                           Example{"programme2-batiments-prescriptif", 2, 2},
                                           Example{"programme3-batiments-sur-mesure", 3, 1}),
                         [](const ::testing::TestParamInfo<Example> &info) {
                             return "programme" + std::to_string(info.param.programme);
                         });

} // namespace
