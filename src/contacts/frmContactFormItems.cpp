// The contact form's data items: the extra numbers and addresses of a contact, typed in the
// data panel, listed in their grid and saved one at a time.
#include "contacts/frmContactForm.h"
#include "contacts/frmContactFormPages.h"
#include "contacts/ContactFormShared.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "app/modDatabase.h"
#include "app/modDatabaseCommon.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/RouteChoice.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/WebMapLink.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "contacts/Keywords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "requests/Opener.h"
#include "requests/frmContactDoc.h"
#include "requests/frmContactType.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmLogbook.h"
#include "requests/frmOtherData.h"
#include "requests/frmTickler.h"
#include "security/CardScreeningUi.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace brv {

using contact_form::named;
using namespace contact_form;

// ---- Data items ----------------------------------------------------------------------------

void frmContactForm::txtContactNumber_Change() {
    // The flag tells cmdClearType_Click and cmdTypeMnt_Click to ask about saving before the panel
    // is emptied. Text put in by code may pass through here as well as typing, so the methods that
    // fill the box lower the flag again afterwards.
    DataItemChanged = true;
    if (mayChangeContacts()) cmdSaveContact->setDefault(true);
}

// Returns the panel to "no type chosen". The type id "0" makes a following delete answer that
// nothing is selected, and the change flag is lowered after the box is emptied, because emptying
// it may raise the flag.
void frmContactForm::ResetDataPanel() {
    cboContactType->setCurrentIndex(-1);
    txtContactNumber->clear();
    lblContactTypeID->setText("0");
    lblTypeOfType->clear();
    chkPubPriv->setChecked(false);
    DataItemChanged = false;
    cboContactType->setFocus();
}

// Shows what the database holds for the picked type. With no stored item the box is left empty and
// the kind comes from the type itself instead of the item.
void frmContactForm::cboContactType_Click() {
    if (cboContactType->currentIndex() < 0) return;
    const qint32 typeId = cboContactType->currentData().toInt();
    lblContactTypeID->setText(QString::number(typeId));
    const auto item = GetCurrentContactValue(contactId(), typeId);
    // A private item stays out of the panel for a user the list does not show it to.
    const bool hidden = item && item->isPrivate && !App().User.IsAuthorized;
    txtContactNumber->setText(item && !hidden ? item->value : QString());
    lblTypeOfType->setText(item ? item->kind : GetTypeOfType(typeId).trimmed());
    if (item && !hidden) chkPubPriv->setChecked(item->isPrivate);
    // A hidden private item still gives "Change": a stored value exists although the box looks
    // empty.
    DataItemMode = item ? QStringLiteral("Change") : QStringLiteral("Add");
    DataItemChanged = false;
    txtContactNumber->setFocus();
}

