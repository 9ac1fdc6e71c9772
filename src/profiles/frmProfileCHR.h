// "Setup Recurring Contacts": a dated series of contact-history entries of one contact type
// for the profile open in the editor, every day, week, second week or month from a starting
// date through a through date. The editor hands over the profile, the contact type and its
// contact date box's text; it refills its grid once the window returns.
#pragma once
#include "profiles/ProfileHistory.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class frmProfileCHR : public QDialog {
    Q_OBJECT
public:
    frmProfileCHR(qint32 profileId, const QString& contactType, const QString& startText, QWidget* parent = nullptr);

    std::array<QLabel*, 3> lblCaption{};       // 1 "Recurring Entries for:", 2 the contact type
    std::array<QLineEdit*, 2> txtSelect{};     // 0 starting date, 1 through date
    std::array<QPushButton*, 2> picDropDown{};
    std::array<QGroupBox*, 3> fraFramer{};     // 0 the pattern, 1 the weekday, 2 the day of the month
    std::array<QRadioButton*, 4> optRecur{};   // Daily, Weekly, BiWeekly, Monthly
    QLabel *lblEvery, *lblDoW;
    QLineEdit* txtDayOfMonth;
    QPushButton *cmdSave, *cmdClose, *imgAbout;

    RecurPattern Pattern = RecurPattern::Daily;
    int written() const { return m_written; }  // entries the last Save wrote

    void txtSelect_Change();
    void optRecur_Click(int index);
    void cmdSave_Click();
    void cmdClose_Click();
    void picDropDown_Click(int index);
    void imgAbout_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint32 m_profileId;
    int m_written = 0;
};

} // namespace brv
