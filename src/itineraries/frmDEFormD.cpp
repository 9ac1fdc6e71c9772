/*
 * Lets the user lay out the printed form of one logbook category and save, delete or preview it.
 * The constructor builds the widgets and then runs loadForm, which fills them from the stored
 * form; from then on the widgets hold the state, and formValue reads it back into a CustomForm.
 * Save and preview both run ValidateCustomForm first, since it also fills in defaults and cleans
 * the text that formValue then reads. m_loaded keeps the form as last read or stored, so that a
 * save can notice a change made at another desk.
 */
#include "itineraries/frmDEFormD.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "common/ChangedElsewhere.h"
#include "common/ColumnLimits.h"
#include "common/TextBoxes.h"
#include "common/modCommon.h"
#include "itineraries/DesignStore.h"
#include "itineraries/frmDEForm.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace brv {

namespace {

// The order is fixed: the first six captions stand for the positions of staticArray, the last for
// printLogId. Moving one here without changing loadForm and formValue would store choices under
// the wrong field.
const char* const kFieldCaptions[] = {"Last Name, First Name", "First Name Last Name", "Room Number", "Arrival Date",
                                       "Reference Date", "Type (Your Request)", "Logbook ID Number"};

QLineEdit* box(QWidget* parent, const QString& name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    LimitLength(e, maxLength);
    e->setMaximumWidth(60);
    return e;
}

std::optional<double> numberIn(const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n)) return std::nullopt;
    return n;
}

// A number shown with one decimal ("#.0": no leading zero below one) or two ("#.00").
QString shown(double n, int decimals) {
    // Rounding comes first, then the leading zero is cut: 0.5 becomes ".5", 0 becomes ".0", and
    // 0.96 with one decimal becomes "1.0".
    QString text = QString::number(n, 'f', decimals);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    return text;
}

} // namespace

