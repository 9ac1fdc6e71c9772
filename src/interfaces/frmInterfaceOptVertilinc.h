// Tab 5 of "Interface Options", "Vertlinc Interface": the switch of the Vertilinc contact
// interface and the contact keywords and contact types chosen for it. A double-click on an
// available keyword or type adds it to the chosen ones; one on a chosen row takes it out.
#pragma once
#include "interfaces/VertilincChoices.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace brv {

class FlexGrid;
class frmInterfaceOpt;

class InterfaceVertilincPage : public QWidget {
    Q_OBJECT
public:
    explicit InterfaceVertilincPage(frmInterfaceOpt& window);

    // The four grids' columns, no rows.
    void FormatGrids();
    // The switch, the available keywords and types, and the chosen ones.
    void loadChoices();

    // The handlers take the grid row the mouse was on (0: the header).
    void grdKeywords_DblClick(int mouseRow);
    void grdKeywordsS_DblClick(int mouseRow);
    void grdTypes_DblClick(int mouseRow);
    void grdTypesS_DblClick(int mouseRow);
    void cmdSaveV_Click();

    // The names a chosen grid lists, top to bottom.
    QStringList chosenKeywords() const;
    QStringList chosenTypes() const;

    QCheckBox* chkEnableV;
    FlexGrid* grdKeywords;
    FlexGrid* grdKeywordsS;
    FlexGrid* grdTypes;
    FlexGrid* grdTypesS;
    QPushButton* cmdSaveV;

private:
    frmInterfaceOpt& m_window;
    VertilincChoices m_loaded; // what the tab showed once loaded, or stored last
};

} // namespace brv
