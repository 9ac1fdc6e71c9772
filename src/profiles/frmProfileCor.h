// "Create Profile Correspondence": the hotel's letter templates for the profile open in the
// editor. A double click merges a letter with the profile's values (as the editor showed them
// when it opened this window); the concierge edits the result, prints it on letterhead or
// mails it through the desk's mail dialog, and posts the letter to the contact history.
#pragma once
#include "profiles/ProfileLetters.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace brv {

class frmProfileCor : public QDialog {
    Q_OBJECT
public:
    explicit frmProfileCor(const LetterValues& values, QWidget* parent = nullptr);

    std::array<QLabel*, 3> lblCaption{};  // 2 the heading
    QListWidget* lstLetter;
    QLabel* lblCorrespondenceID;
    QTextEdit* txtCorrespondence;
    std::array<QRadioButton*, 2> optCorrespondence{};  // Letter, Correspondence
    QGroupBox* fraFrameS2;                             // "Transmit via "
    std::array<QRadioButton*, 2> optMailBy{};          // Postal Mail, Email
    QCheckBox* chkNoGraphic;
    QPushButton *cmdSendLetter, *cmdPost, *cmdClose;

    qint16 LetterKind = 0;  // 0 a letter, 1 correspondence (not sent)
    qint16 MailBy = 0;      // 0 postal mail, 1 e-mail

    void lstLetter_DblClick();
    void cmdPost_Click();
    void cmdSendLetter_Click();
    void cmdClose_Click();
    void optCorrespondence_Click(int index);
    void optMailBy_Click(int index);
    // The letter's text as it goes out: with card protection on, every card number masked.
    QString outgoingText();

private:
    void SendLetterByEmail();
    LetterValues m_values;
};

} // namespace brv
