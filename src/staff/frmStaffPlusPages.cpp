// The staff window's pages beyond the member's own fields: the rights pages and their boxes,
// the logbook categories a member may use, the message groups and the export of the list.
#include "staff/frmStaffPlus.h"

#include "app/Addressee.h"
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/JoinedNames.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/clsMousePtr.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmOtherData.h"
#include "security/Passwords.h"
#include "security/SecurityLog.h"
#include "staff/RightsVocabulary.h"
#include "staff/StaffHooks.h"
#include "staff/StaffMaintenance.h"
#include "staff/StaffRecords.h"
#include "staff/StaffRights.h"
#include "staff/StaffPlusShared.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

using namespace staff_plus;

// ---- Pages ----

void frmStaffPlus::tsTab_Click(int index) {
    // Setting the tab bar's index in code can bring control back here while the flag is up. That
    // nested call must stop at once, or it would run the page checks a second time.
    if (m_tabBusy) {
        App().LastActivityTime = Clock::now();
        return;
    }
    // Tabs count from 0 and pages from 1, so tab index 2 is page 3, and its widget sits at index 2
    // of stkPages.
    const int page = index + 1;
    if (page == m_page) return;
    m_tabBusy = true;
    // Since m_page changes only after a page has loaded, it still names the page on show and can
    // undo a refused tab change. The flag comes down after the index is set, so that the change
    // this causes is ignored.
    const auto back = [this] {
        tsTab->setCurrentIndex(m_page - 1);
        m_tabBusy = false;
    };
    // The pages from 2 up read and write rows by the member's id, so they need a saved member. The
    // id label holds "0" until there is one, and the window then returns to the identity page.
    if (page >= 2 && lblConciergeID->text() == "0") {
        Ui().msgBox("You must select a Staff Member before accessing this tab.");
        m_page = 1;
        back();
        stkPages->setCurrentIndex(0);
        return;
    }
    // The boxes are read as they stand on the identity page, saved or not, so ticking one of them
    // closes pages 3 to 5 at once. Page 2 stays open to these members.
    if (page >= 3 && (chkAuthority->isChecked() || chkLanguageOnly->isChecked() || chkRestricted->isChecked())) {
        Ui().msgBox("This tab is not available for this Staff Member.");
        back();
        return;
    }
    const qint32 member = memberId();
    // A page is filled before it is shown, and again at each entry, so edits on pages 2 to 5 that
    // were not saved are replaced by the stored values. Page 1 has no case here, so what was typed
    // there survives a visit to another page.
    switch (page) {
    case 2:
        lstLSkill->clear();
        GetOtherData("Language", lstLSkill, false, false, false);
        GetVodezodizEverL(member);
        break;
    case 3:
        fillCloneSources(cboSelect);
        loadRights(member, false);
        // Disabling a box only stops the user from changing it. loadRights can still set both
        // boxes, so they go on showing the stored right. The size test guards the second one
        // because the array's length is not fixed by its type.
        chkTabs[0]->setEnabled(false);
        if (chkTab[5].size() > 15) chkTab[5][15]->setEnabled(false);
        break;
    case 4:
        lstSelected->clear();
        // This call sets chkAll from the stored schedule, so it must come before the test of
        // chkAll below. In the other order the test would see the value left by the member shown
        // before.
        GetVodezodizEverL(member);
        fillCloneSources(cboSelectL);
        fillCategories();
        // With chkAll ticked no names are moved: the left list stays complete and the selected
        // list stays empty.
        if (!chkAll->isChecked()) moveStoredNames(member, "U", lstCategories, lstSelected);
        break;
    case 5:
        lstSelectedR->clear();
        GetVodezodizEverL(member);
        fillCloneSources(cboSelectR);
        // The full list must be in place first, because moveStoredNames can only move names it
        // finds there. The type "R" picks the rental names, as "U" picks the logbook names on page
        // 4.
        fillRentalCategories();
        if (!chkAllR->isChecked()) moveStoredNames(member, "R", lstCategoriesR, lstSelectedR);
        break;
    default:
        break;
    }
    stkPages->setCurrentIndex(page - 1);
    m_page = page;
    m_tabBusy = false;
    App().LastActivityTime = Clock::now();
}

// This only switches the visible subject. loadRights has already filled the boxes of all ten
// subjects on entering page 3, so nothing is read here and ticks on the other subjects are kept.
void frmStaffPlus::tsTabI_Click(int index) {
    if (m_tabIBusy || index == m_subject) return;
    stkSubjects->setCurrentIndex(index);
    m_subject = index;
}

