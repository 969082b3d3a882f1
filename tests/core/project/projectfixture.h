#pragma once

#include "core/catalogue/catalogue.h"
#include "core/project/project.h"
#include "support/recordingdialogservice.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace gx::test
{

// The test catalogue of tests/data/project, loaded once per process for each list of extra SQL
// files (an empty list: the plain catalogue).
TGxTavCatalogue &projectCatalogue(const QStringList &extraSql = {});

// A fresh project on the test catalogue, with a recording dialog service and a French (Canada)
// locale for the numbers it formats.
class ProjectFixture : public ::testing::Test
{
public:
    const TGxTavMesureChoix *choix(int mesureId, int choixId) const;
    const TGxTavGainControl *control(int id) const;

protected:
    void SetUp() override { useCatalogue(projectCatalogue()); }

    // Replaces the project by a new one on another catalogue.
    void useCatalogue(TGxTavCatalogue &catalogue);

    // A building of the project, already defined.
    TGxTavSite &addSite(TGxProgramme programme, TGxTavNature nature, TGxTavSource source, double area,
                        int vocationId = 10);
    // A new implemented measure of the catalogue measure with that ID.
    std::unique_ptr<TGxTavMesureImplantee> mesure(int mesureId) const;
    // An entered-figures measure (modes 8 and 9) with kWh savings for electricity and natural gas.
    std::unique_ptr<TGxTavMesureImplantee> saisie(int mesureId, double elecKWh, double gazKWh = 0) const;

    RecordingDialogService dialogs;
    std::unique_ptr<TGxTavProjectContext> context;
    std::unique_ptr<TGxTavProject> project;
};

} // namespace gx::test
