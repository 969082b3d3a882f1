#include "pages/incentive/incentivepage.h"

#include "project/project.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gx::ui
{

IncentivePage::IncentivePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lcIncentive"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Étape 3 : validation et sommaire de l’appui"), this));
    layout->addStretch();
}

void IncentivePage::setDocument(gx::ProjectDocument *document)
{
    m_document = document;
}

void IncentivePage::setAnalysisMode(bool) {}
void IncentivePage::setBonificationDialog(gx::ui::TfrmDetailAppui *) {}
void IncentivePage::enterStep(Qt::KeyboardModifiers) {}
void IncentivePage::addBonification() {}
void IncentivePage::modifyBonification() {}
void IncentivePage::removeBonification() {}

bool IncentivePage::canAddBonification() const
{
    return m_document != nullptr;
}

bool IncentivePage::canModifyOrRemoveBonification() const
{
    return false;
}

ThresholdState IncentivePage::thresholdState(const gx::TGxTavProject &project)
{
    return {0, project.GetSeuilAdmissibiliteString(), !project.GetIsAdmissible()};
}

} // namespace gx::ui
