// The dated status messages of one contact or logbook category: list, add, change, delete,
// and the one template every owner's messages may start from.
#pragma once
#include "messaging/Ticklers.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace brv {

class FlexGrid;

class frmTickler : public QDialog {
    Q_OBJECT
public:
    // ownerKey: "C" and a contact's ID or "L" and a category's ID; ownerName its name.
    frmTickler(const QString& ownerKey, const QString& ownerName, QWidget* parent = nullptr);

    QLabel* lblTicklerID;
    QLabel* lblWorkSchedule;
    QLabel* lblOwner;
    QCheckBox* chkSelect;
    QGroupBox* fraDoW;
    std::array<QCheckBox*, 7> chkWorkSchedule{};
    std::array<QFrame*, 7> shpSchedule{};       // the mark around the weekday box that has the focus
    std::array<QLineEdit*, 2> txtSelect{};
    std::array<QToolButton*, 2> picDropDown{};  // their calendars
    QToolButton* imgClear;                      // clears the weekdays
    QPlainTextEdit* txtTMessage;
    QLabel* lblCounter;
    std::array<QPlainTextEdit*, 6> txtSample{};
    QPlainTextEdit* txtTemplate;
    FlexGrid* grdTickler;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdClear;
    QPushButton* cmdClose;
    QPushButton* cmdSaveT;

    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdSaveT_Click();
    void ClearTickler();
    void grdTickler_DblClick(int row);
    void txtSample_DblClick(int index);
    void picDropDown_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps of the builder, each one group of controls, in the order the window tabs
    // through them; the dates' frame and the samples' grid are placed by layOut.
    void buildDays();
    QGroupBox* buildDates();
    QGridLayout* buildMessageBoxes();
    void layOut(QGroupBox* fraFrame, QGridLayout* samples);
    void InitTicklerGrid();
    void fillList();
    // Whether the list shows the message.
    bool listed(qint32 id) const;
    QString named(QString text) const;
    static QString asShown(const QString& text);
    TicklerOwner m_owner;
    QString m_name;
    QString m_storedMessage; // the picked message as stored, kept by a save that did not change it
};

} // namespace brv
