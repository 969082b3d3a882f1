// The JSON project documents of the command line (compute, import): any bytes read as a document
// into a new project. A document that is accepted is written back, and what is written must read
// back into the same document: the tool's output is always a valid input.
//
// GX_FUZZ_WRITE_SEEDS=<folder> writes seed documents (small generated projects) there and exits.

#include "cli/jsonwriter.h"
#include "cli/projectjsonreader.h"
#include "cli/projectjsonwriter.h"
#include "fuzzsupport.h"
#include "projectgenerator.h"
#include "referencecatalogue.h"

#include "core/project/project.h"
#include "core/validation/validationproblems.h"

#include <cstdio>
#include <cstdlib>

using namespace gx;

namespace
{

QByteArray document(TGxTavProject &project, const cli::MeasureOrder *order)
{
    const ValidationProblems problems = BuildValidationProblems(project);
    cli::JsonWriter w;
    cli::WriteProjectDocument(w, project, cli::ProjectRunInfo{problems, QStringList(), order});
    return w.finish();
}

void writeSeeds(const QString &folder)
{
    int n = 0;
    for (TGxProgramme programme : {1, 2, 3}) {
        TGxTavProject project(fuzz::ReferenceContext());
        bench::GenerateProject(project, programme, programme == 3 ? 2 : 1, 4, 11u + programme);
        const QString path = QStringLiteral("%1/seed-%2.json").arg(folder).arg(++n);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(document(project, nullptr)) < 0)
            std::abort();
        printf("%s\n", path.toUtf8().constData());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::StartTarget(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TGxTavProject project(fuzz::ReferenceContext());
    cli::MeasureOrder order;
    try {
        order = cli::ProjectJsonReader(project).Read(fuzz::bytes(data, size));
    } catch (const std::exception &) {
        // Refused, with its reason, as the command line refuses it.
        return 0;
    }
    const QByteArray written = document(project, &order);

    TGxTavProject again(fuzz::ReferenceContext());
    cli::MeasureOrder againOrder;
    try {
        againOrder = cli::ProjectJsonReader(again).Read(written);
    } catch (const std::exception &e) {
        fprintf(stderr, "Document écrit par l'outil, refusé en entrée : %s\n", e.what());
        __builtin_trap();
    }
    if (document(again, &againOrder) != written) {
        fprintf(stderr, "Le document écrit ne se relit pas à l'identique.\n");
        __builtin_trap();
    }
    return 0;
}