// True means the item was written, the grid refilled and the panel reset. A refusal, a failed
// write or an exception gives false and leaves the panel filled for another try.
bool frmContactForm::SaveTheContactData() {
    try {
        if (cboContactType->currentIndex() < 0) {
            Ui().msgBox("Please select the Contact Type.  Thank you.");
            cboContactType->setFocus();
            return false;
        }
        const qint32 typeId = cboContactType->currentData().toInt();
        // The kind is read afresh from the type, since it decides the checks below: "T" is
        // reformatted, "E" must look like an email address and "I" needs a dot, so "example.com"
        // passes and "example" does not. Other kinds skip these three steps.
        const QString kind = GetTypeOfType(typeId).trimmed();
        lblTypeOfType->setText(kind);
        if (txtContactNumber->text().trimmed().isEmpty()) {
            Ui().msgBox("Please enter the number or address.  Thank you.");
            txtContactNumber->setFocus();
            return false;
        }
        if (kind == "T") {
            QString t = txtContactNumber->text();
            // The formatted number goes back into the box because the value to store is read from
            // there further down.
            txtContactNumber->setText(FormatPhoneNumber(t));
        }
        if (kind == "E" && !looksLikeEmail(txtContactNumber->text())) {
            Ui().msgBox("Please enter a valid Email address.  Thank you.");
            txtContactNumber->setFocus();
            return false;
        }
        if (kind == "I" && !txtContactNumber->text().contains('.')) {
            Ui().msgBox("Please enter a valid Web (URL) address.  Thank you.");
            txtContactNumber->setFocus();
            return false;
        }
        // The panel shows another user's private item as an empty box, so without this test a user
        // could overwrite a value without knowing that it exists.
        const auto stored = GetCurrentContactValue(contactId(), typeId);
        if (stored && stored->isPrivate && !App().User.IsAuthorized) {
            Ui().msgBox("This Contact Information is private and can be changed only by an Authorized User.");
            return false;
        }
        QString value = txtContactNumber->text();
        value = CleanText(value, false);
        // The cleaned text ("&" as "and", a formatted number) may be longer than typed.
        if (!TextsFitColumns({{txtContactNumber, QStringLiteral("Number or Address:"), QStringLiteral("ContactData"),
                               QStringLiteral("ContactData"), value}}))
            return false;
        if (FollowCardProtection()) {
            // The screening works on a copy, so the value stored stays the cleaned text whatever
            // the check does with its argument.
            QString screened = value;
            if (CheckForCCNumber(screened, false)) {
                Ui().msgBox("A card number cannot be stored as Contact Information.");
                txtContactNumber->setFocus();
                return false;
            }
        }
        // Update or insert is decided by the row just read, not by DataItemMode, which was set
        // when the type was picked.
        const bool ok = stored ? UpdateContactData(contactId(), typeId, value, chkPubPriv->isChecked())
                               : InsertContactData(contactId(), typeId, value, chkPubPriv->isChecked());
        if (!ok) return false;
        fillItems();
        ResetDataPanel();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void frmContactForm::cmdSaveContact_Click() {
    if (!passes(right::contacts::MaintainExtraContactInformation)) {
        Ui().msgBox("You are not authorized to work with Extra Contact Information.");
        return;
    }
    if (!mayChangeItems()) return;
    SaveTheContactData();
}

void frmContactForm::cmdClearType_Click() {
    if (!passes(right::contacts::MaintainExtraContactInformation)) {
        Ui().msgBox("You are not authorized to work with Extra Contact Information.");
        return;
    }
    // With no edits, or with the answer No, the panel is simply reset and the typed text is
    // dropped. With Yes it is reset after a successful save, while a failed save returns here so
    // that the text is not lost.
    if (DataItemChanged && Ui().msgBox(kSaveQuestion, vb::vbYesNo) == vb::vbYes && !SaveTheContactData()) return;
    ResetDataPanel();
}

void frmContactForm::cmdDeleteType_Click() {
    if (!passes(right::contacts::MaintainExtraContactInformation)) {
        Ui().msgBox("You are not authorized to work with Extra Contact Information.");
        return;
    }
    if (!mayChangeItems()) return;
    // The label holds the id of the item loaded last. It is "0" after a reset, and text that is no
    // number also converts to 0, so both end in the message below.
    const qint32 typeId = lblContactTypeID->text().trimmed().toInt();
    if (typeId <= 0) {
        Ui().msgBox("No Contact Information has been selected for deletion.\rNo action will occur.  Thank you.");
        return;
    }
    const auto stored = GetCurrentContactValue(contactId(), typeId);
    if (stored && stored->isPrivate && !App().User.IsAuthorized) {
        Ui().msgBox("This Contact Information is private and can be changed only by an Authorized User.");
        return;
    }
    if (Ui().msgBox("Press <Yes> to confirm that you\rwish to delete this Contact Information?\rPress <No> to cancel the "
                    "request.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    DeleteContactData(contactId(), typeId);
    fillItems();
    ResetDataPanel();
}

// Loads the double-clicked row into the panel. Columns 1, 3, 4 and 5 of the grid hold the value,
// the type id, the kind and the private mark.
void frmContactForm::grdContactInfo_DblClick() {
    if (cmdSave->isHidden()) return;
    LoadingFlag = true;
    cboContactType->setCurrentIndex(-1);
    const int r = grdContactInfo->row();
    // The row's type by its own key (two types may bear one name), never by the name it shows.
    const int i = r > 0 ? cboContactType->findData(grdContactInfo->textMatrix(r, 3).toInt()) : -1;
    // When the type is no longer in the combo box this step is skipped, and the panel is still
    // filled from the grid row below.
    if (i >= 0) {
        cboContactType->setCurrentIndex(i);
        cboContactType_Click();
    }
    if (r <= 0) {
        lblContactTypeID->setText("0");
        lblTypeOfType->clear();
    } else {
        // These lines come after cboContactType_Click, so the row's own values replace what that
        // method put in the panel.
        txtContactNumber->setText(grdContactInfo->textMatrix(r, 1));
        lblContactTypeID->setText(grdContactInfo->textMatrix(r, 3));
        lblTypeOfType->setText(grdContactInfo->textMatrix(r, 4));
        chkPubPriv->setChecked(grdContactInfo->textMatrix(r, 5) == "True");
    }
    DataItemChanged = false;
    cboContactType->setFocus();
    LoadingFlag = false;
    RecordChanged = false;
}

// Sizes are in twips. Text of 6300 or less gets one line, 285 high. Text of 9600 gives a width of
// 9900, which is 1.5 lines, rounded to 2, so the height is 285 + 420 = 705. Text of 16200 gives
// 2.5 lines, which also rounds to 2.
QSize frmContactForm::overlaySize(int textWidthTwips) {
    const int width = textWidthTwips + 300;
    if (width <= 6600) return {width, 285};
    const auto lines = static_cast<int>(std::nearbyint(double(width) / 6600.0));  // halves to even
    return {6600, 285 + 210 * lines};
}

void frmContactForm::grdContactInfo_Click() {
    // Hidden before any test, so a click on a short or empty cell also closes the overlay of the
    // cell clicked before.
    txtOverlay->hide();
    if (grdContactInfo->rows() < 2) return;
    // The cell under the mouse is preferred, and the grid's current cell serves when the mouse is
    // over none. Row 0 is turned away below.
    const int r = grdContactInfo->mouseRow() >= 0 ? grdContactInfo->mouseRow() : grdContactInfo->row();
    const int c = grdContactInfo->mouseCol() >= 0 ? grdContactInfo->mouseCol() : grdContactInfo->col();
    if (r < 1 || !grdContactInfo->isValidCell(r, c)) return;
    const QString text = grdContactInfo->textMatrix(r, c);
    const int textTwips = fontMetrics().horizontalAdvance(text) * FlexGrid::TwipsPerPixel;
    // The overlay appears just for text that the cell cuts off, with 72 twips allowed for the
    // cell's margins: in a column of 1440 the text must be wider than 1368.
    if (textTwips <= grdContactInfo->colWidth(c) - 72) return;
    const QSize size = overlaySize(textTwips);
    // The cell's corner is the sum of the column widths before it and the row heights above it.
    // Both are summed in twips and converted to pixels once, at the end.
    int left = 0;
    for (int i = 0; i < c; ++i) left += grdContactInfo->colWidth(i);
    int top = 0;
    for (int i = 0; i < r; ++i) top += grdContactInfo->rowHeight(i);
    txtOverlay->setGeometry(left / FlexGrid::TwipsPerPixel, std::max(0, top - 30) / FlexGrid::TwipsPerPixel,
                            size.width() / FlexGrid::TwipsPerPixel, size.height() / FlexGrid::TwipsPerPixel);
    txtOverlay->setText(text);
    // Long text is shown from its beginning instead of its end.
    txtOverlay->setCursorPosition(0);
    txtOverlay->raise();
    txtOverlay->show();
}

void frmContactForm::imgDocLink_DblClick() {
    if (!txtContactNumber->text().trimmed().isEmpty()) OpenStoredLink(txtContactNumber->text().trimmed());
}

} // namespace brv
