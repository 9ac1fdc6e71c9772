/*
 * Builds the event search page: the way of selecting, one entry row, type and sort choices, a
 * button column and two grids. The entry controls of the different selections are created together
 * and share one row; those not needed at the start are hidden rather than left out, so a change of
 * selection only has to show and hide. Showing them, and filling the combo boxes and grids, is
 * left to the code that uses the page.
 */
#include "mainwindow/EventsPageUi.h"

#include "mainwindow/MainIconsUi.h"
#include "mainwindow/frmSearch.h"
#include "platform/FlexGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace brv {

EventsPage::EventsPage(frmSearch& owner) : MainTabPage(owner, "tabPageEvents", "Events") {
    fraSelectBy = frame("fraOneOfMany(4)", "Select by");
    optAccess = selectByOptions(
        fraSelectBy, {{20, "Event Date"}, {21, "Event Name"}, {22, "Location"}, {23, "Updated Date"}, {24, "None"}}, 5);
    // None is the starting choice, so the date controls begin hidden below; a date option as the
    // default would need them shown here.
    optAccess[24]->setChecked(true);

    lblSelect1 = label("lblSelect(1)", "Enter Event Name:");
    txtEventSearch = lineEdit("txtEventSearch");
    datepickEventsFrom = datePicker("datepickEventsFrom");
    pbThrough0 = button("pbThrough(0)", "Through", icon::Through);
    datepickEventsTo = datePicker("datepickEventsTo");
    imgClearEvent = button("imgClearEvent", QString());
    imgClearEvent->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    imgClearEvent->setFlat(true);
    cboSelect1 = comboBox("cboSelect(1)");
    // An explicit hide holds when the page itself is shown, so the combo box stays away until
    // something calls show on it.
    cboSelect1->hide();
    lblType = label("lblEventType", "Event Type:");
    cboEventType = comboBox("cboEventType");
    lblSort = label("lblEventSort", "Sort By:");
    cboEventSort = comboBox("cboEventSort");
    pbSearch1 = button("pbSearch(1)", "Search", icon::Search);
    pbNewEvent = button("pbNewEvent", "Add an &Event", icon::NewEvent);
    pbImportEvents = button("pbImportEvents", "Import Events", icon::ImportEvents);
    grdSearch1 = grid("grdSearch(1)");
    grdEvents = grid("grdEvents");
    grdEvents->hide();
    // The event search, its clearing and the import come with the events area.
    for (QWidget* w : std::initializer_list<QWidget*>{pbSearch1, imgClearEvent, pbImportEvents}) w->hide();
    // The dates show while a date option is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{datepickEventsFrom, pbThrough0, datepickEventsTo}) w->hide();

    // The entry row: the name box, or the two dates with the "Through" button between them.
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(lblSelect1);
    entryRow->addWidget(txtEventSearch, 1);
    entryRow->addWidget(datepickEventsFrom);
    entryRow->addWidget(pbThrough0);
    entryRow->addWidget(datepickEventsTo);
    // Has the same stretch as the name box: with one of them hidden the other fills the row, with
    // both visible they split the spare width.
    entryRow->addWidget(cboSelect1, 1);
    entryRow->addWidget(imgClearEvent);

    auto* choices = new QHBoxLayout;
    choices->addWidget(lblType);
    choices->addWidget(cboEventType, 1);
    choices->addSpacing(12);
    choices->addWidget(lblSort);
    choices->addWidget(cboEventSort, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(pbSearch1);
    buttons->addWidget(pbNewEvent);
    buttons->addWidget(pbImportEvents);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(fraSelectBy);
    left->addLayout(entryRow);
    left->addLayout(choices);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdSearch1, 1);
    // Has no stretch factor, while grdSearch1 has 1, so with both grids visible the spare height
    // goes to grdSearch1.
    layout->addWidget(grdEvents);
}

void EventsPage::Prepare() { form.setDefaultButton(pbSearch1); }

} // namespace brv
