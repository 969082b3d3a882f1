/*
 * Gives the fuzz targets one catalogue and project context, built on first use and shared by every
 * input. StartTarget either writes seeds and ends the process, or builds the context early, so
 * that its cost does not fall on the first input. The shared dialog service keeps the latest
 * message for LastMessage.
 */
#include "referencecatalogue.h"

#include "buildinfo.h"
#include "core/app/edition.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "fuzzsupport.h"

#include <QLocale>

#include <cstdlib>
#include <memory>

namespace gx::fuzz
{

namespace
{

struct Reference {
    SilentDialogService dialogs;
    std::unique_ptr<TTavDM> dataModule;
    std::unique_ptr<TGxTavCatalogue> catalogue;
    std::unique_ptr<TGxTavProjectContext> context;
};

// Kept for the whole process on purpose: the fuzzer ends with exit().
Reference &reference()
{
    static Reference *r = [] {
        auto *made = new Reference;
        made->dataModule = std::make_unique<TTavDM>(QStringLiteral(GX_FUZZ_REFERENCE_DB),
                                                    QByteArray(build::DefaultReferenceDbPassword),
                                                    TGxAppTavProgrammeMode::ORN);
        // The catalogue reads through the data module's connection, so the module is made first
        // and kept beside it.
        made->catalogue = std::make_unique<TGxTavCatalogue>(made->dataModule->GetConnection());
        made->catalogue->Initialize();
        made->context.reset(new TGxTavProjectContext{
            *made->catalogue, made->dialogs, QStringLiteral("Gx-Orn"), QStringLiteral("1.0"), QByteArray(),
            editionInfo(TGxAppTavProgrammeMode::ORN), QLocale(QLocale::French, QLocale::Canada)});
        return made;
    }();
    return *r;
}

} // namespace

const TGxTavProjectContext &ReferenceContext()
{
    return *reference().context;
}

QString LastMessage()
{
    // Nothing here resets this text between inputs, so it may come from an earlier one.
    return reference().dialogs.lastMessage;
}

void StartTarget(void (*writeSeeds)(const QString &folder))
{
    const QString seeds = qEnvironmentVariable("GX_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    ReferenceContext();
}

} // namespace gx::fuzz
