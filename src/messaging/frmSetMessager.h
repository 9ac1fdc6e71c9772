// The reminders about a logbook entry: the chosen staff, groups or everyone are shown the
// entry when the chosen day and time come.
#pragma once
#include "requests/frmSetMessager.h"

#include <QDialog>
#include <array>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace brv {

class frmSetMessager : public QDialog {
    Q_OBJECT
public:
    explicit frmSetMessager(const EntryReminderRequest& entry, QWidget* parent = nullptr);

    QListWidget* lstConcierges;
    QListWidget* lstSelected;
    QLineEdit* txtMessageText;  // hidden: the entry's ID, the message queued
    QDateEdit* datepickMain;
    QTimeEdit* timepickMain;
    QLabel* lblTime;
    std::array<QPushButton*, 4> cmdNow{};
    QPushButton* cmdSave;
    QPushButton* cmdExit;

    void cmdNow_Click(int index);
    void cmdSave_Click();
};

} // namespace brv
