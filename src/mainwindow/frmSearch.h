// The main window of the desk. It opens the database when it loads and closes it when it
// closes; a database that cannot be opened ends the program with the reason.
#pragma once
#include <QMainWindow>

namespace brv {

class frmSearch : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);
    // The load handler; a database that cannot be opened ends the program (ProgramEnded).
    void Form_Load();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloaded = false;
};

} // namespace brv
