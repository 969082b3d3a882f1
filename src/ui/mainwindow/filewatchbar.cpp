#include "ui/mainwindow/filewatchbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace gx::ui
{

FileWatchBar::FileWatchBar(QWidget *parent) : QFrame(parent), m_message(new QLabel(this))
{
    setObjectName(QStringLiteral("barFichierModifie"));
    setAccessibleName(QStringLiteral("Fichier du projet modifié"));
    setAttribute(Qt::WA_StyledBackground);
    // The colours of a warning, readable on any theme.
    setStyleSheet(
        QStringLiteral("#barFichierModifie { background: #fff4ce; border-bottom: 1px solid #e0c060; }"
                       " #barFichierModifie QLabel { color: #3b2f00; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    m_message->setObjectName(QStringLiteral("lblFichierModifie"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message, 1);
    m_reload =
        button(QStringLiteral("btnRecharger"), QStringLiteral("Recharger"), &FileWatchBar::reloadRequested);
    m_save = button(QStringLiteral("btnEnregistrerFichier"), QStringLiteral("Enregistrer"),
                    &FileWatchBar::saveRequested);
    m_ignore =
        button(QStringLiteral("btnIgnorer"), QStringLiteral("Ignorer"), &FileWatchBar::ignoreRequested);
    for (QPushButton *b : {m_reload, m_save, m_ignore})
        layout->addWidget(b);
    hide();
}

QPushButton *FileWatchBar::button(const QString &name, const QString &text, void (FileWatchBar::*signal)())
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAccessibleName(text);
    // A click must not pull the focus out of the field being typed in.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, signal);
    return b;
}

void FileWatchBar::showChange(TGxFileFingerprint::Change change)
{
    using Change = TGxFileFingerprint::Change;
    if (change == Change::None) {
        hide();
        return;
    }
    const bool gone = change == Change::Gone;
    m_message->setText(gone ? QStringLiteral("Le fichier du projet a été supprimé ou déplacé.")
                            : QStringLiteral("Le fichier du projet a été modifié par un autre programme."));
    m_message->setAccessibleName(m_message->text());
    m_reload->setVisible(!gone);
    m_save->setVisible(gone);
    show();
}

} // namespace gx::ui
