#include "pages/measures/measurespage.h"

#include "pages/measures/thresholdbar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gx::ui
{

MeasuresPage::MeasuresPage(QWidget *parent) : QWidget(parent), m_thresholdBar(new ThresholdBar(this))
{
    setObjectName(QStringLiteral("lcTechnicalData"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Étape 2 : les mesures"), this));
    layout->addStretch();
    layout->addWidget(m_thresholdBar);
}

void MeasuresPage::setDocument(gx::ProjectDocument *document)
{
    m_document = document;
}

void MeasuresPage::setAnalysisMode(bool) {}
void MeasuresPage::setMeasureDialog(gx::ui::TfrmAjoutMesure *) {}
void MeasuresPage::addMeasure() {}
void MeasuresPage::modifyMeasure() {}
void MeasuresPage::removeMeasure() {}
void MeasuresPage::expandAll() {}
void MeasuresPage::collapseAll() {}

bool MeasuresPage::canAdd() const
{
    return m_document != nullptr;
}

bool MeasuresPage::canModifyOrRemove() const
{
    return false;
}

bool MeasuresPage::hasRows() const
{
    return false;
}

ThresholdBar *MeasuresPage::thresholdBar() const
{
    return m_thresholdBar;
}

} // namespace gx::ui
