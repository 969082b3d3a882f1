#include "ui/dialogs/validation/frmvalidation.h"

#include "ui/dialogs/validation/validationdetailmodel.h"

#include "core/catalogue/validationinfo.h"
#include "core/project/site.h"
#include "core/validation/validationwithinfo.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

// A grid that says "<Non applicable>" when it has no row.
class DetailGrid : public QTableView
{
public:
    explicit DetailGrid(QWidget *parent = nullptr) : QTableView(parent)
    {
        // Tab leaves the grid for the next control; the arrows move within it.
        setTabKeyNavigation(false);
    }

protected:
    // The grid paints first, as its own drawing would otherwise cover the text. The painter works
    // on the viewport because that is the widget a scroll area draws its content on.
    void paintEvent(QPaintEvent *event) override
    {
        QTableView::paintEvent(event);
        if (model() && model()->rowCount() == 0) {
            QPainter painter(viewport());
            painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
            painter.drawText(viewport()->rect(), Qt::AlignCenter, QStringLiteral("<Non applicable>"));
        }
    }
};

// A titled group holding one wrapped text.
QGroupBox *textGroup(const QString &name, const QString &title, const QString &labelName, QLabel *&label)
{
    // The group starts without a parent; the dialog becomes its owner when the constructor adds it
    // to the layout.
    auto *group = new QGroupBox(title);
    group->setObjectName(name);
    label = new QLabel(group);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    (new QVBoxLayout(group))->addWidget(label);
    return group;
}

} // namespace

TfrmValidation::TfrmValidation(QWidget *parent) : QDialog(parent), m_model(new ValidationDetailModel(this))
{
    setObjectName(QStringLiteral("frmValidation"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(675, 350);
    resize(720, 400);

    auto *problemGroup = textGroup(QStringLiteral("grpProbleme"), QStringLiteral("Problème de saisi cerné"),
                                   QStringLiteral("lblProbleme"), m_problem);
    // The rule's solution is kept with the dialog but not shown.
    m_solutionGroup = textGroup(QStringLiteral("grpSolution"), QStringLiteral("Solution"),
                                QStringLiteral("lblSolution"), m_solution);
    // A hidden widget takes no room in the layout, so the grid moves up under the problem text.
    m_solutionGroup->hide();

    m_grid = new DetailGrid(this);
    m_grid->setObjectName(QStringLiteral("grdDetails"));
    m_grid->setAccessibleName(QStringLiteral("Liste des catégories/mesures problématiques"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    // These calls need existing sections, so the model must be set first; it reports three columns
    // even without a result. The description takes the width that the two number columns leave.
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("btnFermer"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(problemGroup);
    layout->addWidget(m_solutionGroup);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
}

// Keeps the address of xValid in the model. A caller that uses fill() alone must keep the result
// alive until another one replaces it.
void TfrmValidation::fill(const TGxTavValidationInfoWithInfo &xValid)
{
    const bool hasDetails = xValid.ListItem().Count() > 0;
    if (!hasDetails || !xValid.Site())
        setWindowTitle(QStringLiteral("??"));
    else
        setWindowTitle(QStringLiteral("Validation des mesures du bâtiment : ") + xValid.Site()->Name);
    m_problem->setText(xValid.ValidationInfo().Desc());
    m_solution->setText(xValid.ValidationInfo().Solution());
    m_model->setResult(&xValid);
}

void TfrmValidation::Afficher(const TGxTavValidationInfoWithInfo &xValid)
{
    fill(xValid);
    exec();
    // The result belongs to the project's next validation run: forget it.
    m_model->setResult(nullptr);
}

} // namespace gx::ui
