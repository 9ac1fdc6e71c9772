// The row limits and sign-up sheet tabs of the reservation window: the limit of each time
// row of a row-total list on a date, typed row after row; the sign-up sheets with their text,
// their print and the documents all sheets share.
#include "reservations/frmReservation.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/OptionState.h"
#include "common/ColumnLimits.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ReservationPrints.h"
#include "requests/frmContactDoc.h"
#include "reservations/SignUpSheets.h"
#include "reservations/frmReservationPanes.h"
#include "security/modCommonCards.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
QPushButton* buttonReservationSheets(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}
QLabel* hiddenLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->hide();
    return l;
}
// The documents the print command takes directly; others open in their own program.
bool printsDirectly(const QString& path) {
    static const QStringList kinds = {"pdf", "ps", "txt", "text", "jpg", "jpeg", "png", "gif", "tif", "tiff"};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}
} // namespace

ReservationSheetPage::ReservationSheetPage(frmReservation& w, int tab, QWidget* parent) : QWidget(parent) {
    if (tab == 6) {
        w.cboRowType = new QComboBox(this);
        w.cboRowType->setObjectName("cboRowType");
        w.cboRowType->setMinimumContentsLength(16);
        w.cboRowType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        w.lblDoW = new QLabel(this);
        w.lblDoW->setObjectName("lblDoW");
        w.grdRowLimits = new FlexGrid(this);
        w.grdRowLimits->setObjectName("grdRowLimits");
        w.grdRowLimits->setSelectionByRow(false);
        w.txtRowLimit = new QLineEdit(this);
        w.txtRowLimit->setObjectName("txtRowLimit");
        w.txtRowLimit->setMaximumWidth(90);
        InstallKeyPressFilter(w.txtRowLimit, [](int& key) { NumericKeyPress(key); });
        w.cmdSave[2] = buttonReservationSheets("Save", "cmdSave(2)", this);
        w.lblRowTime = new QLabel(this);
        w.lblRowTime->setObjectName("lblRowTime");
        w.lblResRowID = hiddenLabel("0", "lblResRowID", this);
        auto* fields = new QGridLayout;
        int row = 0;
        fields->addWidget(new QLabel("Category:", this), row, 0);
        fields->addWidget(w.cboRowType, row++, 1, 1, 2);
        fields->addWidget(new QLabel("Select Date:", this), row, 0);
        auto* date = new QHBoxLayout;
        date->addWidget(w.txtSelect[8]);
        date->addWidget(w.picDropDown[8]);
        fields->addLayout(date, row, 1);
        fields->addWidget(w.lblDoW, row++, 2);
        fields->addWidget(new QLabel("Time:", this), row, 0);
        fields->addWidget(w.lblRowTime, row++, 1);
        fields->addWidget(new QLabel("Row Limit:", this), row, 0);
        fields->addWidget(w.txtRowLimit, row, 1);
        fields->addWidget(w.cmdSave[2], row++, 2);
        fields->setRowStretch(row, 1);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(fields);
        layout->addWidget(w.grdRowLimits, 1);
        layout->addStretch(1);
        w.grdRowLimits->setMinimumWidth(280);
        w.ResetRowLimits();
        connect(w.cboRowType, &QComboBox::currentIndexChanged, &w, [&w] {
            if (!w.m_quiet) w.cboRowType_Click();
        });
        connect(w.grdRowLimits, &FlexGrid::clicked, &w,
                [&w] { w.grdRowLimits_Click(w.grdRowLimits->mouseRow(), w.grdRowLimits->mouseCol()); });
        connect(w.txtRowLimit, &QLineEdit::textEdited, &w, [&w] { w.cmdSave[2]->setDefault(true); });
        connect(w.cmdSave[2], &QPushButton::clicked, &w, [&w] { w.cmdSave_Click(2); });
        return;
    }
    w.lstCorrespondence = new QListWidget(this);
    w.lstCorrespondence->setObjectName("lstCorrespondence");
    w.txtCorrespondenceName = new QLineEdit(this);
    w.txtCorrespondenceName->setObjectName("txtCorrespondenceName");
    LimitToColumn(w.txtCorrespondenceName, QStringLiteral("Other"), QStringLiteral("OtherValue"));
    w.txtCorrespondence = new RichTextBox(this);
    w.txtCorrespondence->setObjectName("txtCorrespondence");
    w.txtCorrespondence->setAcceptRichText(false);
    w.txtAttendees = new QLineEdit(this);
    w.txtAttendees->setObjectName("txtAttendees");
    w.txtAttendees->setMaximumWidth(60);
    AcceptDigitsOnly(w.txtAttendees);
    w.cmdSaveSU = buttonReservationSheets("Save", "cmdSaveSU", this);
    w.cmdDelete[2] = buttonReservationSheets("Delete", "cmdDelete(2)", this);
    w.cmdClear[2] = buttonReservationSheets("Clear", "cmdClear(2)", this);
    w.cmdPrint = buttonReservationSheets("Print the Activity SignUp Sheet", "cmdPrint", this);
    w.grdDocument = new FlexGrid(this);
    w.grdDocument->setObjectName("grdDocument");
    w.grdDocument->setRows(1);
    w.grdDocument->setCols(4);
    const std::pair<const char*, int> docColumns[] = {{"Link Description", 5070}, {"", 0}, {"", 240}, {"0", 0}};
    for (int c = 0; c < 4; ++c) {
        w.grdDocument->setTextMatrix(0, c, QString::fromLatin1(docColumns[c].first));
        w.grdDocument->setColWidth(c, docColumns[c].second);
    }
    w.cmdDocLink = buttonReservationSheets("Maintain Link", "cmdDocLink", this);
    w.lblCorrespondenceID = hiddenLabel("0", "lblCorrespondenceID", this);

    auto* editor = new QGridLayout;
    int row = 0;
    editor->addWidget(new QLabel("SignUp Sheet Name:", this), row, 0);
    editor->addWidget(w.txtCorrespondenceName, row++, 1, 1, 3);
    editor->addWidget(new QLabel("Disclaimer/Release Information:", this), row++, 0, 1, 4);
    editor->addWidget(w.txtCorrespondence, row++, 0, 1, 4);
    editor->setRowStretch(row - 1, 1);
    editor->addWidget(new QLabel("Activity Date:", this), row, 0);
    auto* date = new QHBoxLayout;
    date->addWidget(w.txtSelect[10]);
    date->addWidget(w.picDropDown[10]);
    date->addStretch(1);
    editor->addLayout(date, row++, 1, 1, 3);
    editor->addWidget(new QLabel("Limit Number of Attendees to:", this), row, 0);
    auto* attendees = new QHBoxLayout;
    attendees->addWidget(w.txtAttendees);
    attendees->addWidget(new QLabel("(Optional):", this));
    attendees->addStretch(1);
    editor->addLayout(attendees, row++, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(w.cmdSaveSU);
    buttons->addWidget(w.cmdDelete[2]);
    buttons->addWidget(w.cmdClear[2]);
    buttons->addStretch(1);
    buttons->addWidget(w.cmdPrint);
    editor->addLayout(buttons, row++, 0, 1, 4);
    auto* documents = new QVBoxLayout;
    documents->addWidget(new QLabel("Double-Click to Print Document:", this));
    documents->addWidget(w.grdDocument, 1);
    documents->addWidget(w.cmdDocLink);
    auto* sheets = new QVBoxLayout;
    sheets->addWidget(new QLabel("SignUp Sheets:", this));
    sheets->addWidget(w.lstCorrespondence, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(sheets, 2);
    layout->addLayout(editor, 4);
    layout->addLayout(documents, 3);

    connect(w.lstCorrespondence, &QListWidget::itemClicked, &w, [&w] { w.lstCorrespondence_Click(); });
    connect(w.cmdSaveSU, &QPushButton::clicked, &w, &frmReservation::cmdSaveSU_Click);
    connect(w.cmdDelete[2], &QPushButton::clicked, &w, [&w] { w.cmdDelete_Click(2); });
    connect(w.cmdClear[2], &QPushButton::clicked, &w, [&w] { w.cmdClear_Click(2); });
    connect(w.cmdPrint, &QPushButton::clicked, &w, &frmReservation::cmdPrint_Click);
    connect(w.cmdDocLink, &QPushButton::clicked, &w, &frmReservation::cmdDocLink_Click);
    connect(w.grdDocument, &FlexGrid::doubleClicked, &w, [&w] { w.grdDocument_DblClick(w.grdDocument->mouseRow()); });
}

// ---- Row limits -----------------------------------------------------------------------

void frmReservation::ResetRowLimits() {
    grdRowLimits->setRows(1);
    grdRowLimits->setCols(4);
    const std::pair<const char*, int> columns[] = {{"Time", 1200}, {"Row Limit", 1100}, {"", 240}, {"0", 0}};
    for (int c = 0; c < 4; ++c) {
        grdRowLimits->setTextMatrix(0, c, QString::fromLatin1(columns[c].first));
        grdRowLimits->setColWidth(c, columns[c].second);
        grdRowLimits->setColAlignment(c, (c == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    grdRowLimits->setHighLight(false);
    lblRowTime->clear();
    txtRowLimit->clear();
    lblResRowID->setText("0");
    m_rowLimitList = 0;
    m_rowLimitDate = QDate();
}

void frmReservation::cboRowType_Click() {
    m_rowType.reset();
    if (cboRowType->currentIndex() < 0) {
        ResetRowLimits();
        return;
    }
    m_rowType = GetResType(cboRowType->currentData().toInt());
    if (!m_rowType) {
        ResetRowLimits();
        return;
    }
    if (!ReadDateText(txtSelect[8]->text()).isValid()) return;
    weekdayCheck();
}

// The grid is built for a day the list is offered on, by the stored day names "Sun" .. "Sat"
// whatever the language of the desk.
void frmReservation::weekdayCheck() {
    const QDate day = ReadDateText(txtSelect[8]->text());
    if (m_rowType->dayOfWeek.contains(WeekdayAbbreviation(day))) {
        FillRowLimitGrid();
        return;
    }
    ResetRowLimits();
    Ui().msgBox(cboRowType->currentText() + QStringLiteral(" Reservations are not available on ") +
                QLocale().dayName(day.dayOfWeek()) + QStringLiteral("s"));
}

void frmReservation::FillRowLimitGrid() {
    ResetRowLimits();
    const QDate day = ReadDateText(txtSelect[8]->text());
    const QStringList slotTexts = SlotTimes(m_rowType->availableFrom, m_rowType->availableThrough, m_rowType->minuteInterval);
    const auto limits = GetRowLimits(m_rowType->id, day, slotTexts, qint32(vb::roundHalfEven(m_rowType->price)));
    if (!limits) return;
    for (const SlotLimit& l : *limits)
        grdRowLimits->addRow({l.slot, QString::number(l.total), QString(), QString::number(l.resRowId)});
    const GridColorSet& colors = App().Options.GridColors;
    for (int r = 1; r < grdRowLimits->rows(); ++r)
        for (int c = 1; c < 4; ++c)
            grdRowLimits->setCellBackColor(
                r, c, vb::colorFromNumber(r % 2 == 1 ? colors.GridSearchAltColor2 : colors.GridSearchAltColor1));
    // Saves go to the list and date the grid was built for, whatever the boxes show later.
    m_rowLimitList = m_rowType->id;
    m_rowLimitDate = day;
    if (grdRowLimits->rows() > 1) selectRowLimit(1);
}

void frmReservation::selectRowLimit(int row) {
    grdRowLimits->setHighLight(true);
    grdRowLimits->setRow(row);
    grdRowLimits->setCol(1);
    lblRowTime->setText(grdRowLimits->textMatrix(row, 0));
    txtRowLimit->setText(grdRowLimits->textMatrix(row, 1));
    lblResRowID->setText(grdRowLimits->textMatrix(row, 3));
    txtRowLimit->selectAll();
    txtRowLimit->setFocus();
}

void frmReservation::grdRowLimits_Click(int row, int) {
    if (grdRowLimits->rows() < 2 || row < 1 || row >= grdRowLimits->rows()) return;
    selectRowLimit(row);
}

void frmReservation::saveRowLimit() {
    const QString typed = txtRowLimit->text().trimmed().remove(QLatin1Char(','));
    if (typed.isEmpty() || !vb::isNumeric(typed)) {
        Ui().msgBox(QStringLiteral("Please enter a valid number for this row.  Thank you."));
        txtRowLimit->setFocus();
        return;
    }
    const int row = grdRowLimits->row();
    if (m_rowLimitList == 0 || lblRowTime->text().isEmpty() || row < 1 || row >= grdRowLimits->rows()) return;
    const qint32 total = qint32(vb::roundHalfEven(typed.toDouble()));
    if (number(lblResRowID) != 0) {
        if (!UpdateRowLimit(number(lblResRowID), total)) return;
    } else {
        const auto id = InsertRowLimit(m_rowLimitList, m_rowLimitDate, lblRowTime->text(), total);
        if (!id) return;
        lblResRowID->setText(QString::number(*id));
    }
    grdRowLimits->setTextMatrix(row, 1, QString::number(total));
    grdRowLimits->setTextMatrix(row, 3, lblResRowID->text());
    if (row < grdRowLimits->rows() - 1) {
        selectRowLimit(row + 1);
        return;
    }
    grdRowLimits->setHighLight(false);
    lblRowTime->clear();
    txtRowLimit->clear();
    lblResRowID->setText("0");
    txtRowLimit->setFocus();
}

// ---- Sign-up sheets -------------------------------------------------------------------

void frmReservation::fillSheets() {
    const auto sheets = GetSignUpSheets();
    if (!sheets) return;
    lstCorrespondence->clear();
    for (const SignUpSheetEntry& s : *sheets) {
        auto* entry = new QListWidgetItem(s.name, lstCorrespondence);
        entry->setData(Qt::UserRole, s.id);
    }
}

void frmReservation::fillDocuments() {
    grdDocument->setRows(1);
    for (const DocumentLinkRow& d : GetCDocuments({QStringLiteral("S"), 0}).rows)
        grdDocument->addRow({d.description, d.link, QString(), QString::number(d.documentId)});
}

void frmReservation::clearSheet() {
    lblCorrespondenceID->setText("0");
    txtCorrespondenceName->clear();
    txtCorrespondence->clear();
}

void frmReservation::lstCorrespondence_Click() {
    QListWidgetItem* entry = lstCorrespondence->currentItem();
    if (!entry) return;
    const qint32 id = entry->data(Qt::UserRole).toInt();
    txtCorrespondenceName->setText(entry->text());
    lblCorrespondenceID->setText(QString::number(id));
    txtCorrespondence->setPlainText(GetSignUpText(id));
}

void frmReservation::cmdSaveSU_Click() {
    const QString name = txtCorrespondenceName->text().trimmed();
    const QString text = txtCorrespondence->toPlainText();
    if (name.isEmpty()) {
        Ui().msgBox(QStringLiteral("The SignUp Sheet must be given a name.  Thank you."));
        txtCorrespondenceName->setFocus();
        return;
    }
    if (text.trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("You must define some text for this SignUp Sheet.  Thank you."));
        txtCorrespondence->setFocus();
        return;
    }
    // From 14 characters, as the desk's other card screens: the shortest card number.
    QString found;
    if (FollowCardProtection() && text.size() >= 14 && CheckForCCNumber(QString(text), false, &found) &&
        CreditCardInString(text, found)) {
        Ui().msgBox(QStringLiteral("A Credit Card Number may Not be saved in the SignUp Sheet Content."));
        txtCorrespondence->setFocus();
        return;
    }
    const qint32 id = number(lblCorrespondenceID);
    bool saved = false;
    if (id != 0) {
        QListWidgetItem* entry = lstCorrespondence->currentItem();
        const bool renamed = !entry || entry->text() != name;
        saved = UpdateSignUpSheet(id, renamed ? std::optional<QString>(name) : std::nullopt, text);
    } else {
        saved = InsertSignUpSheet(name, text).has_value();
    }
    if (!saved) return;
    clearSheet();
    fillSheets();
}

void frmReservation::deleteSheet() {
    // Without a chosen sheet there is nothing to delete and nothing to ask.
    const qint32 id = number(lblCorrespondenceID);
    if (id == 0) return;
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this SignUp Sheet Definition.\rPress <No> if you DO NOT wish "
                                   "to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    if (!DeleteSignUpSheet(id)) return;
    clearSheet();
    fillSheets();
}

void frmReservation::cmdSUS_Click() {
    QListWidgetItem* entry = lstResType->currentItem();
    if (number(lblResTypeID) == 0 || !entry) return;
    if (!InsertSignUpSheet(entry->text(), SignUpTextForPrice(txtPrice->text()))) return;
    cmdSUS->hide();
}

void frmReservation::cmdPrint_Click() {
    // A card number in the text is masked before anything prints, a sheet chosen or not.
    const QString text = txtCorrespondence->toPlainText();
    if (FollowCardProtection() && !text.trimmed().isEmpty()) {
        const QString masked = ReplaceAllCardNumbers(text, false);
        if (masked != text) txtCorrespondence->setPlainText(masked);
    }
    if (!lstCorrespondence->currentItem() || number(lblCorrespondenceID) == 0) return;
    if (m_printBusy || !ReportOffered(rpt::lh::PrintSignUpSheet)) return;
    // The limit is a whole number of attendees, or none: other text is refused in plain words.
    if (!txtAttendees->text().trimmed().isEmpty() &&
        !WholeNumberIn(txtAttendees, QStringLiteral("Limit Number of Attendees to:"), 0, 32766))
        return;
    m_printBusy = true;
    try {
        const SignUpSheetPrint sheet{txtCorrespondenceName->text(), txtCorrespondence->toPlainText(),
                                     ReadDateText(txtSelect[10]->text()), txtAttendees->text()};
        RequestPrint(rpt::lh::PrintSignUpSheet, sheet, this, QStringLiteral("SignUpSheet"));
    } catch (const std::exception&) {
        // A request that could not be made prints nothing.
    }
    m_printBusy = false;
}

void frmReservation::cmdDocLink_Click() {
    OpenModal(win::frmContactDoc, this, ContactDocRequest{QStringLiteral("S"), 0, QStringLiteral("SignUp Sheets")});
    fillDocuments();
}

// A shared document prints on the default printer when it is one the print command takes;
// another opens in its own program. Only documents the safe opener would open are touched,
// and nothing is said when that fails.
void frmReservation::grdDocument_DblClick(int row) {
    if (row < 1 || row >= grdDocument->rows()) return;
    const QString path = SafeStoredFile(grdDocument->textMatrix(row, 1));
    if (path.isEmpty()) return;
    if (printsDirectly(path) && Ui().startProgram(QStringLiteral("lp"), {QStringLiteral("--"), path})) return;
    Ui().openWithDesktop(path);
}

} // namespace brv