// An array number of -1 means the outer chkTabs boxes, and 0 to 9 mean the subjects in chkTab.
// workingString uses the same numbering, so one loop from -1 to 9 covers boxes and strings alike.
// Numbers above 9 are not caught.
std::vector<QCheckBox*>& frmStaffPlus::boxArray(int array) { return array < 0 ? chkTabs : chkTab[size_t(array)]; }

QLabel* frmStaffPlus::workingString(int array) { return array < 0 ? lblTabs : lblTab[size_t(array)]; }

// Records one box in its array's hidden string, one character per box. These strings, not the
// boxes, are what cmdSave_Click stores for the rights.
void frmStaffPlus::foldBox(int array, int index, bool checked) {
    QLabel* label = workingString(array);
    if (!label) return;
    QString text = label->text();
    // A string too short for the index is first padded with zeros. With "10", index 4 and a ticked
    // box it becomes "10000" and then "10001". Without the padding the write below would fall
    // outside the string.
    if (index >= text.size()) text = text.leftJustified(index + 1, u'0');
    text[index] = checked ? u'1' : u'0';
    label->setText(text);
}

// Sets the boxes of all areas from the stored rights of one member. When cloning, that member is
// the source, and the key in lblVodezodizEverID must stay that of the member on show, so that a
// later save does not use the source's key.
void frmStaffPlus::loadRights(qint32 member, bool cloning) {
    const auto found = GetConciergeRights(member);
    if (!found) {
        // No row to show: every box starts clear, and the next save adds the row.
        for (int array = -1; array < 10; ++array)
            for (QCheckBox* box : boxArray(array)) box->setChecked(false);
        // The "0" makes cmdSave_Click insert a row instead of updating one.
        if (!cloning) lblVodezodizEverID->setText("0");
        return;
    }
    if (!cloning) lblVodezodizEverID->setText(QString::number(found->VodezodizEverID));
    for (int array = -1; array < 10; ++array) {
        const RightsAreaPage* area = areaOfArray(array);
        const QString* stored = area ? found->rights.area(area->area) : nullptr;
        // An array without a matching area, or an area without a stored string, keeps its boxes as
        // they are.
        if (!stored) continue;
        auto& boxes = boxArray(array);
        // The stored string may be shorter than the array, and boxes past its end are cleared. For
        // example, "101" over five boxes gives ticked, clear, ticked, clear, clear. Any character
        // other than 1 counts as clear.
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(qsizetype(i) < stored->size() && stored->at(i) == u'1');
    }
}

void frmStaffPlus::cmdCheckAll_Click(int index) {
    auto& boxes = boxArray(index);
    // For subject 9 everything is ticked first and the exceptions are cleared afterwards, so an
    // exception that was ticked before the click ends up clear as well.
    for (QCheckBox* box : boxes) box->setChecked(true);
    if (index == 9) {
        // Incident reporting and the placeholders are not offered by "Check All".
        for (size_t i : {3, 4, 5, 15, 16, 17})
            if (i < boxes.size()) boxes[i]->setChecked(false);
    }
    App().LastActivityTime = Clock::now();
}

void frmStaffPlus::cmdUncheckAll_Click(int index) {
    for (QCheckBox* box : boxArray(index)) box->setChecked(false);
}

// Refills a clone box on each entry to its page. The label shows the name after leading blanks, so
// it is trimmed before it is passed on as a name.
void frmStaffPlus::fillCloneSources(QComboBox* box) {
    box->clear();
    try {
        for (const auto& entry : CloneSourceEntries(lblConcierge->text().trimmed())) box->addItem(entry.text, entry.id);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        // Error 3021 is passed over without a message, while other errors are shown. In both cases
        // the page goes on loading with whatever entries were added.
        if (error.number() != 3021) ShowModuleError("GetAllConcierges2Clone", kModDatabase, error);
    }
    // Qt makes the first item added to an empty combo box the current one. Resetting to -1 leaves
    // nothing chosen, which the clone handlers test for before they copy anything.
    box->setCurrentIndex(-1);
}

void frmStaffPlus::cmdClone_Click() {
    if (cboSelect->currentIndex() < 0) {
        Ui().msgBox(kSelectMember);
        return;
    }
    // Only the boxes on the page change here. The copied rights are stored for the member on show
    // when the rights page is saved.
    loadRights(cboSelect->currentData().toInt(), true);
}

