// The logbook entry window's stepping through the opener's list: the next or the previous
// entry of the list the window was opened from, after the unsaved edits are offered for saving.
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "logbook/EntryWindowReads.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace brv {

using namespace entry_window;

// ---- Stepping -------------------------------------------------------------------------------

void frmLogbook::stopStepping() {
    imgNext[0]->hide();
    imgNext[1]->hide();
    m_request.stepIndex = -1;
}

void frmLogbook::imgNext_DblClick(int index) {
    if (m_state.StepBusy) return;
    const qsizetype count = m_request.stepIds.size();
    if (m_request.stepIndex < 0 || m_request.stepIndex >= count) return;
    if (guestViewer()) {
        m_state.DataChanged = false;
        m_state.DEDataChanged = false;
    }
    // Unsaved edits are offered for saving as Close offers them; a failed save keeps the entry,
    // and so does a question nobody answered.
    std::optional<bool> save;
    if (shown(cmdSave[0]) && (m_state.DataChanged || m_state.DEDataChanged) && !(save = askToSave())) return;
    if (save && *save) {
        if (m_state.DEDataChanged && shown(picFrame[2])) {
            cmdSave_Click(2);
            if (!m_state.SaveClickDone) return;
        }
        if (!m_store->SaveLogEntry()) return;
    }
    m_panel->LastEntryType.clear();
    m_state.DataChanged = false;
    m_state.DEDataChanged = false;
    m_state.StepBusy = true;
    try {
        int& at = m_request.stepIndex;
        if (index == 0 && at + 1 < count) ++at;
        else if (index == 1 && at > 0) --at;
        imgNext[0]->setVisible(at + 1 < count);
        imgNext[1]->setVisible(at > 0);
        m_store->setLogId(m_request.stepIds.at(at));
        m_state.loading = true;
        m_store->loadEntry();
        m_state.loading = false;
        if (lblPicProfileID->text() != lblProfileID->text()) {
            picFrame[0]->show();
            picFrame[1]->hide();
        }
        m_store->SetStatusFlags();
        imgShowForm->setVisible(cboTypes->currentIndex() >= 0 && DesignReads().CheckForAnyDE(categoryId()) > 0);
        m_state.DataChanged = false;
        m_state.DEDataChanged = false;
        SetDisplayOptions();
        if (!App().DatabaseReady)
            for (QWidget* w : {static_cast<QWidget*>(cmdSave[0]), static_cast<QWidget*>(cmdSave[1]),
                               static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdClear)})
                w->hide();
    } catch (const std::exception& e) {
        m_state.loading = false;
        ShowFormError(QStringLiteral("imgNext_DblClick"), QStringLiteral("frmLogbook"), asProcError(e));
    }
    m_state.StepBusy = false;
}

// ---- Deleting -------------------------------------------------------------------------------

// ---- Notes on archived entries ----------------------------------------------------------------

} // namespace brv
