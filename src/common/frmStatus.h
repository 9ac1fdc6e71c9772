// Progress window of the schema upgrade: which table is being converted and how far.
#pragma once
#include <QLabel>
#include <QWidget>

namespace brv {

class frmStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);
    QLabel* lblHeader;
    QLabel* lblProcess;
    QLabel* lblStatus;
    QLabel* lblTop;
    QLabel* imgStatus;
};

} // namespace brv