void frmStaffPlus::fillCategories() {
    lstCategories->clear();
    const auto& hooks = StaffLogbook();
    // Without this hook the list simply stays empty and no error is shown.
    if (!hooks.categoriesToGrant) return;
    try {
        for (const auto& [name, id] : hooks.categoriesToGrant(MainWindowLists::isChecked(MainCheckBox::AuthorizedUsersOnly))) {
            // Giving the list as parent both adds the item and hands over its ownership, so no
            // separate add or delete is needed. The id travels in the user role, where moveCurrent
            // picks it up.
            auto* item = new QListWidgetItem(name, lstCategories);
            item->setData(Qt::UserRole, id);
        }
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        if (error.number() != 3021) ShowModuleError("GetAllCategories", kModDatabase, error);
    }
}

void frmStaffPlus::fillRentalCategories() {
    lstCategoriesR->clear();
    GetOtherData("Category", lstCategoriesR, false, false, false);
}

// Moves a member's stored names from the full list to the selected list, matching on the exact
// text. The caller must have filled the full list first. With A, B and C on the left and B stored,
// the left keeps A and C and the right shows B. A name without a match on the left is not added.
void frmStaffPlus::moveStoredNames(qint32 member, const QString& type, QListWidget* from, QListWidget* to) {
    to->clear();
    try {
        for (const QString& name : StaffTextNames(member, type)) {
            const int count = from->count();
            for (int i = 0; i < count; ++i) {
                if (from->item(i)->text() != name) continue;
                to->addItem(name);
                // takeItem gives up the list's ownership, so the item must be deleted here. The
                // loop has to end at once, since the removal shifts the later rows and makes the
                // saved count too large.
                delete from->takeItem(i);
                break;
            }
        }
    } catch (const std::exception& e) {
        // The procedure name in the error box follows the type, so the message tells logbook
        // categories from rental ones.
        ShowModuleError(type == "U" ? "GetCategoriesByC" : "GetCategoriesByR", kModDatabase, asProcError(e));
    }
}

void frmStaffPlus::cmdCloneL_Click() {
    if (cboSelectL->currentIndex() < 0) {
        Ui().msgBox(kSelectMember);
        return;
    }
    // The full list is rebuilt because names already selected had been taken out of it, and the
    // source member's names could not be matched against what was left.
    fillCategories();
    moveStoredNames(cboSelectL->currentData().toInt(), "U", lstCategories, lstSelected);
    // The tick for all categories goes only when at least one name came across. A source without
    // names leaves it as it was.
    if (lstSelected->count() > 0) chkAll->setChecked(false);
}

void frmStaffPlus::cmdCloneR_Click() {
    if (cboSelectR->currentIndex() < 0) {
        Ui().msgBox(kSelectMember);
        return;
    }
    // As for the logbook categories, the left list must be whole again before the source's names
    // are moved out of it.
    fillRentalCategories();
    moveStoredNames(cboSelectR->currentData().toInt(), "R", lstCategoriesR, lstSelectedR);
    if (lstSelectedR->count() > 0) chkAllR->setChecked(false);
}

namespace {
// Moves the chosen entry between two lists, and serves both directions for logbook and rental
// categories. The new entry goes to the end of the target list.
void moveCurrent(QListWidget* from, QListWidget* to) {
    QListWidgetItem* item = from->currentItem();
    // Qt can keep a current item that is no longer selected, so both are checked. Otherwise a
    // double click could move an entry that is not highlighted.
    if (!item || !item->isSelected()) return;
    auto* copy = new QListWidgetItem(item->text(), to);
    copy->setData(Qt::UserRole, item->data(Qt::UserRole));
    // The old item goes last, because its text and id are still needed for the copy above.
    delete from->takeItem(from->row(item));
}
} // namespace

void frmStaffPlus::lstCategories_DblClick() { moveCurrent(lstCategories, lstSelected); }
void frmStaffPlus::lstSelected_DblClick() { moveCurrent(lstSelected, lstCategories); }
void frmStaffPlus::lstCategoriesR_DblClick() { moveCurrent(lstCategoriesR, lstSelectedR); }
void frmStaffPlus::lstSelectedR_DblClick() { moveCurrent(lstSelectedR, lstCategoriesR); }

