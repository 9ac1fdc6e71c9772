// The profile editor's indicator panel: the profile's values in their grid, and Add, Change
// and Delete of one value.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/SaveChecks.h"
#include "common/modCommon.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/frmProfileEdit.h"
#include "profiles/frmProfileEditPages.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/modCommonCards.h"

#include <QPushButton>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace brv {

// Shows the profile's indicators in a grid and writes them back one value at a time. A
// double-click copies a grid row into the type combo, the text box and lblProfilePIID, which
// carries the row's id as text and holds "0" once nothing is picked. Add takes the type and the
// value; Change and Delete also need a positive id, so a row must be picked first. After a write
// the grid is rebuilt from the stored rows, keeping row 0 as its header and the id in column 3.
void frmProfileEdit::fillIndicators() {
    grdProfiler->setRows(1);
    for (const IndicatorRow& r : GetProfilePI(profileId(), App().User.IsAuthorized)) {
        const int row = grdProfiler->rows();
        grdProfiler->setRows(row + 1);
        grdProfiler->setTextMatrix(row, 0, r.PreferenceType);
        grdProfiler->setTextMatrix(row, 1, r.PreferenceSelection);
        grdProfiler->setTextMatrix(row, 3, QString::number(r.ProfilePIID));
    }
}

// The hint list runs parallel to the combo: item i of lstEntryHint belongs to type i. With no type
// chosen (index -1) or a list shorter than the combo, the hint is blank.
void frmProfileEdit::cboProfileType_Click() {
    const int i = cboProfileType[0]->currentIndex();
    lblEntryHint->setText(i >= 0 && i < lstEntryHint->count() ? lstEntryHint->item(i)->text() : QString());
}

// Add (change false) or Change: the typed value under the chosen type. False when refused or
// when the write failed; the typed value then stays in the box.
bool frmProfileEdit::savePanelValue(bool change) {
    // Values belong to a stored profile (the panel stays covered until the first save).
    if (profileId() <= 0) return false;
    if (txtProfileSelection->text().isEmpty() || cboProfileType[0]->currentIndex() < 0) {
        Ui().msgBox(change ? "Please enter information into all fields before selecting the Change button.  Thank you."
                           : "Please enter information into all fields before selecting the Add button.  Thank you.");
        return false;
    }
    // toInt gives 0 for a blank or non-numeric label, so the test below treats both like "0",
    // nothing picked.
    const qint32 rowId = lblProfilePIID->text().trimmed().toInt();
    if (change && rowId <= 0) {
        Ui().msgBox("Please select the Profile Indicator before pressing the Change button.  Thank you.");
        return false;
    }
    QString value = txtProfileSelection->text();
    value = CleanText(value, false);
    // The cleaned value ("&" as "and") may be longer than typed: weighed before the box takes it.
    if (!TextsFitColumns({{txtProfileSelection, QStringLiteral("Selection:"), QStringLiteral("ProfilePI"),
                           QStringLiteral("PreferenceSelection"), value}}))
        return false;
    // From here the box shows exactly what would be stored, so after a card refusal or a failed
    // write the user goes on from the cleaned text.
    txtProfileSelection->setText(value);
    // A card number is never kept as an indicator, however short the value.
    if (FollowCardProtection() && CheckForCCNumber(QString(value), false)) {
        Ui().msgBox("A Credit Card Number may Not be stored as a Profile Indicator");
        txtProfileSelection->setFocus();
        return false;
    }
    const QString type = cboProfileType[0]->currentText();
    const qint32 sequence = cboProfileType[0]->currentData().toInt();
    // Change finds its row by the indicator's own id; Add ignores any picked id and always makes a
    // new row under the profile.
    const bool ok = change ? UpdateProfilePI(rowId, type, sequence, value)
                           : InsertProfilePI(profileId(), type, sequence, value);
    // The refill comes before the result is tested, so the grid shows what is stored even after a
    // failed write.
    fillIndicators();
    if (!ok) return false;
    txtProfileSelection->clear();
    // Dropping the id keeps a later Change or Delete from reaching the row just handled. The type
    // stays chosen, ready for another value of the same kind.
    lblProfilePIID->setText("0");
    cboProfileType[0]->setFocus();
    return true;
}

void frmProfileEdit::cmdAddXP_Click() { savePanelValue(false); }

void frmProfileEdit::cmdChangeXP_Click() { savePanelValue(true); }

