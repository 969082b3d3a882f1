#include "ui/mainwindow/statuspanels.h"

#include <QLabel>
#include <QStatusBar>

namespace gx::ui
{

namespace
{

QLabel *panel(QStatusBar *bar, const QString &name, const QString &caption, int width, Qt::Alignment align)
{
    auto *label = new QLabel(bar);
    label->setObjectName(name);
    // A screen reader reads what the panel shows (a label's name is its text unless one is set); the
    // caption says which panel it is.
    label->setAccessibleDescription(caption);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(4);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

// A panel's width is the product's, or more when the texts it shows need it in the user's font.
void fitPanel(QLabel *label, std::initializer_list<const char *> texts)
{
    int width = label->width();
    for (const char *text : texts)
        width = qMax(width, label->fontMetrics().horizontalAdvance(QString::fromUtf8(text)) + 16);
    label->setFixedWidth(width);
}

} // namespace

StatusPanels::StatusPanels(QStatusBar *bar)
    : QObject(bar), m_state(panel(bar, QStringLiteral("sbEtat"), QStringLiteral("État"), 100, Qt::AlignLeft)),
      m_program(
          panel(bar, QStringLiteral("sbProgramme"), QStringLiteral("Programme"), 170, Qt::AlignHCenter)),
      m_part(panel(bar, QStringLiteral("sbVolet"), QStringLiteral("Volet"), 150, Qt::AlignHCenter)),
      m_file(panel(bar, QStringLiteral("sbFichier"), QStringLiteral("Fichier"), 0, Qt::AlignLeft)),
      m_version(panel(bar, QStringLiteral("sbVersion"), QStringLiteral("Version"), 0, Qt::AlignHCenter)),
      m_indicator(
          panel(bar, QStringLiteral("sbIndicateur"), QStringLiteral("Indicateur"), 40, Qt::AlignHCenter))
{
    fitPanel(m_state, {"Données modifiées", "Nouveau projet"});
    fitPanel(m_program, {"programme Systèmes industriels", "programme Bâtiments"});
    fitPanel(m_part, {"volet Mesures prescriptives", "Volet prescriptif", "Volet sur mesure"});
    bar->setSizeGripEnabled(true);
    bar->addWidget(m_state);
    bar->addWidget(m_program);
    bar->addWidget(m_part);
    bar->addWidget(m_file, 1);
    m_version->setMinimumWidth(80);
    bar->addWidget(m_version);
    bar->addWidget(m_indicator);
    m_indicator->hide();
    // A long path is cut in its middle so that both the folder's start and the file name show; the
    // whole path stays in the tooltip.
    m_file->setMinimumWidth(120);
}

void StatusPanels::setState(const QString &text)
{
    m_state->setText(text);
}

QString StatusPanels::state() const
{
    return m_state->text();
}

void StatusPanels::setProgram(const QString &program, const QString &part)
{
    m_program->setText(program);
    m_part->setText(part);
}

void StatusPanels::setFileName(const QString &fileName)
{
    m_file->setToolTip(fileName);
    m_file->setAccessibleName(fileName); // the whole path, not the shortened text
    const int room = qMax(40, m_file->width() - 12);
    m_file->setText(m_file->fontMetrics().elidedText(fileName, Qt::ElideMiddle, room));
}

void StatusPanels::setVersion(const QString &version)
{
    m_version->setText(version);
}

} // namespace gx::ui