// Loads the schedule values and the languages of a member together. Pages 2, 4 and 5 all call it,
// since the two "all categories" boxes come from the same schedule record as the working days and
// shift hours.
void frmStaffPlus::GetVodezodizEverL(qint32 member) {
    try {
        const StaffSchedule schedule = StaffScheduleOf(member);
        txtShiftHours->setText(schedule.HoursShift);
        chkAll->setChecked(schedule.AllLogs);
        chkAllR->setChecked(schedule.AllRentals);
        const QString days = ScheduleDayFlags(schedule.WorkSchedule);
        lblWorkSchedule->setText(days);
        // The flags hold one character per day in the order of the boxes, so "0111110" ticks boxes
        // 1 to 5. The loop reads seven characters and relies on ScheduleDayFlags giving at least
        // that many.
        for (int i = 0; i < 7; ++i) chkWorkSchedule[size_t(i)]->setChecked(days.at(i) == u'1');
    } catch (const std::exception& e) {
        ShowModuleError("GetVodezodizEverL", kModDatabase, asProcError(e));
        // If the schedule cannot be read the languages are not tried, so one failure does not
        // bring up two error boxes.
        return;
    }
    try {
        lstSLSkill->clear();
        lstSLSkill->addItems(StaffTextNames(member, "L"));
    } catch (const std::exception& e) {
        ShowModuleError("GetLanguageSkills", kModDatabase, asProcError(e));
    }
}

// The language is copied, not moved as the categories are, so the list of available languages
// stays complete.
void frmStaffPlus::lstLSkill_DblClick() {
    QListWidgetItem* item = lstLSkill->currentItem();
    if (!item || !item->isSelected()) return;
    lstSLSkill->addItem(item->text());
}

void frmStaffPlus::lstSLSkill_DblClick() {
    // A single remaining language is removed without looking at the selection. With more than one,
    // the entry must be both current and selected.
    if (lstSLSkill->count() == 1) {
        lstSLSkill->clear();
        return;
    }
    QListWidgetItem* item = lstSLSkill->currentItem();
    if (!item || !item->isSelected()) return;
    delete lstSLSkill->takeItem(lstSLSkill->row(item));
}

void frmStaffPlus::cmdOther_Click() {
    // The available languages are read again only when the editor reports success. The member's
    // own list on the right is not touched.
    if (EditOtherDataList(this, QStringLiteral("Language"))) {
        lstLSkill->clear();
        GetOtherData("Language", lstLSkill, false, false, false);
    }
}

void frmStaffPlus::showSaveError(const QString& procedure, const ProcError& failure) {
    // The save's own refusal, whole: a member no longer stored, another desk's write or a text
    // too long for its column each in plain words.
    ShowModuleError(procedure, kModDatabase, failure);
}

// One handler serves the four Save buttons, and the index says which page's values are written. A
// failed save shows its error and leaves the page as typed, so the user can try again.
void frmStaffPlus::cmdSave_Click(int index) {
    const qint32 member = memberId();
    // Without a saved member there is no row to write to, so nothing happens.
    if (member == 0) return;
    qint32 error = 0;
    // This text is a fallback, used when a save reports an error without filling in its own
    // details.
    ProcError failure(5, QStringLiteral("The page could not be saved."));
    switch (index) {
    case 0: {
        QStringList languages;
        for (int i = 0; i < lstSLSkill->count(); ++i) languages << lstSLSkill->item(i)->text();
        // The working days are taken from the hidden string, not from the seven boxes, so the two
        // must be kept in step.
        error = SaveStaffLanguages(member, languages, lblWorkSchedule->text(), txtShiftHours->text(), &failure);
        if (error) showSaveError("UpdateConciergeSchedule", failure);
        break;
    }
    case 1: {
        RightsStrings rights;
        for (int array = -1; array < 10; ++array) {
            const RightsAreaPage* area = areaOfArray(array);
            if (!area) continue;
            // Each area receives the hidden string of its own array. The null test skips an area
            // for which the rights record has no field.
            if (QString* text = rights.area(area->area)) *text = workingString(array)->text();
        }
        // A known key means the member already has a rights row, which is updated. With "0" a row
        // is inserted.
        if (lblVodezodizEverID->text() != "0") {
            error = UpdateVodezodizEver(member, rights, &failure);
            if (error) showSaveError("UpdateVodezodizEver", failure);
        } else {
            error = InsertVodezodizEver(member, rights, &failure);
            if (error) showSaveError("InsertVodezodizEver", failure);
            else if (const auto row = GetConciergeRights(member))
                lblVodezodizEverID->setText(QString::number(row->VodezodizEverID));
        }
        break;
    }
    case 2:
    case 3: {
        const bool rentals = index == 3;
        QListWidget* selected = rentals ? lstSelectedR : lstSelected;
        // Only the names are handed over, in the order shown, so the ids kept in the items play no
        // part in the save.
        QStringList names;
        for (int i = 0; i < selected->count(); ++i) names << selected->item(i)->text();
        error = SaveStaffCategories(member, rentals ? "R" : "U", (rentals ? chkAllR : chkAll)->isChecked(), names, &failure);
        if (error) showSaveError(rentals ? "UpdateConciergeViewRentals" : "UpdateConciergeViewLogs", failure);
        break;
    }
    default:
        return;
    }
    // These two steps also follow a failed save, once its error box has been closed.
    App().LastActivityTime = Clock::now();
    cmdClose->setFocus();
}

