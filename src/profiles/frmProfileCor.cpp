/*
 * Lists the letter templates, merges the chosen one into an editable box and sends the box's text
 * to the print request or the mail dialog. The radio buttons set LetterKind and MailBy, and those
 * two fields decide where cmdSendLetter_Click sends the text. Anything that goes out first passes
 * through outgoingText, which may rewrite the box. Posting to the contact history is a separate
 * step that takes only the name of the selected row.
 */
#include "profiles/frmProfileCor.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "common/TextBoxes.h"
#include "platform/Clock.h"
#include "platform/MailService.h"
#include "platform/UiService.h"
#include "profiles/ProfileHistory.h"
#include "requests/ProfilePrints.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brv {

namespace {

// Post, send and close call this even when no letter is selected and they had nothing else to do.
void stampProfileCor() { App().LastActivityTime = Clock::now(); }

} // namespace

// The profile's values are copied into m_values, so the merge does not depend on the caller's
// object once the window is open. Widgets are built and connected first, and the list is filled at
// the end.
frmProfileCor::frmProfileCor(const LetterValues& values, QWidget* parent) : QDialog(parent), m_values(values) {
    setObjectName("frmProfileCor");
    setWindowTitle("Create Profile Correspondence");
    setModal(true);
    resize(760, 520);

    // Only slot 2 of the array is filled; slots 0 and 1 stay null.
    lblCaption[2] = new QLabel("Create Profile Correspondence", this);
    lblCaption[2]->setObjectName("lblCaption(2)");
    QFont heading = lblCaption[2]->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblCaption[2]->setFont(heading);
    lstLetter = new QListWidget(this);
    lstLetter->setObjectName("lstLetter");
    // A hidden label that keeps the id of the last merged letter as text, "0" until one is
    // double-clicked.
    lblCorrespondenceID = new QLabel("0", this);
    lblCorrespondenceID->setObjectName("lblCorrespondenceID");
    lblCorrespondenceID->hide();
    txtCorrespondence = new RichTextBox(this);
    txtCorrespondence->setObjectName("txtCorrespondence");
    // Pasted text arrives without formatting, which matches the reading back by toPlainText.
    txtCorrespondence->setAcceptRichText(false);
    // Qt makes radio buttons exclusive among those with the same parent. Each pair therefore needs
    // its own group box, or choosing "Email" would untick "Letter".
    auto* kind = new QGroupBox(this);
    auto* kindLayout = new QVBoxLayout(kind);
    const char* kinds[] = {"Letter", "Correspondence"};
    for (int i = 0; i < 2; ++i) {
        optCorrespondence[i] = new QRadioButton(kinds[i], kind);
        optCorrespondence[i]->setObjectName(QString("optCorrespondence(%1)").arg(i));
        kindLayout->addWidget(optCorrespondence[i]);
    }
    fraFrameS2 = new QGroupBox("Transmit via ", this);
    fraFrameS2->setObjectName("fraFrameS(2)");
    auto* via = new QVBoxLayout(fraFrameS2);
    const char* ways[] = {"Postal Mail", "Email"};
    for (int i = 0; i < 2; ++i) {
        optMailBy[i] = new QRadioButton(ways[i], fraFrameS2);
        optMailBy[i]->setObjectName(QString("optMailBy(%1)").arg(i));
        via->addWidget(optMailBy[i]);
    }
    chkNoGraphic = new QCheckBox("Print On Your Letterhead Forrms", this);
    chkNoGraphic->setObjectName("chkNoGraphic");
    chkNoGraphic->setToolTip("If Unchecked will print the Logo Graphic File ");
    cmdSendLetter = new QPushButton("Send Letter", this);
    cmdSendLetter->setObjectName("cmdSendLetter");
    cmdPost = new QPushButton("Post to Contact History", this);
    cmdPost->setObjectName("cmdPost");
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("Double Click to Select a Letter:", this));
    side->addWidget(lstLetter, 1);
    side->addWidget(kind);
    side->addWidget(fraFrameS2);
    side->addWidget(chkNoGraphic);
    auto* body = new QHBoxLayout;
    body->addLayout(side, 1);
    body->addWidget(txtCorrespondence, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSendLetter, cmdPost, cmdClose}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption[2]);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    connect(lstLetter, &QListWidget::itemDoubleClicked, this, &frmProfileCor::lstLetter_DblClick);
    connect(cmdPost, &QPushButton::clicked, this, &frmProfileCor::cmdPost_Click);
    connect(cmdSendLetter, &QPushButton::clicked, this, &frmProfileCor::cmdSendLetter_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmProfileCor::cmdClose_Click);
    for (int i = 0; i < 2; ++i) {
        connect(optCorrespondence[i], &QRadioButton::clicked, this, [this, i] { optCorrespondence_Click(i); });
        connect(optMailBy[i], &QRadioButton::clicked, this, [this, i] { optMailBy_Click(i); });
    }

    // The load.
    for (const LetterName& l : GetLetterNames()) {
        // Naming the list as parent also appends the item. The template's id travels in UserRole,
        // where lstLetter_DblClick picks it up.
        auto* item = new QListWidgetItem(l.Name, lstLetter);
        item->setData(Qt::UserRole, l.OtherID);
    }
    // setChecked does not emit clicked, so no handler runs here; the two ticks agree with
    // LetterKind and MailBy, which both start at 0.
    optCorrespondence[0]->setChecked(true);
    optMailBy[0]->setChecked(true);
}

