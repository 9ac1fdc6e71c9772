/*
 * Edits the dated status messages of one owner, a logbook category or a contact. The grid lists
 * what is stored; a double-click loads a row into the boxes, and Save then updates that message,
 * while with nothing loaded it inserts a new one. Which of the two happens rests on the hidden
 * lblTicklerID, and the chosen weekdays are gathered in the hidden lblWorkSchedule, which the day
 * boxes keep up to date. After a successful save, or a confirmed delete, the boxes are cleared and
 * the grid is read again. Sample texts and one template shared by all owners offer a starting
 * point for the wording.
 */
#include "messaging/frmTickler.h"

#include "app/AppState.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "platform/Characters.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// The ~~~ marks where named() puts the owner's name: for an owner called Pool, the first sample
// reads "Pool is CLOSED this date."
const char* const kSamples[] = {"~~~ is CLOSED this date.", "~~~ is CLOSED for Renovations.",
                                "~~~ is CLOSED this date for a Private Party.", "~~~ is CLOSED for the Season.", "~~~ ",
                                "~~~ X"};
// Sunday comes first, as in the day boxes and the mask, so one index serves all three.
// grdTickler_DblClick looks for these names in the grid's days column.
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace

frmTickler::frmTickler(const QString& ownerKey, const QString& ownerName, QWidget* parent)
    : QDialog(parent), m_owner(TicklerOwner::fromKey(ownerKey)), m_name(ownerName) {
    setObjectName("frmTickler");
    setWindowTitle("Maintain Dated Status Messages");
    // The ID of the message being edited; "0" means none is loaded, so Save inserts and Delete
    // refuses.
    lblTicklerID = new QLabel("0", this);
    lblTicklerID->setObjectName("lblTicklerID");
    lblTicklerID->hide();
    // One digit for each weekday, Sunday first, 1 for a ticked day: Monday and Wednesday give
    // "0101000". It must keep its seven characters, since the day boxes overwrite single positions
    // in it, and it starts as all zeros to match the unticked boxes.
    lblWorkSchedule = new QLabel("0000000", this);
    lblWorkSchedule->setObjectName("lblWorkSchedule");
    lblWorkSchedule->hide();
    lblOwner = new QLabel(this);
    lblOwner->setObjectName("lblOwner");
    lblOwner->setText((m_owner.type == 'L' ? QStringLiteral("Logbook Category - ") : QStringLiteral("Contact Named - ")) +
                      m_name);
    // The handlers connected in buildDays and buildMessageBoxes use cmdSave, which is created only
    // after them. Until it exists, nothing may toggle a day box or change the text of txtTMessage.
    buildDays();
    QGroupBox* fraFrame = buildDates();
    QGridLayout* samples = buildMessageBoxes();
    grdTickler = new FlexGrid(this);
    grdTickler->setObjectName("grdTickler");
    const char* const buttons[][2] = {{"cmdSave", "Save"}, {"cmdDelete", "Delete"}, {"cmdClear", "Clear"},
                                      {"cmdClose", "Close"}, {"cmdSaveT", "Save Template Message"}};
    std::array<QPushButton*, 5> made{};
    for (int i = 0; i < 5; ++i) {
        made[size_t(i)] = new QPushButton(buttons[i][1], this);
        made[size_t(i)]->setObjectName(buttons[i][0]);
    }
    cmdSave = made[0];
    cmdDelete = made[1];
    cmdClear = made[2];
    cmdClose = made[3];
    cmdSaveT = made[4];

    layOut(fraFrame, samples);

    connect(cmdSave, &QPushButton::clicked, this, &frmTickler::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTickler::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        App().LastActivityTime = Clock::now();
        ClearTickler();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        App().LastActivityTime = Clock::now();
        accept();
    });
    connect(cmdSaveT, &QPushButton::clicked, this, &frmTickler::cmdSaveT_Click);
    connect(grdTickler, &FlexGrid::doubleClicked, this, [this] { grdTickler_DblClick(grdTickler->mouseRow()); });

    // The sixth sample box shows the stored template with the owner's name filled in. It stays
    // hidden while no template is stored, or when the stored one is the bare marker, which would
    // show nothing but the name; the template box then offers "~~~ X" as a pattern.
    const QString stored = TicklerTemplate();
    txtSample[5]->hide();
    if (!stored.isEmpty()) {
        if (stored == QLatin1String("~~~")) {
            txtTemplate->setPlainText(QStringLiteral("~~~ X"));
        } else {
            txtSample[5]->setPlainText(named(stored));
            txtSample[5]->show();
            txtTemplate->setPlainText(stored);
        }
    }
    // Only the first five boxes take the fixed samples; the sixth belongs to the stored template
    // and must not be overwritten here.
    for (int i = 0; i < 5; ++i) txtSample[size_t(i)]->setPlainText(named(QString::fromLatin1(kSamples[i])));
    // The columns and the header row have to stand before fillList adds rows of six cells beneath
    // them.
    InitTicklerGrid();
    fillList();
}