// ---- Message groups ----

void frmStaffPlus::fillMsgGroups() {
    lstMsgGroups->clear();
    GetOtherData("MsgGroup", lstMsgGroups, false, false, false);
}

void frmStaffPlus::lstMsgGroups_Click() {
    // The group's name comes from the item's own data role and not from the text on display. The
    // add, replace and delete handlers then look the group up by this name.
    if (QListWidgetItem* item = lstMsgGroups->currentItem()) txtMsgGroup->setText(item->data(kOtherValueRole).toString());
    // The notice shows the member count of the group tried before, so it must not stay up beside
    // another one.
    picMsgGroupMessage->hide();
}

namespace {
const char* const kMsgGroupHoldsComma = "A Message Group cannot contain a comma: commas keep apart a member's Message "
                                        "Groups.  Please enter it without one.";
// The staff lists' entry for everyone reads "*All BV Users": a group of that name would read as it.
const char* const kMsgGroupReserved = "\"All BV Users\" is the name the staff lists give to everyone: a Message Group "
                                      "cannot take it.  Please enter another name.";
} // namespace

void frmStaffPlus::cmdAddMsgGroup_Click() {
    clsMousePtr hourglass;
    const auto& hooks = StaffMessaging();
    const QString group = txtMsgGroup->text();
    // The button's caption decides the mode: "Add Group" adds, and any other caption renames.
    // Changing the caption text means changing this test as well.
    if (cmdAddMsgGroup->text() == "Add Group") {
        if (group.trimmed().isEmpty()) {
            Ui().msgBox("Cannot Add a Blank Message Group.");
            txtMsgGroup->setFocus();
            return;
        }
        if (HoldsListSeparator(group) || IsReservedGroupName(group)) {
            Ui().msgBox(HoldsListSeparator(group) ? kMsgGroupHoldsComma : kMsgGroupReserved);
            txtMsgGroup->setFocus();
            return;
        }
        // An id above 0 means the name is taken. After that message the code still goes on to
        // refresh the list and clear the fields, whereas a failed insert returns early and keeps
        // them.
        if (GetTheOtherID("MsgGroup", group) > 0)
            Ui().msgBox("The Message Group already exists in the list of available groups.");
        else if (hooks.insertMsgGroup && hooks.insertMsgGroup(group) != 0) {
            txtMsgGroup->setFocus();  // shown; the name stays to be mended
            return;
        }
    } else {
        if (group.trimmed().isEmpty()) {
            Ui().msgBox("Cannot Replace a Blank Message Group.");
            txtMsgGroup->setFocus();
            return;
        }
        // The first field must name an existing group, because it is the one to be renamed.
        const qint32 id = GetTheOtherID("MsgGroup", group);
        if (id <= 0) {
            Ui().msgBox("The Message Group does not exist\rin the list of available types.");
            return;
        }
        const QString replacement = txtReplaceMsgGroup->text();
        if (HoldsListSeparator(replacement) || IsReservedGroupName(replacement)) {
            Ui().msgBox(HoldsListSeparator(replacement) ? kMsgGroupHoldsComma : kMsgGroupReserved);
            txtReplaceMsgGroup->setFocus();
            return;
        }
        // A rename onto another group's name would merge the two groups unasked.
        const qint32 other = GetTheOtherID("MsgGroup", txtReplaceMsgGroup->text());
        // Finding the same id is allowed, since the replacement then leads back to the group being
        // renamed and not to a second one.
        if (other > 0 && other != id) {
            Ui().msgBox("The Message Group already exists in the list of available groups.");
            return;
        }
        // A failed rename (its box shown: a group deleted meanwhile among others) keeps what was typed.
        if (hooks.updateMsgGroup && hooks.updateMsgGroup(group, txtReplaceMsgGroup->text()) != 0) return;
        // After a rename the staff list is filled again as well. Adding a group leaves that list
        // alone.
        GetAllConcierges4Edit();
    }
    fillMsgGroups();
    txtMsgGroup->clear();
    txtReplaceMsgGroup->clear();
}

