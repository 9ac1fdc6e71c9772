// The entry window's side of the limousine dispatch: the entry handed over as plain values,
// the window out of sight while the dispatch program runs, and the confirmation written back.
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/LimousineDispatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brv {

bool frmLogbook::TransmitToODS(OdsSendKind kind) {
    const LimousineDispatch& dispatch = GetLimousineDispatch();
    if (!dispatch.transmit) return false;
    OdsEntry entry;
    entry.firstName = txtFirstName->text();
    entry.lastName = txtLastName->text();
    entry.room = txtRoomNumber->text();
    entry.refDateText = txtSelect[0]->text();
    entry.refDate = ReadDateText(entry.refDateText.trimmed());
    entry.logId = lblLogBookID->text();
    entry.userName = App().User.CurrentConcierge;
    entry.conciergeId = App().User.CurrentConciergeID;
    for (int k = 0; k < kRows; ++k) {
        entry.labels[size_t(k)] = lblLabel[size_t(k)]->text();
        entry.values[size_t(k)] = txtTextBox[size_t(k)]->note();
    }
    // Out of the dispatch program's way while it runs: minimized, not hidden, since hiding a
    // window that was opened modally would end its modal run.
    const OdsTransmission sent = dispatch.transmit(entry, kind, [this](bool shown) {
        if (!shown) {
            showMinimized();
            return;
        }
        showNormal();
        raise();
        activateWindow();
    });
    if (!sent.checked) {
        if (kind == OdsSendKind::Booking) picFrame[2]->setFocus();
        return false;
    }
    if (!sent.done) {
        cmdExitDE->setFocus();
        return false;
    }
    // The same number again (a cancellation) leaves the row, and the panel, unchanged.
    NoteBox* confirmationRow = txtTextBox[size_t(sent.confirmationRow)];
    if (confirmationRow->note() != sent.confirmation) confirmationRow->setNote(sent.confirmation);
    if (kind == OdsSendKind::Cancellation) {
        // The Cancel box's own handler marks the entry and saves it.
        return true;
    }
    cmdSave_Click(2);
    setBox(chkComplete, true);
    cmdSave_Click(0);
    return true;
}

void frmLogbook::imgODS_DblClick() {
    try {
        // The panel stays open for the confirmation; a save that does not go through sends nothing.
        KeepDEPanelOpen = true;
        cmdSave_Click(2);
        KeepDEPanelOpen = false;
        if (!LastSaveStored) return;
        cmdSave_Click(0);
        if (!LastSaveStored) return;
        TransmitToODS(OdsSendKind::Booking);
    } catch (const std::exception& e) {
        KeepDEPanelOpen = false;
        ShowInlineFormError(QStringLiteral("imgODS_DblClick"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

} // namespace brv