// The days of the week, shown while they are chosen.
void frmTickler::buildDays() {
    chkSelect = new QCheckBox("Select Day(s) of the Week", this);
    chkSelect->setObjectName("chkSelect");
    fraDoW = new QGroupBox(this);
    fraDoW->setObjectName("fraDoW");
    auto* days = new QHBoxLayout(fraDoW);
    const char* const letters[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(letters[i], fraDoW);
        box->setObjectName(QStringLiteral("chkWorkSchedule(%1)").arg(i));
        chkWorkSchedule[size_t(i)] = box;
        days->addWidget(box);
        // The focus mark stands over the box's place, outside the layout, and lets clicks through.
        auto* mark = new QFrame(fraDoW);
        mark->setObjectName(QStringLiteral("shpSchedule(%1)").arg(i));
        mark->setFrameShape(QFrame::Box);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();
        // Stored before the event filter goes on the box, because eventFilter reaches for the mark
        // of the same index as soon as the box gets focus, moves or is resized.
        shpSchedule[size_t(i)] = mark;
        box->installEventFilter(this);
        // The signal comes for changes made by code as well as by clicks, so the mask also follows
        // when Save derives the days, a row is loaded or the form is cleared. Code that needs
        // other days should set the boxes, not the label, or the two part ways. Any change also
        // makes Save the button that Enter presses.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            QString mask = lblWorkSchedule->text();
            mask[i] = on ? '1' : '0';
            lblWorkSchedule->setText(mask);
            cmdSave->setDefault(true);
        });
    }
    imgClear = new QToolButton(fraDoW);
    imgClear->setObjectName("imgClear");
    imgClear->setText("X");
    ShowPicture(imgClear, Picture::Clear, "Clear the days");
    days->addWidget(imgClear);
    connect(imgClear, &QToolButton::clicked, this, [this] {
        // Each box that was ticked reports its change, which brings the mask back to "0000000"
        // without touching the label here.
        for (QCheckBox* b : chkWorkSchedule) b->setChecked(false);
    });
    fraDoW->hide();
    // Unticking only hides the days and leaves their ticks; Save then replaces them with days
    // derived from the dates.
    connect(chkSelect, &QCheckBox::toggled, fraDoW, &QWidget::setVisible);
}

