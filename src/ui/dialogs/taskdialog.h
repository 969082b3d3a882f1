#pragma once

#include "core/app/dialogservice.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace gx::ui
{

// The task dialog behind every message of the program: an icon by type, the main instruction in
// large bold type, the content text, an expandable text behind a toggle, the buttons in their fixed
// order (OK, Oui, Non, Annuler, Relancer) and an optional verification check box. The result is the
// code of the pressed button; Escape or the window's close box gives 2 (Cancel).
class TMorvTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TMorvTaskDialog(const DialogRequest &request, QWidget *parent = nullptr);

    DialogReply reply() const;

    // For the tests and for keyboard navigation: the parts as built.
    const QList<QPushButton *> &commandButtons() const { return m_buttons; }
    QCheckBox *verificationBox() const { return m_verification; }
    QToolButton *expandButton() const { return m_expandButton; }
    QLabel *expandedLabel() const { return m_expanded; }

public slots:
    void reject() override;

private:
    void buildTexts(const DialogRequest &request, QVBoxLayout *column);
    void buildExpander(const DialogRequest &request, QVBoxLayout *layout);
    void buildButtons(const DialogRequest &request, QVBoxLayout *layout);
    void setExpanded(bool expanded);

    TMorvLangue m_language = mlFR;
    QList<QPushButton *> m_buttons;
    QCheckBox *m_verification = nullptr;
    QToolButton *m_expandButton = nullptr;
    QLabel *m_expanded = nullptr;
};

// Caption of the expand toggle: "Détails" in French in both states.
QString expanderCaption(TMorvLangue language, bool expanded);

} // namespace gx::ui
