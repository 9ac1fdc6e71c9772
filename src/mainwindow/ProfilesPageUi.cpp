/*
 * Builds a tab page with one row of search fields and buttons above a profile grid. It only
 * creates and arranges the controls: no signal is connected and no list is filled here.
 */
#include "mainwindow/ProfilesPageUi.h"

#include "mainwindow/MainIconsUi.h"
#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

ProfilesPage::ProfilesPage(frmSearch& owner) : MainTabPage(owner, "tabPageProfiles", "Profiles") {
    lblSelectPI0 = label("lblSelectPI(0)", "Last Name:");
    txtSelectPI = lineEdit("txtSelectPI");
    auto* lblFilter = label("lblProfileFilter", "Profile Type:");
    cboProfileFilter = comboBox("cboProfileFilter");
    auto* lblSort = label("lblProfileSort", "Sort By:");
    cboProfileSort = comboBox("cboProfileSort");
    pbSearch3 = button("pbSearch(3)", "Search", icon::Search);
    pbAddProfile = button("pbAddProfile", "Add a Profile", icon::AddProfile);
    pbImport = button("pbImport", "Import", icon::Import);
    // The button starts hidden but still joins the row below; a hidden widget takes no room in a
    // layout.
    pbImport->hide();
    grdProfiler = grid("grdProfiler");

    auto* row = new QHBoxLayout;
    row->addWidget(lblSelectPI0);
    // Stretch 2, 1 and 1 share the row's spare width: of 400 pixels the name box gets 200 and each
    // combo box 100.
    row->addWidget(txtSelectPI, 2);
    row->addWidget(lblFilter);
    row->addWidget(cboProfileFilter, 1);
    row->addWidget(lblSort);
    row->addWidget(cboProfileSort, 1);
    row->addWidget(pbSearch3);
    row->addWidget(pbAddProfile);
    row->addWidget(pbImport);

    auto* layout = new QVBoxLayout(this);
    // The row was made without a parent; addLayout() makes it a child of the page's layout, which
    // then owns it.
    layout->addLayout(row);
    layout->addWidget(grdProfiler, 1);
}

} // namespace brv
