// The logbook category pick list. The opener asks for the categories and shows the window;
// afterwards picked() holds the picked category, or "CANCEL".
#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace brv {

// What the list offers: the logbook categories, or nothing.
enum class PickList { None, LogbookCategories };

class frmShowList : public QDialog {
    Q_OBJECT
public:
    explicit frmShowList(QWidget* parent = nullptr, PickList list = PickList::None);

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
    // The picked entry; "CANCEL" when the window closed without a pick.
    const QString& picked() const { return m_picked; }

private:
    PickList m_list;
    QString m_picked = QStringLiteral("CANCEL");
    bool m_unloaded = false;
};

} // namespace brv