void frmProfileCor::lstLetter_DblClick() {
    const QListWidgetItem* item = lstLetter->currentItem();
    if (!item) return;
    const qint32 id = item->data(Qt::UserRole).toInt();
    lblCorrespondenceID->setText(QString::number(id));
    // Each double click merges afresh and replaces the whole box, including what was typed into
    // it.
    QString text = MergeProfileLetter(GetLetterTemplate(id), m_values);
    // The box keeps lines by LF alone.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtCorrespondence->setPlainText(text);
}

// Works from the list's current row and does nothing without one. The text in the box is not
// handed on, so edits to the letter do not reach the history entry.
void frmProfileCor::cmdPost_Click() {
    if (const QListWidgetItem* item = lstLetter->currentItem())
        InsertProfileCH(m_values.ProfileID, Clock::today(), item->text(), QString());
    stampProfileCor();
}

QString frmProfileCor::outgoingText() {
    QString text = txtCorrespondence->toPlainText();
    if (FollowCardProtection() && !text.trimmed().isEmpty()) {
        const QString masked = ReplaceAllCardNumbers(text, false);
        // The box is rewritten only when masking changed something, because setPlainText resets
        // the cursor and the undo history. The rewrite is needed: SendLetterByEmail reads the box
        // again.
        if (masked != text) {
            txtCorrespondence->setPlainText(masked);
            text = masked;
        }
    }
    return text;
}

// Needs a selected row and LetterKind 0. MailBy 0 then prints the text returned here, and MailBy 1
// opens the mail dialog. The masking comes first, so it can change the box even when nothing is
// sent.
void frmProfileCor::cmdSendLetter_Click() {
    const QString text = outgoingText();
    if (lstLetter->currentItem() && LetterKind == 0) {
        if (MailBy == 0) {
            RequestPrint(rpt::lh::PrintLetter, LetterPrint{text, chkNoGraphic->isChecked()}, this, "Letter",
                         m_values.ProfileID);
        } else {
            SendLetterByEmail();
        }
    }
    stampProfileCor();
}

void frmProfileCor::SendLetterByEmail() {
    MailMessage message;
    // An empty address becomes a single space, so the message's recipient field is not an empty
    // string.
    message.to = m_values.EmailAddress.isEmpty() ? QStringLiteral(" ") : m_values.EmailAddress;
    message.subject = "A Letter for you from " + GetOption(opt::ConfirmationText1);
    message.body = txtCorrespondence->toPlainText();
    // The dialog is the concierge's check: it sends or is cancelled there.
    ComposeMail(message, this);
}

void frmProfileCor::cmdClose_Click() {
    stampProfileCor();
    accept();
}

void frmProfileCor::optCorrespondence_Click(int index) {
    if (index < 0 || index > 1) return;
    LetterKind = qint16(index);
}

void frmProfileCor::optMailBy_Click(int index) {
    if (index < 0 || index > 1) return;
    MailBy = qint16(index);
    // The letterhead choice is only used by the print, so the box hides for e-mail. Its tick is
    // kept and counts again when postal mail is chosen.
    chkNoGraphic->setVisible(index == 0);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmProfileCor.cpp"
