#include "ui/mainwindow/aboutpage.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{
const char *const Licence = "Logiciel propriétaire de Nordavel. Tous droits réservés.";
} // namespace

AboutPage::AboutPage(QWidget *parent) : QWidget(parent), m_facts(new QLabel(this))
{
    setObjectName(QStringLiteral("bvtsAPropos"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    auto *title = new QLabel(QStringLiteral("À propos"), this);
    title->setObjectName(QStringLiteral("lblAProposTitre"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    title->setFont(font);
    layout->addWidget(title);
    m_facts->setObjectName(QStringLiteral("lblAPropos"));
    m_facts->setTextFormat(Qt::PlainText);
    m_facts->setWordWrap(true);
    // Selected and copied into a message to the support, by mouse or keyboard.
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_facts->setFocusPolicy(Qt::StrongFocus);
    m_facts->setAccessibleName(QStringLiteral("À propos"));
    layout->addWidget(m_facts);
    layout->addStretch(1);
}

void AboutPage::setFacts(const Facts &facts)
{
    const QStringList lines{
        QStringLiteral("Version du programme : %1").arg(facts.programVersion),
        QStringLiteral("Version du catalogue de référence : %1").arg(facts.catalogueVersion),
        QStringLiteral("Licence : %1").arg(QString::fromUtf8(Licence)),
        QStringLiteral("Réglages : %1").arg(QDir::toNativeSeparators(facts.settingsFile)),
        QStringLiteral("Copies de récupération : %1").arg(QDir::toNativeSeparators(facts.recoveryFolder)),
        QStringLiteral("Journal des événements : %1")
            .arg(facts.eventLogFile.isEmpty() ? QStringLiteral("journal du système")
                                              : QDir::toNativeSeparators(facts.eventLogFile)),
    };
    m_facts->setText(lines.join(QLatin1Char('\n')));
    m_facts->setAccessibleDescription(m_facts->text());
}

QString AboutPage::text() const
{
    return m_facts->text();
}

} // namespace gx::ui
