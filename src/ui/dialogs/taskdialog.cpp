#include "ui/dialogs/taskdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace gx::ui
{

namespace
{

// For Custom, hasIcon comes back false and the returned pixmap is a mere filler, which the
// constructor ignores.
QStyle::StandardPixmap iconFor(TMorvDlgType type, bool &hasIcon)
{
    hasIcon = true;
    switch (type) {
    case TMorvDlgType::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TMorvDlgType::Error:
        return QStyle::SP_MessageBoxCritical;
    case TMorvDlgType::Information:
        return QStyle::SP_MessageBoxInformation;
    case TMorvDlgType::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    case TMorvDlgType::Custom:
        break;
    }
    hasIcon = false;
    return QStyle::SP_MessageBoxInformation;
}

// Messages are shown as written: an exception text with "<" must not turn into markup.
QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Alt and the first letter answers: the captions of one set start with different letters (Oui, Non,
// Annuler, Relancer; Yes, No, Cancel, Retry). "OK" is Enter's.
QString withMnemonic(const QString &caption)
{
    if (caption.isEmpty() || caption == QLatin1String("OK"))
        return caption;
    return QLatin1Char('&') + caption;
}

} // namespace

// In French, the arrow that setExpanded puts beside this text is what tells the two states apart.
QString expanderCaption(TMorvLangue language, bool expanded)
{
    if (language == mlFR)
        return QStringLiteral("Détails");
    return expanded ? QStringLiteral("Click to hide") : QStringLiteral("Click to see more");
}

TMorvTaskDialog::TMorvTaskDialog(const DialogRequest &request, QWidget *parent)
    : QDialog(parent), m_language(request.language)
{
    setWindowTitle(request.title.isEmpty() ? defaultDialogTitle(request.type, request.language)
                                           : request.title);
    setModal(true);
    // A dialog: a title and a close box, never the minimise and maximise buttons of a window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    bool hasIcon = false;
    QStyle::StandardPixmap pixmap = iconFor(request.type, hasIcon);
    // A message that asks (Oui, Non) shows the question mark, whatever type the caller gave it.
    if (request.type == TMorvDlgType::Information &&
        (request.buttons & (buttonBit(mmbYes) | buttonBit(mmbNo))))
        pixmap = QStyle::SP_MessageBoxQuestion;
    if (hasIcon) {
        auto *icon = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
    }
    auto *column = new QVBoxLayout;
    buildTexts(request, column);
    top->addLayout(column, 1);
    layout->addLayout(top);
    buildExpander(request, layout);
    buildButtons(request, layout);
    setMinimumWidth(380);
}

void TMorvTaskDialog::buildTexts(const DialogRequest &request, QVBoxLayout *column)
{
    if (!request.message.isEmpty()) {
        QLabel *instruction = textLabel(request.message, this);
        QFont font = instruction->font();
        font.setBold(true);
        // The scale is relative to the label's own font: 10 points become 12.5.
        font.setPointSizeF(font.pointSizeF() * 1.25);
        instruction->setFont(font);
        instruction->setObjectName(QStringLiteral("mainInstruction"));
        column->addWidget(instruction);
    }
    if (!request.content.isEmpty()) {
        QLabel *content = textLabel(request.content, this);
        content->setObjectName(QStringLiteral("content"));
        column->addWidget(content);
    }
    // Takes the spare height below the texts, so that they stay at the top beside the icon.
    column->addStretch();
}

// Without an expandable text both members stay null and setExpanded is not connected, which is why
// it can use them unchecked.
void TMorvTaskDialog::buildExpander(const DialogRequest &request, QVBoxLayout *layout)
{
    if (request.expanded.isEmpty())
        return;
    m_expandButton = new QToolButton(this);
    m_expandButton->setCheckable(true);
    m_expandButton->setAutoRaise(true);
    m_expandButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_expanded = textLabel(request.expanded, this);
    m_expanded->setObjectName(QStringLiteral("expanded"));
    connect(m_expandButton, &QToolButton::toggled, this, &TMorvTaskDialog::setExpanded);
    layout->addWidget(m_expandButton, 0, Qt::AlignLeft);
    layout->addWidget(m_expanded);
    // A new checkable button is already unchecked, so toggled has not fired; this call sets the
    // first arrow and caption and hides the text.
    setExpanded(false);
}

void TMorvTaskDialog::setExpanded(bool expanded)
{
    m_expandButton->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_expandButton->setText(expanderCaption(m_language, expanded));
    m_expanded->setVisible(expanded);
    adjustSize();
}

void TMorvTaskDialog::buildButtons(const DialogRequest &request, QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    if (!request.verification.isEmpty()) {
        m_verification = new QCheckBox(request.verification, this);
        row->addWidget(m_verification);
    }
    row->addStretch();
    // The buttons keep the fixed order of the button set, whatever the platform's habits.
    QPushButton *defaultPush = nullptr;
    for (int b = mmbOK; b <= mmbRetry; ++b) {
        const auto button = static_cast<TMorvMsgDlgButton>(b);
        if (!(request.buttons & buttonBit(button)))
            continue;
        auto *push = new QPushButton(withMnemonic(request.captionOf(button)), this);
        push->setObjectName(QStringLiteral("button%1").arg(100 + b));
        const int code = buttonResult(button);
        connect(push, &QPushButton::clicked, this, [this, code] { done(code); });
        row->addWidget(push);
        if (b == request.defaultButton)
            defaultPush = push;
        m_buttons << push;
    }
    if (!defaultPush && !m_buttons.isEmpty())
        defaultPush = m_buttons.first();
    if (defaultPush) {
        defaultPush->setDefault(true);
        defaultPush->setFocus();
    }
    layout->addLayout(row);
}

// QDialog's own reject() would end with 0 (Rejected) instead of a button code.
void TMorvTaskDialog::reject()
{
    // Escape and the close box end the dialog without a button.
    done(mrCancel);
}

DialogReply TMorvTaskDialog::reply() const
{
    DialogReply reply;
    reply.result = result();
    // m_verification is null when the request had no check box text; the reply then says
    // unchecked.
    reply.verificationChecked = m_verification && m_verification->isChecked();
    return reply;
}

} // namespace gx::ui