// The effective dates; returns their frame.
QGroupBox* frmTickler::buildDates() {
    auto* fraFrame = new QGroupBox("Select Effective Date(s)", this);
    fraFrame->setObjectName("fraFrame");
    auto* dates = new QGridLayout(fraFrame);
    for (int i = 0; i < 2; ++i) {
        txtSelect[size_t(i)] = new QLineEdit(fraFrame);
        txtSelect[size_t(i)]->setObjectName(QStringLiteral("txtSelect(%1)").arg(i));
        InstallDateStepKeys(txtSelect[size_t(i)]);
        picDropDown[size_t(i)] = new QToolButton(fraFrame);
        picDropDown[size_t(i)]->setObjectName(QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[size_t(i)]->setArrowType(Qt::DownArrow);
        connect(picDropDown[size_t(i)], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
    }
    dates->addWidget(new QLabel("Starting Date:", fraFrame), 0, 0);
    dates->addWidget(txtSelect[0], 0, 1);
    dates->addWidget(picDropDown[0], 0, 2);
    dates->addWidget(new QLabel("Through", fraFrame), 0, 3);
    dates->addWidget(txtSelect[1], 0, 4);
    dates->addWidget(picDropDown[1], 0, 5);
    dates->addWidget(new QLabel("Note:  Leave Through Date Blank for Perpetual Message", fraFrame), 1, 0, 1, 6);
    return fraFrame;
}

// The message, its counter, the samples and the template; returns the samples' grid.
QGridLayout* frmTickler::buildMessageBoxes() {
    txtTMessage = new PlainTextBox(this);
    txtTMessage->setObjectName("txtTMessage");
    txtTMessage->setMaximumHeight(60);
    lblCounter = new QLabel("250", this);
    lblCounter->setObjectName("lblCounter");
    LimitLength(txtTMessage, 250);
    connect(txtTMessage, &QPlainTextEdit::textChanged, this, [this] {
        // Counts down the characters left: a text of 30 shows 220. A stored text of 260, shown
        // whole, would give -10.
        lblCounter->setText(QString::number(250 - CharacterCount(txtTMessage->toPlainText())));
        cmdSave->setDefault(true);
    });
    // Made without a parent; layOut adds it to the window's layout, which then owns it. The sample
    // boxes themselves belong to the dialog from the start.
    auto* samples = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* s = new PlainTextBox(this);
        s->setObjectName(QStringLiteral("txtSample(%1)").arg(i));
        s->setReadOnly(true);
        s->setMaximumHeight(44);
        // The filter sits on the viewport because a text edit receives its mouse events there; on
        // the box itself the double-click would not be seen.
        s->viewport()->installEventFilter(this);
        txtSample[size_t(i)] = s;
        samples->addWidget(s, i / 2, i % 2);
    }
    // The pattern offered while no template is stored; the constructor replaces it when there is
    // one.
    txtTemplate = new PlainTextBox("~~~ X\n", this);
    txtTemplate->setObjectName("txtTemplate");
    txtTemplate->setMaximumHeight(44);
    return samples;
}

void frmTickler::layOut(QGroupBox* fraFrame, QGridLayout* samples) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Post Status Message When Creating Logbook Entries for the", this));
    layout->addWidget(lblOwner);
    auto* top = new QHBoxLayout;
    top->addWidget(fraFrame, 1);
    auto* dow = new QVBoxLayout;
    dow->addWidget(chkSelect);
    dow->addWidget(fraDoW);
    top->addLayout(dow);
    layout->addLayout(top);
    auto* msgHead = new QHBoxLayout;
    msgHead->addWidget(new QLabel("Message Text to Display:", this));
    msgHead->addStretch();
    msgHead->addWidget(lblCounter);
    layout->addLayout(msgHead);
    layout->addWidget(txtTMessage);
    layout->addWidget(new QLabel("Sample messages - double-click to use for your message text:", this));
    layout->addLayout(samples);
    layout->addWidget(new QLabel("Define your own template to be used with All entries:", this));
    auto* tmpl = new QHBoxLayout;
    tmpl->addWidget(txtTemplate, 1);
    tmpl->addWidget(cmdSaveT);
    layout->addLayout(tmpl);
    layout->addWidget(new QLabel("The ~~~ will be replaced by the Contact or Category", this));
    // The grid is the one item given a stretch factor in this column, so extra height of the
    // window goes to the list.
    layout->addWidget(grdTickler, 1);
    auto* row = new QHBoxLayout;
    auto* note = new QLabel("Please Note:  All Messages with a Through Date prior to Today's Date will be  deleted "
                            "automatically when the first person launches The Brevane today.  There is no further "
                            "maintenance required for these messages.",
                            this);
    note->setWordWrap(true);
    row->addWidget(note, 1);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdClear, cmdClose}) row->addWidget(b);
    layout->addLayout(row);
    resize(760, 680);
}

// A text as the message box shows it once set: each line break a paragraph of its own.
QString frmTickler::asShown(const QString& text) {
    // A round trip through a text document gives the line breaks the form toPlainText returns:
    // "a\r\nb" comes back as "a\nb". Without it, a stored text with such breaks would seem edited
    // although nobody touched it.
    QTextDocument shown;
    shown.setPlainText(text);
    return shown.toPlainText();
}

// Works on its own copy and replaces every marker, so the caller's text keeps its ~~~. With the
// name Spa, "~~~ X" becomes "Spa X".
QString frmTickler::named(QString text) const { return text.replace(QStringLiteral("~~~"), m_name); }