// A group is deleted only when its member count is known to be zero and the user agrees. A group
// with members brings up the notice with their number instead.
void frmStaffPlus::cmdDeleteMsgGroup_Click() {
    const QString group = txtMsgGroup->text();
    const auto count = CountMsgGroupMembers(group);
    // An empty result means the count failed, which must not be taken for zero, or a group still
    // in use could be deleted.
    if (!count) {
        Ui().msgBox("The members of this Message Group could not be counted.  It was not deleted.");
    } else if (*count > 0) {
        lblMsgGroupCount->setText(QString::number(*count));
        picMsgGroupMessage->show();
    } else if (Ui().msgBox("Press <Yes> to DELETE this Message Group.\rPress <No> if you DO NOT wish to delete.",
                           vb::vbYesNo) == vb::vbYes) {
        if (DeleteMsgGroup(group) != 0) {  // shown; the group stays
            txtMsgGroup->setFocus();
            return;
        }
        // The fields are cleared only after the delete has worked. If it failed, the handler has
        // already returned with the name still in place.
        fillMsgGroups();
        txtMsgGroup->clear();
        txtReplaceMsgGroup->clear();
    }
    txtMsgGroup->setFocus();
}

// Adds the group in the text field to the member's own list on the identity page. A blank name, or
// one the list already holds, is not added, but the field and the selection are still cleared.
void frmStaffPlus::imgMsgGroup_DblClick() {
    const QString group = txtMsgGroup->text().trimmed();
    const auto& holds = StaffMessaging().listHoldsGroup;
    const bool held = holds && holds(txtMsgGroups->text(), group);
    if (!group.isEmpty() && !held) {
        // The list must read back as the groups chosen: beside a group an older database named
        // with a comma ("Day, Night") the names it is made of would read as that one group.
        QStringList known;
        // The names come from the same data role that lstMsgGroups_Click reads, so they can be
        // compared with the name being added.
        for (int i = 0; i < lstMsgGroups->count(); ++i) known << lstMsgGroups->item(i)->data(kOtherValueRole).toString();
        // The member's text is split with the known names at hand, so that a name holding a comma
        // stays in one piece. An empty text is handled apart and gives an empty list.
        QStringList chosen = txtMsgGroups->text().trimmed().isEmpty()
                                 ? QStringList()
                                 : NamesOfJoinedList(txtMsgGroups->text(), known, Qt::CaseInsensitive);
        chosen << group;
        const QString swallowing = NameReadInPlaceOf(chosen, known, Qt::CaseInsensitive);
        if (!swallowing.isEmpty()) {
            Ui().msgBox(QStringLiteral("\"%1\" cannot be added to this member's Message Groups: the Message Group \"%2\" "
                                       "holds a comma, and the member's list would be read as \"%2\" in place of the "
                                       "groups chosen.  Please rename \"%2\" without its comma first.")
                            .arg(group, swallowing));
            return;
        }
        // The user's addition: the box's limit holds for it as for typing.
        ReplaceAsTyped(txtMsgGroups, txtMsgGroups->text().isEmpty() ? group : txtMsgGroups->text() + ", " + group);
        pageEdited();
    }
    txtMsgGroup->clear();
    lstMsgGroups->clearSelection();
    // Clearing the selection alone would leave a current row, and lstMsgGroups_Click goes by the
    // current item.
    lstMsgGroups->setCurrentRow(-1);
}

// ---- Export ----

bool BuildAllStaffCSV() {
    try {
        // The lines are fetched before the file object is created, so a failed read never gets as
        // far as the file.
        const auto lines = StaffCsvLines(App().MaskedMode);
        GridCsvFile file(App().WorkFolder + "AllStaff.csv", CsvQuoting::Always);
        for (const QStringList& line : lines) file.writeRow(line);
        // The commit comes after the last row. An error in any earlier row jumps to the handler
        // and skips it, which is how a half-written list is kept from replacing the earlier file.
        file.commit();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("BuildAllStaffCSV", kModDatabase, asProcError(e));
        return false;
    }
}

} // namespace brv
