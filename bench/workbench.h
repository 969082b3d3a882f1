#pragma once

#include "benchmarks.h"
#include "core/app/dialogservice.h"
#include "core/app/tavdm.h"
#include "core/catalogue/catalogue.h"
#include "core/db/database.h"
#include "core/project/project.h"
#include "projectgenerator.h"
#include "storagebaseline.h"

#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace gx::bench
{

// Counts what the core would have shown: a generated project must compute without a single message.
class CountingDialogService : public IDialogService
{
public:
    DialogReply show(const DialogRequest &request) override
    {
        messages << request.message;
        return DialogReply{};
    }
    QStringList messages;
};

// What every benchmark shares, made once per run: the bundled catalogue, a project context keyed as
// the program keys its files, the generated projects by size, their files as our code saves them,
// and their rows for the write baseline. Files go to a temporary folder (TMPDIR).
class Workbench
{
public:
    static Workbench &Get();

    db::Database &Reference() { return m_dataModule->GetConnection(); }
    TGxTavCatalogue &Catalogue() { return *m_catalogue; }
    const TGxTavProjectContext &Context() const { return *m_context; }
    const QByteArray &ProjectKey() const { return m_context->dbPassword; }
    CountingDialogService &Dialogs() { return m_dialogs; }

    static constexpr TGxProgramme Programme = 3;

    // The generated project of that many buildings (seeded by its size).
    TGxTavProject &Project(int buildings);
    const GeneratedProjectInfo &Info(int buildings);
    // Its file as SaveToFile wrote it, made once.
    const QString &SavedFile(int buildings);
    const std::vector<StoredTable> &Tables(int buildings);
    QString Scratch(const QString &name) const { return m_dir.filePath(name); }

private:
    Workbench();

    QTemporaryDir m_dir;
    CountingDialogService m_dialogs;
    // The reference connection as the program opens it.
    std::unique_ptr<TTavDM> m_dataModule;
    std::unique_ptr<TGxTavCatalogue> m_catalogue;
    std::unique_ptr<TGxTavProjectContext> m_context;
    std::map<int, std::unique_ptr<TGxTavProject>> m_projects;
    std::map<int, GeneratedProjectInfo> m_infos;
    std::map<int, QString> m_files;
    std::map<int, std::vector<StoredTable>> m_tables;
};

// The reference database the benchmarks read: GX_TAVDATA_PATH, else the one the build made.
QString ReferenceDatabasePath();

} // namespace gx::bench
