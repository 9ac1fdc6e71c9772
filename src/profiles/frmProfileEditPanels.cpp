// The profile editor's header, the pages of its address strip but the links, and its contact
// flags page (frmProfileEditPages.h).
#include "profiles/frmProfileEdit.h"
#include "profiles/frmProfileEditPages.h"

#include "common/ColumnLimits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brv {

using profile_edit::named;

namespace {

// The colour options: caption and the literal stored as the profile's colour.
const std::pair<const char*, const char*> kColours[] = {
    {"Red", "&H000000FF&"}, {"Green", "&H0000C000&"}, {"Blue", "&H00C00000&"}, {"Black", "&H00000000&"}};

} // namespace

// Builds the editor's header, phone, address, assistant and contact flag panels. Each constructor
// creates its controls as children of the panel, stores them in the editor's members and then lays
// them out; no data is loaded and no signal is connected. Because Qt's default tab order follows
// creation, the order of the creating lines matters apart from the layout's order. Controls that
// belong to a set carry their index in the object name, matching their place in the member array.
ProfileHeaderPanel::ProfileHeaderPanel(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    auto line = [this](const QString& name) { return named(new QLineEdit(this), name); };
    w.cboSalutation = named(new QComboBox(this), "cboSalutation");
    w.txtLastName = line("txtLastName");
    w.txtFirstName = line("txtFirstName");
    w.txtUnit = line("txtUnit");
    w.lblCaption55 = named(new QLabel("Unit:", this), "lblCaption(55)");
    w.cboGroupName = named(new QComboBox(this), "cboGroupName");
    w.txtCompanyName = line("txtCompanyName");
    w.txtJobTitle = line("txtJobTitle");
    w.txtEmailAddress = line("txtEmailAddress");
    w.txtEMailAddrB = line("txtEMailAddrB");
    w.cboProType = named(new QComboBox(this), "cboProType");
    w.chkColorCode = named(new QCheckBox("Color Code", this), "chkColorCode");
    w.chkPubPriv = named(new QCheckBox("Private Entry (Shown Only to Authorized Users)", this), "chkPubPriv");
    w.picFrame11 = named(new QGroupBox(this), "picFrame(11)");
    auto* colourLayout = new QHBoxLayout(w.picFrame11);
    // The index ties caption, stored literal and button together: optComplete[2] is Blue and
    // carries "&H00C00000&" in its "tag" property. Reordering kColours would therefore change what
    // each index means. With the group box as parent, the four exclude each other apart from any
    // other radio buttons.
    for (int i = 0; i < 4; ++i) {
        w.optComplete[i] = named(new QRadioButton(kColours[i].first, w.picFrame11), QString("optComplete(%1)").arg(i));
        w.optComplete[i]->setProperty("tag", QString::fromLatin1(kColours[i].second));
        colourLayout->addWidget(w.optComplete[i]);
    }
    // Two stand in this header; the others move to the pages of their lists.
    for (int i = 0; i < 5; ++i) {
        // All five are created after the fields, so they come last in the tab order. Only 3 and 2
        // are placed in the layout below, beside the salutation and the profile type; the rest
        // stay unplaced children of the header until another page's layout takes them.
        w.cmdOther[i] = named(new QPushButton("...", this), QString("cmdOther(%1)").arg(i));
        w.cmdOther[i]->setMaximumWidth(30);
    }
    // Each box takes what its column holds.
    for (QLineEdit* b : {w.txtFirstName, w.txtLastName, w.txtCompanyName, w.txtJobTitle, w.txtEmailAddress, w.txtEMailAddrB})
        LimitLength(b, 50);
    // The unit is the one text box of this header with a limit of 100 instead of 50.
    LimitLength(w.txtUnit, 100);

    auto* head = new QFormLayout(this);
    head->setContentsMargins(0, 0, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(w.cboSalutation);
    nameRow->addWidget(w.cmdOther[3]);
    // The stretch of 1 gives the row's spare width to the name, while the combo and its button
    // keep their natural size.
    nameRow->addWidget(w.txtLastName, 1);
    head->addRow("Last Name:", nameRow);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(w.txtFirstName, 1);
    firstRow->addWidget(w.lblCaption55);
    firstRow->addWidget(w.txtUnit);
    head->addRow("First Name:", firstRow);
    head->addRow("Group Name:", w.cboGroupName);
    head->addRow("Company Name:", w.txtCompanyName);
    head->addRow("Job/Title:", w.txtJobTitle);
    head->addRow("Home Email:", w.txtEmailAddress);
    head->addRow("Business Email:", w.txtEMailAddrB);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(w.cboProType, 1);
    typeRow->addWidget(w.cmdOther[2]);
    head->addRow("Profile Type:", typeRow);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(w.chkColorCode);
    colourRow->addWidget(w.picFrame11);
    colourRow->addStretch();
    head->addRow(colourRow);
    head->addRow(w.chkPubPriv);
}

// The five numbers share one limit of 25, the same as the assistant's phones. The order of
// creation is also the order of the rows, so tabbing runs straight down the page.
ProfilePhonesPage::ProfilePhonesPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrameA(0)");
    w.txtHomePhone = named(new QLineEdit(this), "txtHomePhone");
    w.txtCellPhone = named(new QLineEdit(this), "txtCellPhone");
    w.txtBusinessPhone = named(new QLineEdit(this), "txtBusinessPhone");
    w.txtFaxPhone = named(new QLineEdit(this), "txtFaxPhone");
    w.txtOtherPhone = named(new QLineEdit(this), "txtOtherPhone");
    for (QLineEdit* b : {w.txtHomePhone, w.txtCellPhone, w.txtBusinessPhone, w.txtFaxPhone, w.txtOtherPhone})
        LimitLength(b, 25);
    auto* l = new QFormLayout(this);
    l->addRow("Home Phone:", w.txtHomePhone);
    l->addRow("Cell Phone:", w.txtCellPhone);
    l->addRow("Business Phone:", w.txtBusinessPhone);
    l->addRow("Fax Phone:", w.txtFaxPhone);
    l->addRow("Other Phone:", w.txtOtherPhone);
}