frmDEFormD::frmDEFormD(const CategoryDesignRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName(QStringLiteral("frmDEFormD"));
    setWindowTitle(QStringLiteral("Design a Custom Logbook Form"));
    auto* heading = new QLabel(QStringLiteral("Design a Custom Logbook Form"), this);
    heading->setObjectName(QStringLiteral("lblCaption"));
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    heading->setFont(big);
    lblLogTypeName = new QLabel(request.category, this);
    lblLogTypeName->setObjectName(QStringLiteral("lblLogTypeName"));
    lblLogTypeName->setWordWrap(true);
    // An explicit minimum width replaces the one the layout would take from the text, so a long
    // category name wraps instead of widening the window.
    lblLogTypeName->setMinimumWidth(1);
    lblLogTypeID = new QLabel(QString::number(request.logTypeId), this);
    lblLogTypeID->setObjectName(QStringLiteral("lblLogTypeID"));
    lblLogTypeID->hide();
    // This hidden label holds the id of the stored form, 0 while there is none. formValue and
    // cmdDelete_Click read the id from here, so whatever loads, saves or deletes a form has to
    // keep it current.
    lblDEFormID = new QLabel(QStringLiteral("0"), this);
    lblDEFormID->setObjectName(QStringLiteral("lblDEFormID"));
    lblDEFormID->hide();

    cmdDelete = new QPushButton(QStringLiteral("Delete Form"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdSave = new QPushButton(QStringLiteral("Save Form"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPreview = new QPushButton(QStringLiteral("Preview Form"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDelete);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdClose);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildPage());
    left->addWidget(buildClosing());
    left->addStretch(1);
    columns->addLayout(left);
    columns->addWidget(buildFields(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(lblLogTypeName);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // Integer division makes this 640 by 506 pixels.
    resize(9600 / 15, 7600 / 15);

    connect(cmdSave, &QPushButton::clicked, this, &frmDEFormD::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDEFormD::cmdDelete_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmDEFormD::cmdPreview_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDEFormD::cmdClose_Click);
    // The two name formats exclude each other, so they alone are connected. The clicked signal
    // comes from the user and not from setChecked, which lets loadForm set the boxes without
    // starting the handler.
    for (int i = 0; i < 2; ++i)
        connect(chkFormFields[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkFormFields_Click(i); });
    connect(lstDynamic, &QListWidget::itemDoubleClicked, this, &frmDEFormD::lstDynamic_DblClick);
    connect(lstFormDynamic, &QListWidget::itemDoubleClicked, this, &frmDEFormD::lstFormDynamic_DblClick);
    // Has to come last, because loadForm writes to widgets that the three build methods create.
    loadForm();
}

QWidget* frmDEFormD::buildPage() {
    auto* page = new QGroupBox(this);
    auto* grid = new QGridLayout(page);
    txtHeight = box(page, QStringLiteral("txtHeight"), 4);
    txtWidth = box(page, QStringLiteral("txtWidth"), 4);
    grid->addWidget(new QLabel(QStringLiteral("Form Size:"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Height:"), page), 0, 1);
    grid->addWidget(txtHeight, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Width:"), page), 0, 3);
    grid->addWidget(txtWidth, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Form Margins:"), page), 1, 0);
    // Top, bottom, left, right is the index order of txtCFMargin, and loadForm and formValue rely
    // on it.
    const char* margins[] = {"Top:", "Bottom:", "Left:", "Right:"};
    for (int i = 0; i < 4; ++i) {
        txtCFMargin[size_t(i)] = box(page, QStringLiteral("txtCFMargin(%1)").arg(i), 3);
        // Two margins share a row, caption and box side by side: index 2 (Left) goes to row 2,
        // columns 1 and 2, and index 3 (Right) to row 2, columns 3 and 4.
        grid->addWidget(new QLabel(QString::fromLatin1(margins[i]), page), 1 + i / 2, 1 + (i % 2) * 2);
        grid->addWidget(txtCFMargin[size_t(i)], 1 + i / 2, 2 + (i % 2) * 2);
    }
    cboFontNames = new QComboBox(page);
    cboFontNames->setObjectName(QStringLiteral("cboFontNames"));
    // With this policy the width follows the 14 characters set below and not the longest font
    // name.
    cboFontNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFontNames->setMinimumContentsLength(14);
    cboFontSize = new QComboBox(page);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    // A stored size is matched exactly against these texts. A form with some other size opens with
    // none selected, and ValidateCustomForm refuses it until one is picked.
    cboFontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14")});
    grid->addWidget(new QLabel(QStringLiteral("Select Font:"), page), 3, 0);
    grid->addWidget(cboFontNames, 3, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Font Size:"), page), 4, 0);
    grid->addWidget(cboFontSize, 4, 1, 1, 2);
    chkUseLogo = new QCheckBox(QStringLiteral("Use Logo Graphic on Custom Form"), page);
    chkUseLogo->setObjectName(QStringLiteral("chkUseLogo"));
    txtLogoTop = box(page, QStringLiteral("txtLogoTop"), 3);
    txtLogoLeft = box(page, QStringLiteral("txtLogoLeft"), 3);
    txtLogoAspect = box(page, QStringLiteral("txtLogoAspect"), 4);
    grid->addWidget(new QLabel(QStringLiteral("Use Logo Graphic:"), page), 5, 0);
    grid->addWidget(chkUseLogo, 5, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Top Margin:"), page), 6, 1);
    grid->addWidget(txtLogoTop, 6, 2);
    grid->addWidget(new QLabel(QStringLiteral("Left Margin:"), page), 6, 3);
    grid->addWidget(txtLogoLeft, 6, 4);
    grid->addWidget(new QLabel(QStringLiteral("(In inches)"), page), 7, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Size of Logo:"), page), 8, 1);
    grid->addWidget(txtLogoAspect, 8, 2);
    grid->addWidget(new QLabel(QStringLiteral("(as a %age)"), page), 8, 3, 1, 2);
    return page;
}

QWidget* frmDEFormD::buildFields() {
    auto* fields = new QGroupBox(this);
    auto* grid = new QGridLayout(fields);
    grid->addWidget(new QLabel(QStringLiteral("Select Logbook Elements:"), fields), 0, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        chkFormFields[size_t(i)] = new QCheckBox(QString::fromLatin1(kFieldCaptions[i]), fields);
        chkFormFields[size_t(i)]->setObjectName(QStringLiteral("chkFormFields(%1)").arg(i));
        // A category without a stored form is first offered with these boxes still checked. Both
        // name formats are then on together, and the printing code takes the one with the last
        // name first.
        chkFormFields[size_t(i)]->setChecked(true);
        // Two boxes to a row: indices 0 and 1 stand in row 1, and index 6 alone in row 4, just
        // above the lists.
        grid->addWidget(chkFormFields[size_t(i)], 1 + i / 2, i % 2);
    }
    lstDynamic = new QListWidget(fields);
    lstDynamic->setObjectName(QStringLiteral("lstDynamic"));
    lstFormDynamic = new QListWidget(fields);
    lstFormDynamic->setObjectName(QStringLiteral("lstFormDynamic"));
    grid->addWidget(new QLabel(QStringLiteral("Data Entry Design Elements:"), fields), 5, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected DE Design Elements:"), fields), 5, 1);
    grid->addWidget(lstDynamic, 6, 0);
    grid->addWidget(lstFormDynamic, 6, 1);
    txtDisclaimer = new PlainTextBox(fields);
    txtDisclaimer->setObjectName(QStringLiteral("txtDisclaimer"));
    txtDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(new QLabel(QStringLiteral("Additional Information:"), fields), 7, 0, 1, 2);
    grid->addWidget(txtDisclaimer, 8, 0, 1, 2);
    grid->setRowStretch(6, 1);
    return fields;
}

QWidget* frmDEFormD::buildClosing() {
    auto* frame = new QGroupBox(QStringLiteral("Valediction"), this);
    auto* column = new QVBoxLayout(frame);
    const char* captions[] = {"Sincerely, Concierge Name, Job Title", "Thank You, Concierge Name, Job Title", "None",
                              "Use Your Valediction: "};
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < 4; ++i) {
        optValediction[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        optValediction[size_t(i)]->setObjectName(QStringLiteral("optValediction(%1)").arg(i));
        // The button id and the array index are both the stored valediction code. The group lets
        // one option be on at a time.
        group->addButton(optValediction[size_t(i)], i);
        column->addWidget(optValediction[size_t(i)]);
    }
    // None is the starting choice and stays in force when a stored code falls outside 0 to 3.
    optValediction[2]->setChecked(true);
    return frame;
}

// Expects empty lists, as it adds to them; reloadForm clears them first. The category's design
// fields all go to the left list, and those the stored form prints are then moved to the right
// one. With no stored form the paper and margin defaults are set and the rest stays as it was.
// After a failed read the boxes are left alone.
void frmDEFormD::loadForm() {
    for (const QString& label : GetDEElements(m_request.logTypeId)) lstDynamic->addItem(label);
    LoadFontCombo(cboFontNames);
    cboFontNames->setCurrentIndex(-1);
    cboFontSize->setCurrentIndex(-1);
    optValediction[3]->setText(QStringLiteral("Use Your Valediction: ") + GetOption(opt::Valediction));
    const LoadedForm loaded = GetDEFormDesign(m_request.logTypeId);
    // What a save compares with: the form as loaded, or none; after a failed read, nothing.
    m_loaded.reset();
    if (loaded.result == 0 || loaded.result == kNoForm) m_loaded = loaded;
    if (loaded.result == kNoForm) {
        txtHeight->setText(QStringLiteral("11.0"));
        txtWidth->setText(QStringLiteral("8.5"));
        for (QLineEdit* m : txtCFMargin) m->setText(QStringLiteral("1.0"));
        return;
    }
    if (loaded.result != 0) return;
    const DEFormSettings& s = loaded.form.settings;
    txtHeight->setText(shown(s.pageHeight, 1));
    txtWidth->setText(shown(s.pageWidth, 1));
    const double margins[] = {s.topMargin, s.bottomMargin, s.leftMargin, s.rightMargin};
    for (int i = 0; i < 4; ++i) txtCFMargin[size_t(i)]->setText(shown(margins[i], 1));
    if (s.valediction >= 0 && s.valediction <= 3) optValediction[size_t(s.valediction)]->setChecked(true);
    txtDisclaimer->setPlainText(s.disclaimer);
    lblDEFormID->setText(QString::number(s.formId));
    // A font that is not in the list gives index -1, which leaves the box without a choice until
    // the user picks one.
    cboFontNames->setCurrentIndex(cboFontNames->findText(s.fontName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    cboFontSize->setCurrentIndex(cboFontSize->findText(s.fontSize, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The numbers of chosen start at 1 and the boxes at 0, so chosen(3), the room number, sets box
    // 2.
    for (int k = 1; k <= 6; ++k) chkFormFields[size_t(k - 1)]->setChecked(s.chosen(k));
    chkFormFields[6]->setChecked(s.printLogId);
    chkUseLogo->setChecked(s.logoYesNo);
    txtLogoLeft->setText(shown(s.logoLeft, 1));
    txtLogoTop->setText(shown(s.logoTop, 1));
    txtLogoAspect->setText(shown(s.logoAspect, 2));
    // The fields in printing order; a caption the design has dropped matches nothing.
    for (const QString& label : loaded.form.fields) {
        const auto found = lstDynamic->findItems(label, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty()) continue;
        // takeItem releases the item without deleting it and addItem takes it over, so the field
        // moves rather than being copied and cannot be picked twice.
        lstFormDynamic->addItem(lstDynamic->takeItem(lstDynamic->row(found.first())));
    }
}

// The checks stop at the first refusal, so one message is shown at a time. This is more than a
// test: it writes to the logo boxes and the text box, so callers must run it before formValue.
int frmDEFormD::ValidateCustomForm() {
    auto refuse = [](const QString& message, QWidget* focus) {
        Ui().msgBox(message);
        focus->setFocus();
        return 99;
    };
    // Both limits are allowed, and text that is not a number counts as out of range: for the
    // height 4 and 14 pass, while 3.9 and an empty box do not.
    auto within = [](QLineEdit* e, double low, double high) {
        const auto n = numberIn(e->text());
        return n && *n >= low && *n <= high;
    };
    if (!within(txtHeight, 4, 14))
        return refuse(QStringLiteral("Please enter a number in the range of 4 to 14 for the Form Size Height.  Thank you."),
                      txtHeight);
    if (!within(txtWidth, 4, 14))
        return refuse(QStringLiteral("Please enter a number in the range of 4 to 14 for the Form Size Width.  Thank you."),
                      txtWidth);
    for (QLineEdit* m : txtCFMargin)
        if (!within(m, 0.1, 5.5))
            return refuse(QStringLiteral("Please enter a number in the range of .1 to 5.5 for this Margin value.  Thank you."), m);
    if (cboFontNames->currentIndex() < 0) return refuse(QStringLiteral("Please select a Font.  Thank you."), cboFontNames);
    if (cboFontSize->currentIndex() < 0) return refuse(QStringLiteral("Please select a Font Size.  Thank you."), cboFontSize);
    // Logo values are replaced rather than refused. The exact text "0" counts as unset: typed as
    // the top margin it becomes 0.5, while a loaded zero, shown as ".0", is a number and stays.
    auto orDefault = [](QLineEdit* e, const QString& value) {
        if (e->text() == QLatin1String("0") || !numberIn(e->text())) e->setText(value);
    };
    orDefault(txtLogoTop, QStringLiteral("0.5"));
    orDefault(txtLogoLeft, QStringLiteral("3.5"));
    orDefault(txtLogoAspect, QStringLiteral("1.00"));
    // Comes after the logo defaults, so these may already be filled in when this refuses. The
    // focus goes to the left list, where the fields are picked.
    if (lstFormDynamic->count() == 0)
        return refuse(QStringLiteral("Please select at least one Data Entry Design Element to print.  Thank you."), lstDynamic);
    // The text is stored and printed as typed: apostrophes stay single.
    QString text = txtDisclaimer->toPlainText();
    txtDisclaimer->setPlainText(CleanText(text, false));
    return 0;
}

// Reads the widgets as they stand and checks nothing; a box that does not hold a number becomes 0.
// After ValidateCustomForm the page size and margins are known to be in range.
CustomForm frmDEFormD::formValue() const {
    CustomForm form;
    DEFormSettings& s = form.settings;
    s.formId = lblDEFormID->text().toInt();
    s.fontName = cboFontNames->currentText();
    s.fontSize = cboFontSize->currentText();
    s.pageHeight = numberIn(txtHeight->text()).value_or(0);
    s.pageWidth = numberIn(txtWidth->text()).value_or(0);
    s.topMargin = numberIn(txtCFMargin[0]->text()).value_or(0);
    s.bottomMargin = numberIn(txtCFMargin[1]->text()).value_or(0);
    s.leftMargin = numberIn(txtCFMargin[2]->text()).value_or(0);
    s.rightMargin = numberIn(txtCFMargin[3]->text()).value_or(0);
    // One character for each of the first six boxes, in caption order: last name first, room
    // number and arrival date checked give "101100". The string needs its full length before
    // single positions are set.
    s.staticArray = QStringLiteral("000000");
    for (int k = 0; k < 6; ++k)
        if (chkFormFields[size_t(k)]->isChecked()) s.staticArray[k] = QLatin1Char('1');
    s.printLogId = chkFormFields[6]->isChecked();
    s.logoYesNo = chkUseLogo->isChecked();
    s.logoLeft = numberIn(txtLogoLeft->text()).value_or(0);
    s.logoTop = numberIn(txtLogoTop->text()).value_or(0);
    s.logoAspect = numberIn(txtLogoAspect->text()).value_or(0);
    // Code 3 is assumed and replaced if one of the first three options is on, so the loop need not
    // test the fourth.
    s.valediction = 3;
    for (int i = 0; i < 3; ++i)
        if (optValediction[size_t(i)]->isChecked()) {
            s.valediction = qint16(i);
            break;
        }
    s.disclaimer = txtDisclaimer->toPlainText().trimmed();
    for (int i = 0; i < lstFormDynamic->count(); ++i) form.fields << lstFormDynamic->item(i)->text();
    return form;
}

void frmDEFormD::cmdSave_Click() {
    App().LastActivityTime = Clock::now();
    if (ValidateCustomForm() != 0) return;
    qint32 id = 0;
    // When the load succeeded, the save compares the stored form with m_loaded, and the id is read
    // from m_loaded afterwards. After a failed read there is nothing to compare with, so the other
    // SaveDEForm is used, which returns the id, or 0 for a failure.
    if (m_loaded) {
        const db::SaveResult saved = SaveDEForm(m_request.logTypeId, formValue(), *m_loaded);
        // Tested before the general failure, because this refusal gets a question of its own. The
        // other one just ends the save, with the window and its values still there.
        if (saved.changedElsewhere()) {
            // Another desk saved (or made) this category's form since it was loaded: nothing
            // is written.
            if (AskReloadChangedElsewhere(QStringLiteral("custom form"))) reloadForm();
            return;
        }
        if (!saved) return;
        id = m_loaded->form.settings.formId;
    } else {
        id = SaveDEForm(m_request.logTypeId, formValue());
        if (id == 0) return;
    }
    // The window stays open after a save, so the id is kept for a later delete or another save.
    lblDEFormID->setText(QString::number(id));
    cmdClose->setFocus();
}

// Clears what loadForm adds to or may leave alone. The lists would otherwise show fields twice,
// and the check boxes, logo values and text would keep the refused entries if the category has no
// form any more. The font sizes are fixed in buildPage and stay.
void frmDEFormD::reloadForm() {
    lstDynamic->clear();
    lstFormDynamic->clear();
    cboFontNames->clear();
    for (QCheckBox* box : chkFormFields) box->setChecked(false);
    chkUseLogo->setChecked(false);
    for (QLineEdit* text : {txtLogoLeft, txtLogoTop, txtLogoAspect}) text->clear();
    txtDisclaimer->clear();
    optValediction[2]->setChecked(true);
    lblDEFormID->setText(QStringLiteral("0"));
    loadForm();
}

void frmDEFormD::cmdDelete_Click() {
    const QString CR = QStringLiteral("\r");
    // Any answer but Yes leaves the form alone.
    if (Ui().msgBox(QStringLiteral("Press <Yes> to confirm that you") + CR + QStringLiteral("wish to delete this Custom Form?") +
                        CR + QStringLiteral("Press <No> to cancel the request."),
                    vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    App().LastActivityTime = Clock::now();
    // A result of 0 means deleted. The window keeps its values, so the same form can be saved
    // again.
    if (DeleteDEForm(lblDEFormID->text().toInt()) == 0) {
        lblDEFormID->setText(QStringLiteral("0"));
        // A later save then compares with an empty LoadedForm and no longer with the deleted form.
        // After a failed read there is no m_loaded to reset.
        if (m_loaded) *m_loaded = LoadedForm{};
    }
}

void frmDEFormD::cmdPreview_Click() {
    App().LastActivityTime = Clock::now();
    if (ValidateCustomForm() != 0) return;
    // Built from the window's current values, so nothing has to be saved first. The dialog is a
    // local variable and lives just as long as this handler runs.
    frmDEForm preview(formValue(), this);
    Ui().showModal(&preview);
}

void frmDEFormD::cmdClose_Click() {
    App().LastActivityTime = Clock::now();
    close();
}

// For box 0 or 1 the other name box is 1 - index. Unchecking one does not check the other, so a
// form may print without a name.
void frmDEFormD::chkFormFields_Click(int index) {
    if (index > 1 || !chkFormFields[size_t(index)]->isChecked()) return;
    chkFormFields[size_t(1 - index)]->setChecked(false);
}

// The field goes to the end of the right list, so the order of picking is the order of printing; a
// field sent back and picked again comes last.
void frmDEFormD::lstDynamic_DblClick() {
    if (lstDynamic->currentRow() < 0 || lstDynamic->selectedItems().isEmpty()) return;
    lstFormDynamic->addItem(lstDynamic->takeItem(lstDynamic->currentRow()));
}

// The field returns to the end of the left list, not to its former place there.
void frmDEFormD::lstFormDynamic_DblClick() {
    if (lstFormDynamic->currentRow() < 0 || lstFormDynamic->selectedItems().isEmpty()) return;
    lstDynamic->addItem(lstFormDynamic->takeItem(lstFormDynamic->currentRow()));
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmDEFormD.cpp"
