// The parts of the support console: the table and column browser at the left, the block of
// query types with the finders' delete buttons, the coded finder's names and the archive
// test, and the test panel shown on demand.
#pragma once
#include <QFrame>
#include <QWidget>

namespace brv {

class frmQMaster;

class QMasterBrowserPane : public QWidget {
public:
    QMasterBrowserPane(frmQMaster& w, QWidget* parent);
};

class QMasterFindersPane : public QWidget {
public:
    QMasterFindersPane(frmQMaster& w, QWidget* parent);
};

// The test panel ("picOthers"), hidden until "Test Panel" is pressed.
class QMasterTestPanel : public QFrame {
public:
    QMasterTestPanel(frmQMaster& w, QWidget* parent);
};

} // namespace brv
