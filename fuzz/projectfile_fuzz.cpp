// Project files: the bytes of a file as a person might receive it, opened as the program opens a
// project. This target reads project files without encryption (it links gxcoreplain), so the
// mutations reach the schema checks and the rows. A file that loads must also recompute, validate,
// save and load again: what the program accepted once it must be able to write back.
//
// GX_FUZZ_WRITE_SEEDS=<folder> writes seed files (small generated projects) there and exits.

#include "core/db/unencryptedfiles.h"
#include "core/project/project.h"
#include "core/validation/validationproblems.h"
#include "fuzzsupport.h"
#include "projectgenerator.h"
#include "referencecatalogue.h"

#include <cstdio>
#include <cstdlib>

using namespace gx;

namespace
{

void writeSeeds(const QString &folder)
{
    struct Seed {
        TGxProgramme programme;
        int buildings;
        int measures;
    };
    const Seed seeds[] = {{1, 1, 3}, {2, 1, 4}, {3, 2, 6}, {3, 1, 12}};
    int n = 0;
    for (const Seed &seed : seeds) {
        TGxTavProject project(fuzz::ReferenceContext());
        bench::GenerateProject(project, seed.programme, seed.buildings, seed.measures, 7u + n);
        const QString path = QStringLiteral("%1/seed-%2.gxorn").arg(folder).arg(++n);
        if (!project.SaveToFile(path))
            std::abort();
        printf("%s\n", path.toUtf8().constData());
    }
}

int measureCount(const TGxTavProject &project)
{
    int count = 0;
    for (const auto &site : project.Sites())
        count += site->MesureImplantee().Count();
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Linked with the core that opens every file encrypted, every input would stop at the key check.
    if (!db::OpensUnencryptedFiles()) {
        std::fprintf(stderr, "fuzz-projectfile doit être lié à gxcoreplain (fichiers en clair)\n");
        std::abort();
    }
    fuzz::StartTarget(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = fuzz::scratchFolder() + QStringLiteral("/entree.gxorn");
    fuzz::writeFile(input, data, size);

    TGxTavProject project(fuzz::ReferenceContext());
    if (!project.LoadFromFile(input))
        return 0;
    for (const auto &site : project.Sites())
        site->MesureImplantee().updateCalcul();
    BuildValidationProblems(project);
    project.GetAdmissibiliteMessage();

    const QString output = fuzz::scratchFolder() + QStringLiteral("/sortie.gxorn");
    if (!project.SaveToFile(output))
        __builtin_trap();
    TGxTavProject again(fuzz::ReferenceContext());
    if (!again.LoadFromFile(output) || again.Sites().size() != project.Sites().size() ||
        measureCount(again) != measureCount(project)) {
        fprintf(stderr, "Projet chargé puis enregistré, illisible ensuite : %s\n",
                fuzz::LastMessage().toUtf8().constData());
        __builtin_trap();
    }
    return 0;
}
