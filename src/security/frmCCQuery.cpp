/*
 * Asks the user whether a text holds a valid card number and returns the answer. AskCCQuery builds
 * the dialog, fills it through setQuestion and runs it modally; a button click ends it through
 * done, whose code becomes the result. The dialog neither removes the number nor writes the record
 * its captions speak of; it only reports the choice.
 */
#include "security/frmCCQuery.h"

#include "common/TextBoxes.h"
#include "platform/UiService.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brv {

int AskCCQuery(const QString& boxName, const QString& formTitle, const QString& text, QWidget* owner) {
    frmCCQuery question(owner);
    question.setQuestion(boxName, formTitle, text);
    const int answer = Ui().showModal(&question);
    // Anything but the two answers becomes 0, so a caller must handle three results and not take
    // "not Yes" for No.
    return answer == vb::vbYes || answer == vb::vbNo ? answer : 0;
}

frmCCQuery::frmCCQuery(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCCQuery"));
    setWindowTitle(QStringLiteral("Credit Card Detected"));
    // Only the two answers end the question.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);

    // The position is the label's index, used by the fonts, the layout and setQuestion. Entries 3
    // and 5 are empty until setQuestion fills in the box and the window.
    const char* const captions[] = {
        "If YES, the number will be removed.",
        "If NO, the number will be stored as is and a record will be written to the Suspicious Activity Report.",
        "We have detected what appears to be a credit card number in ",
        "",
        "Credit Card numbers are not allowed to be stored in",
        "",
        "Does this contain a valid credit card number?"};
    for (int i = 0; i < 7; ++i) {
        lblCaption[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        lblCaption[i]->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
    }
    QFont bold = lblCaption[3]->font();
    bold.setBold(true);
    for (int i : {3, 5, 6}) lblCaption[i]->setFont(bold);
    lblCaption[1]->setWordWrap(true);

    rtfText = new RichTextBox(this);
    rtfText->setObjectName(QStringLiteral("rtfText"));
    rtfText->setReadOnly(true);

    for (int i = 0; i < 2; ++i) {
        cmdResponse[i] = new QPushButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), this);
        cmdResponse[i]->setObjectName(QStringLiteral("cmdResponse(%1)").arg(i));
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(cmdResponse[i], &QPushButton::clicked, this, [this, i] { cmdResponse_Click(i); });
    }
    // Enter therefore answers Yes unless the focus has moved to the other button.
    cmdResponse[0]->setDefault(true);

    auto line = [](QLabel* fixed, QLabel* named) {
        auto* row = new QHBoxLayout;
        row->addWidget(fixed);
        row->addWidget(named);
        row->addStretch();
        return row;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdResponse[0]);
    buttons->addWidget(cmdResponse[1]);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    // The rows follow the reading order, not the index order: where the number was found, the
    // text, the question, the buttons, then what each answer does.
    layout->addLayout(line(lblCaption[2], lblCaption[3]));
    layout->addLayout(line(lblCaption[4], lblCaption[5]));
    layout->addWidget(rtfText, 1);
    layout->addWidget(lblCaption[6], 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->addWidget(lblCaption[0]);
    layout->addWidget(lblCaption[1]);
    resize(520, 360);
}

void frmCCQuery::setQuestion(const QString& boxName, const QString& formTitle, const QString& text) {
    lblCaption[3]->setText(boxName.toUpper());
    lblCaption[5]->setText(formTitle.toUpper());
    // Set as plain text, so anything in it that looks like markup is shown as typed.
    rtfText->setPlainText(text);
}

void frmCCQuery::cmdResponse_Click(int index) { done(index == 0 ? vb::vbYes : vb::vbNo); }

// Hiding the close button does not stop other close requests, such as a keyboard shortcut of the
// window system; ignoring the event keeps the question open.
void frmCCQuery::closeEvent(QCloseEvent* event) { event->ignore(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmCCQuery.cpp"