void frmTickler::InitTicklerGrid() {
    // Column 5 has no width and carries the message's ID out of sight; listed() and
    // grdTickler_DblClick read it by that number, and column 4 is a blank strip. A change in the
    // order of the columns has to be made in fillList and in those readers too.
    grdTickler->setCols(6);
    grdTickler->setRows(1);
    const struct { const char* header; int width; } cols[] = {
        // The dates' columns hold their headers (1200 twips cut them in these fonts).
        {"Starting Date", 1440}, {"Through Date", 1440}, {"Days of Week", 1500}, {"Message", 7020}, {"", 240}, {"", 0}};
    for (int c = 0; c < 6; ++c) {
        grdTickler->setTextMatrix(0, c, cols[c].header);
        grdTickler->setColWidth(c, cols[c].width);
        grdTickler->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmTickler::fillList() {
    // Cutting the grid to one row drops the old messages and keeps the header, so a refill never
    // doubles the list.
    grdTickler->setRows(1);
    for (const TicklerRow& r : GetTicklers(m_owner))
        grdTickler->addRow({r.startingDate, r.throughDate, r.days, r.message, QString(), QString::number(r.id)});
}

bool frmTickler::listed(qint32 id) const {
    // Starts at 1 to pass over the header row. The answer is only as fresh as the last fillList,
    // which is why cmdSave_Click reads the list again before asking.
    for (int r = 1; r < grdTickler->rows(); ++r)
        if (grdTickler->textMatrix(r, 5).toInt() == id) return true;
    return false;
}

void frmTickler::ClearTickler() {
    // Back to "0", so that the next Save makes a new message instead of overwriting the one last
    // loaded.
    lblTicklerID->setText(QStringLiteral("0"));
    txtTMessage->clear();
    m_storedMessage.clear();
    txtSelect[0]->clear();
    txtSelect[1]->clear();
    chkSelect->setChecked(false);
    // Unticking the boxes also resets the hidden mask through their toggled handler.
    for (QCheckBox* b : chkWorkSchedule) b->setChecked(false);
}

void frmTickler::cmdSave_Click() {
    // The checks run one after another, and the first that fails tells the user, moves the focus
    // to the box concerned and leaves before anything is stored.
    const QDate start = ReadDateText(txtSelect[0]->text().trimmed());
    if (!start.isValid()) {
        Ui().msgBox(QStringLiteral("Please enter a valid Starting Date for this Message.  Thank you."));
        txtSelect[0]->setFocus();
        return;
    }
    if (chkSelect->isChecked()) {
        // Asked of the mask, not of the boxes: "0000000" holds no 1 and is refused.
        if (!lblWorkSchedule->text().contains('1')) {
            Ui().msgBox(QStringLiteral("You must select at least one Day of the Week to display the Message."));
            chkWorkSchedule[0]->setFocus();
            return;
        }
    } else {
        // With no days chosen, they are worked out from the two dates. Ticking the boxes by that
        // mask is what writes it to lblWorkSchedule, from which the days are stored below.
        const QString mask = DerivedWeekdayMask(start, ReadDateText(txtSelect[1]->text().trimmed()));
        for (int i = 0; i < 7; ++i) chkWorkSchedule[size_t(i)]->setChecked(mask[i] == '1');
    }
    if (txtTMessage->toPlainText().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("Please enter the Message to be presented.  Thank you."));
        txtTMessage->setFocus();
        return;
    }
    // The message is stored as a single line. The text box keeps its line breaks, because the
    // comparison with the stored message further down needs the text as shown.
    QString message = txtTMessage->toPlainText();
    message.remove(QStringLiteral("\r\n"));
    message.remove(QLatin1Char('\n'));
    QString through;
    if (txtSelect[1]->text().trimmed().isEmpty()) {
        // A blank Through Date is stored as the perpetual mark, and grdTickler_DblClick turns that
        // mark back into a blank box.
        through = kPerpetual;
    } else {
        const QDate end = ReadDateText(txtSelect[1]->text().trimmed());
        if (!end.isValid()) {
            Ui().msgBox(QStringLiteral("Please enter a valid Through Date for this Message.  Thank you."));
            txtSelect[1]->setFocus();
            return;
        }
        // Equal dates pass, which gives a message for a single day.
        if (end < start) {
            Ui().msgBox(QStringLiteral("The Through Date must be Equal to or Later than the Starting Date.  Thank you."));
            txtSelect[1]->setFocus();
            return;
        }
        through = vb::dateText(end);
    }
    // A stored message the user left as it was stays as stored, though it may be longer than
    // the box now lets anyone type: the box's text is compared with the stored message as the
    // box shows it (its line breaks as the box keeps them), before they are taken out.
    const bool kept = lblTicklerID->text() != QLatin1String("0") && txtTMessage->toPlainText() == asShown(m_storedMessage);
    // Empty when the stored text was left alone: the column check below is then skipped, and
    // UpdateTickler gets no text. A new message never counts as kept, since its ID is "0", so its
    // text is always checked.
    const std::optional<QString> changed = kept ? std::nullopt : std::optional<QString>(message);
    if (changed && !TextsFitColumns({{txtTMessage, QStringLiteral("Message Text to Display"), QStringLiteral("TicklerNotes"),
                                      QStringLiteral("TMessage"), *changed}}))
        return;
    // The ID decides between insert and update; both report success as true. The mask is read from
    // the label, so the days must have been settled above before this point.
    const bool stored = lblTicklerID->text() == QLatin1String("0")
                            ? InsertTickler(m_owner, vb::dateText(start), through, lblWorkSchedule->text(), message)
                            : UpdateTickler(lblTicklerID->text().toInt(), vb::dateText(start), through,
                                            lblWorkSchedule->text(), changed);
    // A save that failed keeps what was typed, to be saved again. The list is read again, so
    // that a message another desk deleted no longer shows; the typed text then saves as a new
    // message.
    if (!stored) {
        if (lblTicklerID->text() != QLatin1String("0")) {
            fillList();
            if (!listed(lblTicklerID->text().toInt())) lblTicklerID->setText(QStringLiteral("0"));
        }
        return;
    }
    ClearTickler();
    fillList();
    App().LastActivityTime = Clock::now();
    cmdClose->setFocus();
}

void frmTickler::cmdDelete_Click() {
    // A press of the button counts as activity even when nothing is deleted.
    App().LastActivityTime = Clock::now();
    if (lblTicklerID->text() == QLatin1String("0")) {
        Ui().msgBox(QStringLiteral("Please select the Message you wish to delete.  Thank you."));
        return;
    }
    // Any answer other than Yes leaves the message and the filled boxes as they are.
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Message.\rPress <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    // The ID has to be read before ClearTickler, which sets it to "0".
    DeleteTickler(lblTicklerID->text().toInt());
    ClearTickler();
    fillList();
    cmdClose->setFocus();
}

void frmTickler::cmdSaveT_Click() {
    // The template is kept with its ~~~, since it serves every owner. The template box afterwards
    // shows the text as TemplateToStore gives it, and only the sample box gets this owner's name
    // put in.
    const QString stored = TemplateToStore(txtTemplate->toPlainText());
    SetTicklerTemplate(txtTemplate->toPlainText());
    txtTemplate->setPlainText(stored);
    txtSample[5]->setPlainText(named(stored));
    txtSample[5]->show();
}

void frmTickler::grdTickler_DblClick(int row) {
    // Row 0 is the header, and a double-click may also fall outside the rows: with two messages
    // listed rows() is 3, and only rows 1 and 2 are taken.
    if (row < 1 || grdTickler->rows() < 2 || row >= grdTickler->rows()) return;
    grdTickler->setRow(row);
    txtSelect[0]->setText(grdTickler->textMatrix(row, 0));
    const QString through = grdTickler->textMatrix(row, 1);
    txtSelect[1]->setText(through == kPerpetual ? QString() : through);
    // Kept exactly as the grid holds it, so that Save can tell whether the user changed the text.
    m_storedMessage = grdTickler->textMatrix(row, 3);
    txtTMessage->setPlainText(m_storedMessage);
    lblTicklerID->setText(grdTickler->textMatrix(row, 5));
    // Every box is set, ticked or not, so no day of a message loaded earlier remains. A cell
    // naming Mon and Fri ticks boxes 1 and 5 and makes the mask "0100010".
    for (int i = 0; i < 7; ++i)
        chkWorkSchedule[size_t(i)]->setChecked(grdTickler->textMatrix(row, 2).contains(QLatin1String(kDayNames[i])));
    // Shows the days, and makes Save keep them as loaded; left unticked, Save would derive new
    // ones from the dates.
    chkSelect->setChecked(true);
}

// Serves two kinds of watched widget: the day boxes, whose focus marks it shows, moves and hides,
// and the viewports of the samples, where it catches the double-click. Focus, move and resize
// events are only observed and still reach the box.
bool frmTickler::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Move || type == QEvent::Resize)
        for (int i = 0; i < 7; ++i)
            if (watched == chkWorkSchedule[size_t(i)]) {
                QFrame* mark = shpSchedule[size_t(i)];
                if (type == QEvent::FocusOut) {
                    mark->hide();
                } else if (type == QEvent::FocusIn || !mark->isHidden()) {
                    // Shown on the focus, and kept around its box when the layout moves it.
                    mark->setGeometry(chkWorkSchedule[size_t(i)]->geometry().adjusted(-2, -2, 2, 2));
                    mark->show();
                    // Brought above its siblings so that the box does not cover it; clicks still
                    // reach the box, as the mark ignores the mouse.
                    mark->raise();
                }
                break;
            }
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 6; ++i)
            if (watched == txtSample[size_t(i)]->viewport()) {
                txtSample_DblClick(i);
                // The event ends here, so the sample box does not also select the word under the
                // pointer.
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void frmTickler::picDropDown_Click(int index) {
    OpenCalendarFor(txtSelect[size_t(index)]);
}

// A sample picked is the user's text: the message's limit holds for it as for a paste.
void frmTickler::txtSample_DblClick(int index) { ReplaceAsTyped(txtTMessage, txtSample[size_t(index)]->toPlainText()); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmTickler.cpp"