// One class serves all three addresses. The index is used unchecked on the editor's arrays, so it
// must be 0 to 2. The page's own number is one higher because the phones hold number 0: index 1
// builds "picFrameA(2)" with "txtCity(1)" on it.
ProfileAddressPage::ProfileAddressPage(frmProfileEdit& w, int i, QWidget* parent) : QWidget(parent) {
    setObjectName(QString("picFrameA(%1)").arg(i + 1));
    const QString n = QString("(%1)").arg(i);
    // The suffix is captured by reference, which holds because the helper is used only inside this
    // constructor, while n still exists.
    auto line = [this, &n](const QString& name) { return named(new QLineEdit(this), name + n); };
    w.txtAddress[i] = line("txtAddress");
    w.txtAddress2[i] = line("txtAddress2");
    w.txtCity[i] = line("txtCity");
    w.txtState[i] = line("txtState");
    w.txtPostalCode[i] = line("txtPostalCode");
    w.txtCountry[i] = line("txtCountry");
    w.chkPrimaryAddr[i] = named(new QCheckBox("Is Primary Address", this), "chkPrimaryAddr" + n);
    // The postal code is missing from this loop because it has its own, shorter limit.
    for (QLineEdit* b : {w.txtAddress[i], w.txtAddress2[i], w.txtCity[i], w.txtState[i], w.txtCountry[i]})
        LimitLength(b, 50);
    LimitLength(w.txtPostalCode[i], 25);
    auto* l = new QFormLayout(this);
    l->addRow("Address:", w.txtAddress[i]);
    l->addRow("Address 2:", w.txtAddress2[i]);
    l->addRow("City:", w.txtCity[i]);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(w.txtState[i], 1);
    // State and postal code share one form row, so the second caption has to be a label of its
    // own; addRow provides only the first.
    stateRow->addWidget(new QLabel("Postal Code:", this));
    stateRow->addWidget(w.txtPostalCode[i], 1);
    l->addRow("State:", stateRow);
    l->addRow("Country:", w.txtCountry[i]);
    l->addRow(w.chkPrimaryAddr[i]);
}

ProfileAssistantPage::ProfileAssistantPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrameA(4)");
    // The place in this list fixes what each txtAssociate index holds: 0 the name, 1 the e-mail, 2
    // to 4 the phones. A new order here would also put the length limits below on the wrong
    // fields.
    const char* captions[] = {"Name:", "Email:", "Cell Phone:", "Business:", "Fax Phone:"};
    auto* l = new QFormLayout(this);
    for (int i = 0; i < 5; ++i) {
        w.txtAssociate[i] = named(new QLineEdit(this), QString("txtAssociate(%1)").arg(i));
        LimitLength(w.txtAssociate[i], i < 2 ? 100 : 25); // the name and e-mail, then the phones
        l->addRow(captions[i], w.txtAssociate[i]);
    }
}

// These boxes work in the negative: a checked box means that this way of contact is not to be
// used, so an unchecked page rules nothing out. Code that reads them must keep that sense.
ProfileFlagsPage::ProfileFlagsPage(frmProfileEdit& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrame(5)");
    auto box = [this](const char* caption, const char* name) { return named(new QCheckBox(caption, this), name); };
    w.chkSnailMail = box("Postal Mail", "chkSnailMail");
    w.chkEmail = box("Home Email", "chkEmail");
    w.chkEmailB = box("Business Email", "chkEmailB");
    w.chkHomePhone = box("Home Phone", "chkHomePhone");
    w.chkCellPhone = box("Cell Phone", "chkCellPhone");
    w.chkBusinessPhone = box("Business Phone", "chkBusinessPhone");
    w.chkFaxPhone = box("Fax Phone", "chkFaxPhone");
    w.chkOtherPhone = box("Other Phone", "chkOtherPhone");
    auto* l = new QGridLayout(this);
    auto* caption = new QLabel("Check to indicate that address type should NOT be USED to contact the Individual ", this);
    caption->setWordWrap(true);
    l->addWidget(caption, 0, 0, 1, 2);
    // The order of this array decides where each box stands in the grid, separately from the order
    // of creation that governs tabbing.
    QCheckBox* boxes[] = {w.chkSnailMail, w.chkEmail,        w.chkEmailB,   w.chkHomePhone,
                          w.chkCellPhone, w.chkBusinessPhone, w.chkFaxPhone, w.chkOtherPhone};
    // Fills two columns of four from the top down, below the caption in row 0. Index 5, Business
    // Phone, lands in row 1 + 5 % 4 = 2 and column 5 / 4 = 1.
    for (int i = 0; i < 8; ++i) l->addWidget(boxes[i], 1 + i % 4, i / 4);
    // Row 5 is the empty one under the boxes; it takes the spare height, so the boxes stay
    // together at the top.
    l->setRowStretch(5, 1);
}

} // namespace brv