void frmProfileEdit::cmdDeleteXP_Click() {
    const qint32 rowId = lblProfilePIID->text().trimmed().toInt();
    // Type, text and id together stand for a picked row, but only the id is used for the deletion;
    // edits made to the text since the pick play no part.
    if (txtProfileSelection->text().isEmpty() || cboProfileType[0]->currentIndex() < 0 || rowId <= 0) {
        Ui().msgBox("Please select the Profile Indicator before pressing the Delete button.  Thank you.");
        return;
    }
    // The result is a failure code, with 0 for success, the reverse of the bool that the insert
    // and update return.
    const qint32 failed = DeleteProfilePI(rowId);
    fillIndicators();
    if (failed != 0) return;
    grdProfiler->setHighLight(false);
    cboProfileType[0]->setCurrentIndex(-1);
    lblEntryHint->clear();
    txtProfileSelection->clear();
    lblProfilePIID->setText("0");
    cboProfileType[0]->setFocus();
}

void frmProfileEdit::grdProfiler_DblClick() {
    const UserState& u = App().User;
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::profiles::MaintainIndicators, App().User)) {
        Ui().msgBox(RightRefusal(right::profiles::MaintainIndicators));
        return;
    }
    // Row 0 is the header, so fewer than two rows means there is nothing to pick.
    if (grdProfiler->rows() < 2) return;
    int row = grdProfiler->mouseRow();
    // A mouse position on the header or outside the rows falls back to the grid's current row; if
    // that is the header too, nothing is picked.
    if (row < 1 || row >= grdProfiler->rows()) row = grdProfiler->row();
    if (row < 1) return;
    grdProfiler->setHighLight(true);
    grdProfiler->setRow(row);
    grdProfiler->setCol(0);
    grdProfiler->setColSel(grdProfiler->cols() - 1);
    // This id is what Change and Delete act on, whatever is typed afterwards.
    lblProfilePIID->setText(grdProfiler->textMatrix(row, 3));
    const QString type = grdProfiler->textMatrix(row, 0);
    for (int i = 0; i < cboProfileType[0]->count(); ++i)
        if (cboProfileType[0]->itemText(i) == type) {
            cboProfileType[0]->setCurrentIndex(i);
            // Called directly so that the hint follows the type set from code.
            cboProfileType_Click();
            break;
        }
    txtProfileSelection->setText(grdProfiler->textMatrix(row, 1));
}

// The combo cboProfileType[0] is only placed here, not created, so it must exist before this page
// is built.
ProfileIndicatorsPage::ProfileIndicatorsPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    using profile_edit::named;
    setObjectName("picFrame(0)");
    w.grdProfiler = named(new FlexGrid(this), "grdProfiler");
    w.lblEntryHint = named(new QLabel("", this), "lblEntryHint");
    w.txtProfileSelection = named(new QLineEdit(this), "txtProfileSelection");
    LimitLength(w.txtProfileSelection, 250);
    w.cmdAddXP = named(new QPushButton("Add", this), "cmdAddXP");
    w.cmdChangeXP = named(new QPushButton("Change", this), "cmdChangeXP");
    w.cmdDeleteXP = named(new QPushButton("Delete", this), "cmdDeleteXP");
    // The trips stand in the indicators' place while shown (frmProfileEditLogbook.cpp).
    w.grdTrips = named(new FlexGrid(this), "grdTrips");
    w.grdTrips->hide();
    // The caption is also the state of the switch: cmdTrips_Click compares it with kShowTrips, so
    // the two texts must stay equal.
    w.cmdTrips = named(new QPushButton("Show Trip History", this), "cmdTrips");
    auto* l = new QGridLayout(this);
    l->addWidget(w.grdProfiler, 0, 0, 1, 4);
    // Both grids take the same cells, which works because cmdTrips_Click shows one and hides the
    // other.
    l->addWidget(w.grdTrips, 0, 0, 1, 4);
    l->addWidget(new QLabel("Profile Indicator:", this), 1, 0);
    l->addWidget(w.cboProfileType[0], 1, 1, 1, 3);
    l->addWidget(w.lblEntryHint, 2, 1, 1, 3);
    l->addWidget(new QLabel("Selection:", this), 3, 0);
    l->addWidget(w.txtProfileSelection, 3, 1, 1, 3);
    auto* b = new QHBoxLayout;
    for (QPushButton* x : {w.cmdAddXP, w.cmdChangeXP, w.cmdDeleteXP}) b->addWidget(x);
    b->addStretch();
    b->addWidget(w.cmdTrips);
    l->addLayout(b, 4, 0, 1, 4);
    l->setRowStretch(0, 1);
    l->setColumnStretch(1, 1);
}

} // namespace brv
