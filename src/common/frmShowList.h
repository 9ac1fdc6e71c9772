// The logbook category pick list. The opener sets App().Handover.PickedListValue to "LogTypes" and
// shows the window; afterwards PickedListValue holds the picked category, or "CANCEL".
#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace brv {

class frmShowList : public QDialog {
    Q_OBJECT
public:
    explicit frmShowList(QWidget* parent = nullptr);

    QLabel* lblCaption;
    QLabel* lblInstructions;
    QListWidget* lstMain;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    void Form_Load();
    void lstMain_Click();
    void lstMain_DblClick();
    void cmdSelect_Click();
    void cmdCancel_Click();

    // True when the load closed the window (no categories): showing it does nothing then.
    bool unloaded() const { return m_unloaded; }
    int exec() override;

private:
    bool m_unloaded = false;
};

} // namespace brv
