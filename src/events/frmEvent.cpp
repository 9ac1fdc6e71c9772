/*
 * Builds the dialog that adds, changes, deletes, prints and steps through events. A request with
 * id 0 starts an empty event in mode "Add"; another id is loaded and edited in mode "Change". The
 * hidden lblEventID carries the current id, and the flags loading, changed and repeat decide
 * whether edits count, whether leaving asks to save and what a clear keeps. SaveEvent is the one
 * path to storing the event, reached from the Save buttons and from askToSave. Whenever mode
 * changes, SetDisplayOptions has to run again to match the controls to it.
 */
#include "events/frmEvent.h"

#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/PrintRequest.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/SafeOpen.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "events/EventSearch.h"
#include "events/EventTypes.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "security/CardScreeningUi.h"
#include "requests/EventPrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmEvtMessager.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>
#include <vector>

namespace brv {

namespace {

const QString kAsk = QStringLiteral("Do you wish to save your changes?");

// A typed date: invalid when the text holds none.
QDate typedDate(const QString& text) {
    // Text that converts but carries no date, as hasDate reports, also gives an invalid QDate, so
    // callers need only test isValid.
    if (text.trimmed().isEmpty()) return {};
    bool hasDate = false;
    const auto value = ConvertDateText(text.trimmed(), &hasDate);
    return value && hasDate ? value->date() : QDate();
}

QString shortDate(const QString& stored) {
    const QDate d = vb::parseDateText(stored);
    if (d.isValid()) return QLocale::system().toString(d, QLocale::ShortFormat);
    return stored;  // a blank stays a blank, Null reads as empty
}

// Restricted users pass this test as well. A caller that must keep them out has to test
// IsRestricted itself before calling, as maySave does.
bool holdsRight(Right right) {
    const UserState& u = App().User;
    return u.IsAuthorized || u.IsRestricted || CheckSecurity(right, App().User);
}

} // namespace

// The controls come first, then the event types, then the event, because showRecord picks the type
// by its text among the combo's entries. Filling the combo already fires its change signal, so
// changed is reset only after everything is in place.
frmEvent::frmEvent(const EventOpenRequest& r, QWidget* parent) : QDialog(parent), request(r) {
    setObjectName("frmEvent");
    setWindowTitle("Rozoziriz Uzudi Ruvazur - " + App().User.CurrentConcierge + " - " +
                   QLocale::system().toString(Clock::today(), QLocale::LongFormat) +
                   (App().DatabaseReady ? QString() : QStringLiteral("   *****   LOCAL Backup - ")));
    buildControls();
    resize(760, 620);
    // The combo and the list take the same types in the same order. The double-click on
    // lstEventType relies on this when it uses a list row as a combo index. If the types cannot be
    // read, both stay empty.
    if (const auto types = GetAllEventTypes())
        for (const EventTypeItem& t : *types) {
            cboEventType->addItem(t.name, t.typeId);
            lstEventType->addItem(t.name);
        }
    // Adding the first entry selects it, so the selection is taken back here. Otherwise a new
    // event would begin with the first type chosen, and SaveEvent would not ask for one.
    cboEventType->setCurrentIndex(-1);
    if (request.eventId == 0) {
        lblEventID->setText("0");
        lblWhoEntered->setText(App().User.CurrentConcierge);
        lblWhenEntered->setText(vb::format(Clock::now(), "dddd,  mmmm dd, yyyy   hh:mm am/pm"));
        cmdDelete->setEnabled(false);
        mode = "Add";
    } else {
        load(request.eventId);
    }
    showArrows();
    // Drops the change marks left by filling the controls. SetDisplayOptions follows because it
    // also clears the default button that those marks may have set.
    changed = false;
    SetDisplayOptions();
    // Enter closes the window until a field changes.
    cmdExit->setDefault(true);
}

// The order matters: layOutFields and buildPanels place widgets that buildFields creates, such as
// txtNotes, and the rows below use the panels and buttons. markChanged touches the Save buttons
// too, so they must exist before a field's text is first set.
void frmEvent::buildControls() {
    buildFields();
    QGridLayout* fields = layOutFields();
    buildPanels();
    buildButtons();

    auto* who = new QHBoxLayout;
    who->addWidget(imgNext[1]);
    who->addWidget(imgNext[0]);
    who->addWidget(lblWhoEntered, 1);
    who->addWidget(lblWhenEntered, 2);
    who->addWidget(lblUpdated, 2);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{imgLogo, imgPrint, imgReminder}) buttons->addWidget(w);
    buttons->addStretch();
    for (QPushButton* b : {cmdSave[0], cmdSave[1], cmdClear, cmdDelete, cmdExit}) buttons->addWidget(b);
    auto* panels = new QHBoxLayout;
    panels->addWidget(picFrame[1], 1);
    panels->addWidget(picFrame[2], 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel("Describe the Event", this), "lblCaption(3)"));
    layout->addLayout(fields);
    layout->addWidget(picFrame[0], 1);
    layout->addLayout(panels, 1);
    layout->addLayout(who);
    layout->addLayout(buttons);
}

// The event's boxes with what they do on leaving, its type, its notes and who entered it.
void frmEvent::buildFields() {
    // Makes a limited line edit that reports each text change. dateBox is captured by value, so
    // each box keeps its own setting when it calls markChanged later.
    auto line = [this](const QString& name, int max, bool dateBox = false) {
        auto* e = named(new QLineEdit(this), name);
        LimitLength(e, max);
        connect(e, &QLineEdit::textChanged, this, [this, dateBox] { markChanged(dateBox); });
        return e;
    };
    txtName = line("txtName", 50);
    txtSelect[0] = line("txtSelect(0)", 20, true);
    txtSelect[1] = line("txtSelect(1)", 20, true);
    txtTime = line("txtTime", 50);
    txtLocation = line("txtLocation", 100);
    txtTelephone = line("txtTelephone", 50);
    txtLowPrice = line("txtLowPrice", 50);
    txtHighPrice = line("txtHighPrice", 50);
    txtDark = line("txtDark", 50);
    for (QLineEdit* box : {txtLowPrice, txtHighPrice}) {
        InstallKeyPressFilter(box, [](int& key) { NumericKeyPress(key); });
        // A number is shown with its thousands and two decimals; other text stays for the save's check.
        RunOnLeaving(box, [box] {
            // A blank box is left blank; SaveEvent puts "0" in it. The text is set only when the
            // formatting differs, so passing through an already formatted price does not mark the
            // event as changed.
            if (const std::optional<double> value = EventPriceValue(box->text()); value && !box->text().trimmed().isEmpty()) {
                const QString text = EventPriceText(*value);
                if (text != box->text()) box->setText(text);
            }
        });
    }
    // An empty through date takes the starting date.
    RunOnLeaving(txtSelect[1], [this] {
        // The starting date is tested trimmed, so the single space that stands for an event
        // without dates is not copied over.
        if (txtSelect[1]->text().isEmpty() && !txtSelect[0]->text().trimmed().isEmpty())
            txtSelect[1]->setText(txtSelect[0]->text());
    });
    chkOnList = named(new QCheckBox("Print on Guest Events List", this), "chkOnList");
    connect(chkOnList, &QCheckBox::clicked, this, [this] { markChanged(); });
    cboEventType = named(new QComboBox(this), "cboEventType");
    // Sizes the combo for 12 characters instead of its longest entry, so a long type name does not
    // widen the window.
    cboEventType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboEventType->setMinimumContentsLength(12);
    connect(cboEventType, &QComboBox::currentIndexChanged, this, [this] { markChanged(); });
    lstEventType = named(new QListWidget(this), "lstEventType");
    connect(lstEventType, &QListWidget::itemDoubleClicked, this, [this] {
        // The list row serves directly as the combo index, since both were filled together. The
        // combo's change signal then marks the event as changed; the list itself is never read by
        // the save.
        cboEventType->setCurrentIndex(lstEventType->currentRow());
        txtLowPrice->setFocus();
    });
    RunOnLeaving(txtName, [this] {
        if (!GetOption(opt::ProperCaseName) || !txtName->isEnabled()) return;
        // The re-casing is no change of its own; a name typed before it still asks to be saved.
        const bool wasChanged = changed;
        QString text = txtName->text();
        txtName->setText(ProperCasePersonName(text));
        changed = wasChanged;
    });
    RunOnLeaving(txtTelephone, [this] {
        if (!txtTelephone->isEnabled()) return;
        QString text = txtTelephone->text();
        // Writes the number back only when formatting altered it, because each setText that
        // changes the text counts as an edit.
        const QString formatted = FormatPhoneNumber(text);
        if (formatted != txtTelephone->text()) txtTelephone->setText(formatted);
    });
    txtNotes = named(new PlainTextBox(this), "txtNotes");
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    for (QWidget* box : std::initializer_list<QWidget*>{txtName, txtSelect[0], txtSelect[1], txtTime, txtLocation,
                                                       txtTelephone, txtLowPrice, txtHighPrice, txtNotes})
        SelectAllOnFocus(box);
    // This hidden label is the window's only record of the current event id. "0" means the event
    // is not stored yet, and eventId reads it for saving, deleting, exceptions and links.
    lblEventID = named(new QLabel("0", this), "lblEventID");
    lblEventID->hide();
    lblWhoEntered = named(new QLabel(this), "lblWhoEntered");
    lblWhenEntered = named(new QLabel(this), "lblWhenEntered");
    lblUpdated = named(new QLabel(this), "lblUpdated");
    for (QLabel* l : {lblWhoEntered, lblWhenEntered, lblUpdated}) {
        // Word wrap with a minimum width of 1 lets long names and dates break into lines instead
        // of forcing the window wider.
        l->setWordWrap(true);
        l->setMinimumWidth(1);
    }
}

// The captioned fields, with the date boxes' drop-downs.
QGridLayout* frmEvent::layOutFields() {
    auto* fields = new QGridLayout;
    // Puts the caption in the given column and the widget in the next one. For example, add(1, 2,
    // ...) sets the caption in column 2 and the box in column 3, so each row holds two captioned
    // fields in columns 0 to 3.
    auto add = [&](int row, int col, const QString& caption, QWidget* w) {
        fields->addWidget(new QLabel(caption, this), row, col);
        fields->addWidget(w, row, col + 1);
    };
    add(0, 0, "Event Name:", txtName);
    for (int i = 0; i < 2; ++i) {
        picDropDown[i] = named(new QToolButton(this), QStringLiteral("picDropDown(%1)").arg(i));
        picDropDown[i]->setArrowType(Qt::DownArrow);
        connect(picDropDown[i], &QToolButton::clicked, this, [this, i] { picDropDown_Click(i); });
        InstallDateStepKeys(txtSelect[i]);
    }
    auto dateRow = [&](int i) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(txtSelect[i], 1);
        row->addWidget(picDropDown[i]);
        // add takes a widget, not a layout, so the date box and its drop-down button share a
        // holder. Enabling and disabling still goes to the box itself.
        auto* holder = new QWidget(this);
        holder->setLayout(row);
        return holder;
    };
    add(1, 0, "Starting Date:", dateRow(0));
    add(1, 2, "Through Date:", dateRow(1));
    add(2, 0, "Time:", txtTime);
    add(2, 2, "Dark:", txtDark);
    add(3, 0, "Location:", txtLocation);
    add(3, 2, "Telephone:", txtTelephone);
    add(4, 0, "Low Price:", txtLowPrice);
    add(4, 2, "High Price:", txtHighPrice);
    add(5, 0, "Type of Event:", cboEventType);
    fields->addWidget(chkOnList, 5, 2, 1, 2);
    fields->addWidget(lstEventType, 6, 1, 1, 3);
    lstEventType->setMaximumHeight(70);
    return fields;
}

// The notes, the linked documents and the exceptions to the dates.
void frmEvent::buildPanels() {
    picFrame[0] = named(new QGroupBox("Event Notes:", this), "picFrame(0)");
    cmdSpellCheck = named(new QPushButton("ABC", picFrame[0]), "cmdSpellCheck");
    ShowPicture(cmdSpellCheck, Picture::Spelling, "Check Spelling in Event Notes");
    connect(cmdSpellCheck, &QPushButton::clicked, this, &frmEvent::cmdSpellCheck_Click);
    auto* notes = new QHBoxLayout(picFrame[0]);
    notes->addWidget(txtNotes, 1);
    notes->addWidget(cmdSpellCheck, 0, Qt::AlignTop);
    picFrame[1] = named(new QGroupBox("Double Click to View Linked Document:", this), "picFrame(1)");
    grdDocument = named(new FlexGrid(picFrame[1]), "grdDocument");
    // Column 0 shows the description; column 1 holds the file to open and column 3 the document
    // id, both at width 0. Row 0 is the heading, so the documents start at row 1 and setRows(1)
    // empties the list.
    grdDocument->setCols(4);
    grdDocument->setRows(1);
    const char* docHeads[] = {"Link Description", "File Name", "", "0"};
    const int docWidths[] = {3750, 0, 240, 0};
    for (int c = 0; c < 4; ++c) {
        grdDocument->setTextMatrix(0, c, QString::fromLatin1(docHeads[c]));
        grdDocument->setColWidth(c, docWidths[c]);
    }
    cmdDocLink = named(new QPushButton("Maintain Links", picFrame[1]), "cmdDocLink");
    cmdDocLink->setToolTip("Browse for the Linked Document");
    connect(cmdDocLink, &QPushButton::clicked, this, &frmEvent::cmdDocLink_Click);
    connect(grdDocument, &FlexGrid::doubleClicked, this, &frmEvent::grdDocument_DblClick);
    auto* docs = new QVBoxLayout(picFrame[1]);
    docs->addWidget(grdDocument);
    docs->addWidget(cmdDocLink, 0, Qt::AlignRight);
    picFrame[2] = buildExceptions();
}

// The buttons and the pictures.
void frmEvent::buildButtons() {
    cmdSave[0] = named(new QPushButton("&Save", this), "cmdSave(0)");
    // The doubled ampersand shows as one "&", and the single one makes R the shortcut key.
    cmdSave[1] = named(new QPushButton("Save && &Repeat", this), "cmdSave(1)");
    cmdSave[1]->setToolTip("Will Save Selected Elements for Scheduling Multiple Appearances");
    cmdClear = named(new QPushButton("C&lear", this), "cmdClear");
    cmdDelete = named(new QPushButton("&Delete", this), "cmdDelete");
    cmdExit = named(new QPushButton("&Close", this), "cmdExit");
    // Index 0 goes forward and index 1 back. imgNext_Click and showArrows depend on this
    // numbering, although buildControls places the back arrow first.
    imgNext[0] = named(new QPushButton(">", this), "imgNext(0)");
    ShowPicture(imgNext[0], Picture::Next, "Get next event");
    imgNext[1] = named(new QPushButton("<", this), "imgNext(1)");
    ShowPicture(imgNext[1], Picture::Previous, "Get previous event");
    for (int i = 0; i < 2; ++i) {
        connect(cmdSave[i], &QPushButton::clicked, this, [this, i] { cmdSave_Click(i); });
        connect(imgNext[i], &QPushButton::clicked, this, [this, i] { imgNext_Click(i); });
    }
    connect(cmdClear, &QPushButton::clicked, this, &frmEvent::cmdClear_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEvent::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmEvent::cmdExit_Click);

    auto image = [this](const QString& name, const QString& caption, Picture picture, const QString& tip) {
        auto* b = named(new QToolButton(this), name);
        b->setText(caption);
        ShowPicture(b, picture, tip);
        return b;
    };
    imgPrint = image("imgPrint", "Print", Picture::Print, "DoubleClick to Print Details");
    imgReminder = image("imgReminder", "Reminder", Picture::Reminder, "Set a reminder for this entry");
    connect(imgPrint, &QToolButton::clicked, this, &frmEvent::imgPrint_DblClick);
    connect(imgReminder, &QToolButton::clicked, this, &frmEvent::imgReminder_DblClick);
    imgLogo = named(new QLabel(this), "imgLogo");
    ShowPicture(imgLogo, Picture::About, "About the Brevane");
    OpenAboutOnClick(imgLogo);
}

QWidget* frmEvent::buildExceptions() {
    auto* frame = named(new QGroupBox("Exceptions to Event Dates:", this), "picFrame(2)");
    grdSchedule = named(new FlexGrid(frame), "grdSchedule");
    // Columns 0 to 2 match the three txtSE boxes in order, and column 4 holds the exception's id
    // at width 0. grdSchedule_Click copies by these positions, so a moved column has to be moved
    // there too.
    grdSchedule->setCols(5);
    grdSchedule->setRows(1);
    const char* heads[] = {"From", "Through", "Exception", "", "0"};
    const int widths[] = {1110, 1110, 1530, 240, 0};
    for (int c = 0; c < 5; ++c) {
        grdSchedule->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        grdSchedule->setColWidth(c, widths[c]);
    }
    connect(grdSchedule, &FlexGrid::clicked, this, &frmEvent::grdSchedule_Click);
    auto* boxes = new QGridLayout;
    const char* captions[] = {"From Date OR Every:", "Through Date or DoW:", "Description of Exception:"};
    for (int i = 0; i < 3; ++i) {
        txtSE[i] = named(new QLineEdit(frame), QStringLiteral("txtSE(%1)").arg(i));
        LimitLength(txtSE[i], 50);
        boxes->addWidget(new QLabel(QString::fromLatin1(captions[i]), frame), i, 0);
        boxes->addWidget(txtSE[i], i, 1);
    }
    // The id of the exception being edited. "0" means the boxes hold a new one, which decides
    // between insert and update in cmdSaveSE_Click.
    lblSEID = named(new QLabel("0", frame), "lblSEID");
    lblSEID->hide();
    cmdSaveSE = named(new QPushButton("Save", frame), "cmdSaveSE");
    cmdDeleteSE = named(new QPushButton("Delete", frame), "cmdDeleteSE");
    cmdClearSE = named(new QPushButton("Clear", frame), "cmdClearSE");
    connect(cmdSaveSE, &QPushButton::clicked, this, &frmEvent::cmdSaveSE_Click);
    connect(cmdDeleteSE, &QPushButton::clicked, this, &frmEvent::cmdDeleteSE_Click);
    connect(cmdClearSE, &QPushButton::clicked, this, &frmEvent::cmdClearSE_Click);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {cmdSaveSE, cmdDeleteSE, cmdClearSE}) row->addWidget(b);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(grdSchedule, 1);
    layout->addLayout(boxes);
    layout->addLayout(row);
    return frame;
}

// Gives 0 for a new event, and also for any text that is no number.
qint32 frmEvent::eventId() const { return lblEventID->text().toInt(); }

// Replaces what the window shows with the stored event. When the event cannot be read, nothing
// changes: the fields, the id and the mode stay as they were.
void frmEvent::load(qint32 id) {
    const std::optional<EventRecord> record = GetTheEvent(id);
    if (!record) return;
    showRecord(*record);
    mode = "Change";
    cmdDelete->setEnabled(true);
    changed = false;
}

void frmEvent::showRecord(const EventRecord& record) {
    // While loading is set, markChanged returns at once, so filling the boxes neither marks the
    // event as changed nor makes Save the default button. Each path out of this method must clear
    // it again.
    loading = true;
    const EventValue& e = record.event;
    txtName->setText(e.EventName);
    txtSelect[0]->setText(shortDate(e.StartingDate));
    txtSelect[1]->setText(shortDate(e.ThroughDate));
    txtTime->setText(e.EventTime);
    txtDark->setText(e.Dark);
    chkOnList->setChecked(e.PrintOnList);
    txtLocation->setText(e.Location);
    txtTelephone->setText(e.Telephone);
    txtLowPrice->setText(EventPriceText(e.LowPrice));
    txtHighPrice->setText(EventPriceText(e.HighPrice));
    const int type = cboEventType->findText(e.EventType, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type >= 0) cboEventType->setCurrentIndex(type);
    txtNotes->setPlainText(e.Notes);
    // Without the initials of a last update the label stays empty, even if an update date is
    // stored.
    lblUpdated->setText(e.LUInitials.trimmed().isEmpty() ? QString()
                                                         : "Updated: " + e.UpdateDate + "  By: " + e.LUInitials);
    lblEventID->setText(QString::number(e.EventID));
    grdDocument->setRows(1);
    for (const EventLink& link : record.links)
        grdDocument->addRow({link.Description, link.Link, QString(), QString::number(link.DocumentID)});
    lblWhoEntered->setText(e.EnteredBy);
    const QDate entered = vb::parseDateText(e.EntryDate);
    // The entry time is expected as hours and minutes, such as "14:05". Text that does not fit
    // shows midnight with the entry date, while an unreadable date empties the whole label.
    const QTime at = QTime::fromString(e.EntryTime, "hh:mm");
    lblWhenEntered->setText(entered.isValid() ? vb::format(QDateTime(entered, at.isValid() ? at : QTime(0, 0)),
                                                           "dddd,  mmmm dd, yyyy   hh:mm am/pm")
                                              : QString());
    grdSchedule->setRows(1);
    for (const EventException& x : record.exceptions)
        grdSchedule->addRow({x.SEFrom, x.SEThrough, x.SEDescription, QString(), QString::number(x.EventSEID)});
    loading = false;
}

// Reads the exceptions again after one was saved or deleted, leaving the event's other fields
// alone. If the read fails, only the heading row remains.
void frmEvent::fillExceptions(qint32 id) {
    grdSchedule->setRows(1);
    if (const auto rows = GetEventSEs(id))
        for (const EventException& x : *rows)
            grdSchedule->addRow({x.SEFrom, x.SEThrough, x.SEDescription, QString(), QString::number(x.EventSEID)});
}

// Each edit of a field ends up here. For a user who may save, it also enables both Save buttons
// and makes Enter save instead of close.
void frmEvent::markChanged(bool dateBox) {
    if (loading) return;
    // A date box counts as a change only where it may be saved.
    if (!dateBox) changed = true;
    if (maySave()) {
        changed = true;
        cmdSave[0]->setEnabled(true);
        cmdSave[1]->setEnabled(true);
        cmdSave[0]->setDefault(true);
    }
}

// Fields may be changed by administrators, and by everybody while event maintenance is not
// secured.
bool frmEvent::mayEdit() const { return App().User.IsAuthorized || !App().Options.SecureEventsFlag; }

// Where the Save buttons show: the same rule guards every way to a save.
bool frmEvent::maySave() const {
    const UserState& u = App().User;
    // Without the main database nobody saves, not even an authorized user, so this test stands
    // before the one on IsAuthorized.
    if (!App().DatabaseReady) return false;
    if (u.IsAuthorized) return true;
    // IsRestricted is tested separately because holdsRight lets restricted users through. The
    // other users need both unsecured event maintenance and the right to maintain events.
    return !u.IsRestricted && !App().Options.SecureEventsFlag && holdsRight(right::events::AddMaintainEventInformation);
}

// Fits the controls to mode, the user's rights and the options. It does not run by itself: the
// constructor, saving, clearing and stepping each call it after they may have changed mode.
void frmEvent::SetDisplayOptions() {
    const UserState& u = App().User;
    const bool save = maySave();
    // A new event's fields are open to whoever has the window in mode "Add". Whether it can be
    // stored is decided apart from this, by maySave.
    const bool edit = mode == "Add" || mayEdit();
    for (QWidget* w : std::initializer_list<QWidget*>{txtName, txtTime, txtSelect[0], txtSelect[1], txtLocation,
                                                     txtTelephone, cboEventType, txtLowPrice, txtHighPrice,
                                                     lstEventType, txtDark, chkOnList, txtNotes})
        w->setEnabled(edit);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSave[0], cmdSave[1], cmdDelete, cmdClear}) w->setVisible(save);
    // An exception is stored under its event's id, so the panel stays hidden until the event
    // itself has been saved and mode is "Change".
    picFrame[2]->setVisible(mode != "Add" && save);
    const bool links = (mode == "Add" || mayEdit()) && (u.IsAuthorized || (!u.IsRestricted && !App().Options.SecureEventsFlag && holdsRight(right::events::MaintainDocumentLinks)));
    // The button needs the user's right and also a registered link window, since the click opens
    // that window through the launcher.
    cmdDocLink->setVisible(links && Launcher::has(win::frmContactDoc));
    imgPrint->setVisible(ReportOffered(rpt::obj::PrintEventEntry));
    imgReminder->setVisible(Launcher::has(win::frmEvtMessager));
    if (!u.IsAuthorized && !u.IsRestricted && !holdsRight(right::events::MaintainEventNotes)) txtNotes->setReadOnly(true);
    // The spell check writes into the notes: only where they may be changed.
    cmdSpellCheck->setEnabled(txtNotes->isEnabled() && !txtNotes->isReadOnly());
    // The option hides the linked documents together with the notes, and only from restricted
    // users.
    const bool hideNotes = u.IsRestricted && GetOption(opt::HideEN);
    picFrame[0]->setVisible(!hideNotes);
    picFrame[1]->setVisible(!hideNotes);
    // Takes the default from both buttons. The constructor gives it to Close afterwards, so its
    // setDefault must follow this call; markChanged gives it to Save at the next edit.
    cmdSave[0]->setDefault(false);
    cmdExit->setDefault(false);
}

void frmEvent::showArrows() {
    // An arrow shows only for a stored event opened with a navigator that has a neighbour on that
    // side. It must be refreshed after each step and each clear, as both change the answer.
    imgNext[0]->setVisible(request.navigator && eventId() != 0 && request.navigator->hasNext());
    imgNext[1]->setVisible(request.navigator && eventId() != 0 && request.navigator->hasPrevious());
}

// Checks the fields from top to bottom, cleans and screens the texts, then updates or inserts
// according to mode. It returns true only when the event was stored, and then changed is false;
// callers use false as the sign to stay in the window.
bool frmEvent::SaveEvent() {
    if (!maySave()) return false;
    // Shows the message, puts the cursor in the field concerned and returns false, so that a check
    // can end the save in one statement.
    auto refuse = [](const QString& text, QWidget* focus, int style = vb::vbOKOnly) {
        Ui().msgBox(text, style);
        focus->setFocus();
        return false;
    };
    if (txtName->text().trimmed().isEmpty()) return refuse("Please enter the Event Name.  Thank you.", txtName);
    // A blank starting date is brought to exactly one space, the mark of an event without dates.
    // The comparison for continuous relies on that form, and the same space is stored as the date.
    if (txtSelect[0]->text().trimmed().isEmpty()) txtSelect[0]->setText(" ");
    const QDate start = typedDate(txtSelect[0]->text());
    const bool continuous = txtSelect[0]->text() == " ";
    if (!continuous && !start.isValid())
        return refuse("Please enter a valid Starting Date for this Event Entry.  Thank you.", txtSelect[0]);
    // A through date needs a valid starting date and may equal it. With a start of June 10, June
    // 10 passes and June 9 is refused. An empty one takes the start's text, or a single space when
    // there is no start.
    if (!txtSelect[1]->text().trimmed().isEmpty()) {
        const QDate through = typedDate(txtSelect[1]->text());
        if (!through.isValid())
            return refuse("Please enter a valid Through Date for this Event Entry.  Thank you.", txtSelect[1]);
        if (continuous)
            return refuse("If the Through Date is entered you must have a Starting Date.  Thank you.", txtSelect[0]);
        if (through < start)
            return refuse("The Through Date must be Equal to or Later than the Starting Date.  Thank you.", txtSelect[1]);
    } else {
        txtSelect[1]->setText(start.isValid() ? txtSelect[0]->text() : " ");
    }
    if (cboEventType->currentIndex() < 0)
        return refuse("Please select a Type for this Event Entry.", cboEventType, vb::vbExclamation);
    // Blank prices become "0" before they are read, so a missing value after this means text that
    // is no price.
    if (txtLowPrice->text().trimmed().isEmpty()) txtLowPrice->setText("0");
    if (txtHighPrice->text().trimmed().isEmpty()) txtHighPrice->setText("0");
    const std::optional<double> low = EventPriceValue(txtLowPrice->text());
    std::optional<double> high = EventPriceValue(txtHighPrice->text());
    if (!low) return refuse("Please enter a valid Low Price for this Event Entry.  Thank you.", txtLowPrice);
    if (!high) return refuse("Please enter a valid High Price for this Event Entry.  Thank you.", txtHighPrice);
    // A low price of 25 with a high price of 0 stores 25 for both; 25 with 20 is refused. A low
    // price of 0 skips the comparison, so 0 with 40 is stored as entered.
    if (*low > 0) {
        if (*high == 0) {
            txtHighPrice->setText(txtLowPrice->text());
            // Keeps the number in step with the box. The number, not the text, is compared next
            // and stored later.
            high = low;
        }
        if (*low > *high)
            return refuse("The High Price must be Equal to or Greater than the Low Price.  Thank you.", txtHighPrice);
    }
    // The cleaned texts ("&" as "and") may be longer than typed: each is weighed against its
    // column before a box takes it, so that a refusal leaves the window as it was.
    std::vector<TextToStore> cleaned;
    // Each box with its caption and its Event column. The two prices carry no column name, as they
    // are stored as numbers and not as these texts.
    const std::tuple<QLineEdit*, const char*, const char*> texts[] = {
        {txtName, "Event Name:", "EventName"}, {txtTelephone, "Telephone:", "Telephone"}, {txtTime, "Time:", "EventTime"},
        {txtLocation, "Location:", "Location"}, {txtDark, "Dark:", "Dark"},
        {txtLowPrice, "Low Price:", nullptr},   {txtHighPrice, "High Price:", nullptr}};
    for (const auto& [box, caption, column] : texts) {
        QString text = box->text();
        cleaned.push_back({box, QLatin1String(caption), QStringLiteral("Event"), QLatin1String(column ? column : ""),
                           CleanText(text, false).trimmed()});
    }
    if (!TextsFitColumns(cleaned)) return false;
    // The second pass runs only after every text has passed the column check, because writing box
    // by box during the first would leave some changed when a later one fails.
    for (const TextToStore& t : cleaned) {
        QString text = static_cast<QLineEdit*>(t.box)->text();
        static_cast<QLineEdit*>(t.box)->setText(CleanText(text, false));
    }
    // A screening that could not run (its error shown) saves nothing: the boxes may still hold
    // a card number.
    if (FollowCardProtection() && !ScreenFormCCFields(this, QStringLiteral("Events"), txtName->text()))
        return false;
    // The notes are read after the screening, so that a number it took out stays out.
    QString notes = txtNotes->toPlainText();
    const QString cleanedNotes = notes.trimmed().isEmpty() ? QString() : CleanText(notes, false);

    // The record is filled from the boxes only now, after the cleaning and the screening, so that
    // it stores what they left in the boxes.
    EventValue e;
    e.EventID = eventId();
    e.EventName = txtName->text();
    // Dates are stored in the form vb::dateText gives, not as typed. showRecord turns them back
    // into the system's short format through shortDate.
    e.StartingDate = continuous ? QStringLiteral(" ") : vb::dateText(start);
    // Read from the box again because an empty through date may have been filled in above.
    const QDate through = typedDate(txtSelect[1]->text());
    e.ThroughDate = through.isValid() ? vb::dateText(through) : QStringLiteral(" ");
    e.EventTime = txtTime->text();
    e.Location = txtLocation->text();
    e.Telephone = txtTelephone->text();
    e.Dark = txtDark->text();
    e.LowPrice = *low;
    e.HighPrice = *high;
    e.PrintOnList = chkOnList->isChecked();
    e.EventType = cboEventType->currentText();
    e.Notes = cleanedNotes;

    if (mode == "Change") {
        if (!UpdateEvent(e, App().User)) return false;  // the list keeps its row
        // The list behind the window gets the new values in its row for this event without a new
        // search. The numbers are the list's columns 0 to 9, and the dates go in as the boxes show
        // them.
        if (request.navigator)
            request.navigator->rewriteRow(e.EventID, {{0, e.EventName},
                                                      {1, e.Telephone},
                                                      {2, txtSelect[0]->text()},
                                                      {3, txtSelect[1]->text()},
                                                      {4, e.EventTime},
                                                      {5, EventListPrice(e.LowPrice)},
                                                      {6, EventListPrice(e.HighPrice)},
                                                      {7, e.Location},
                                                      {8, e.Dark},
                                                      {9, e.EventType}});
        changed = false;
        return true;
    }
    // The comparison uses the stored form of the starting date, a single space for an event
    // without dates, so two such events cannot be added under the same name.
    if (CheckDuplicateEvent(e.EventName, e.StartingDate)) {
        Ui().msgBox("An Event with this Name and this Starting Date\ralready exists.  Duplicates are not allowed.");
        return false;
    }
    // "Save and Repeat" gives the new event the links of the one before, in the event's own
    // transaction: a failure stores neither, and the window keeps what it shows.
    std::vector<EventLink> links;
    if (repeat == 1)
        for (int r = 1; r < grdDocument->rows(); ++r)
            links.push_back({0, grdDocument->textMatrix(r, 0), grdDocument->textMatrix(r, 1)});
    const qint32 id = InsertEvent(e, App().User, links);
    // An id of 0 means the insert failed. The window stays in mode "Add" with changed still set,
    // so the user can try again or is asked on leaving.
    if (id == 0) return false;
    // The new id has to be in the label before anything else is saved, since exceptions, links and
    // the next update read it through eventId.
    lblEventID->setText(QString::number(id));
    // Later saves change the stored event.
    mode = "Change";
    cmdDelete->setEnabled(true);
    changed = false;
    return true;
}

// Index 0 is Save and 1 is Save & Repeat. repeat is set first because both SaveEvent and
// ClearEventFields read it, and it goes back to 0 on success and failure alike; left at 1, a later
// Clear would keep the old fields.
void frmEvent::cmdSave_Click(int index) {
    repeat = index;
    if (SaveEvent()) {
        if (index == 1) {
            // With repeat at 1 the name, place, prices, type, notes and links stay while the dates
            // and the id are cleared. The next save then adds a separate event, so the cursor goes
            // to the starting date.
            ClearEventFields();
            SetDisplayOptions();
            txtSelect[0]->setFocus();
        } else {
            SetDisplayOptions();
            picFrame[2]->setVisible(maySave());
            cmdExit->setFocus();
        }
    }
    repeat = 0;
    App().LastActivityTime = Clock::now();
}

// Returns true when the caller may leave the current event: nothing changed, the user may not
// save, the answer was No, or the save succeeded. Only a failed save after Yes returns false, and
// the caller must then leave the window as it is.
bool frmEvent::askToSave() {
    if (!changed || !maySave()) return true;
    if (Ui().msgBox(kAsk, vb::vbYesNo) != vb::vbYes) return true;
    return SaveEvent();
}

// Turns the window into one for a new event. Callers run SetDisplayOptions afterwards, because
// mode is "Add" again and the exceptions panel has to go.
void frmEvent::ClearEventFields() {
    loading = true;
    // These fields are kept only for Save & Repeat. The dates, the id and the exceptions further
    // down go in both cases, since they belong to the one event just left.
    if (repeat != 1) {
        for (QLineEdit* box : {txtName, txtLocation, txtTelephone, txtDark, txtTime}) box->clear();
        chkOnList->setChecked(false);
        cboEventType->setCurrentIndex(-1);
        txtLowPrice->setText("0");
        txtHighPrice->setText("0");
        txtNotes->clear();
        grdDocument->setRows(1);
    }
    txtSelect[0]->clear();
    txtSelect[1]->clear();
    lblEventID->setText("0");
    // Without this reset, a following save of an exception would still update the one selected for
    // the previous event.
    lblSEID->setText("0");
    grdSchedule->setRows(1);
    // A new event: nothing to delete, entered by the user now.
    cmdDelete->setEnabled(false);
    lblWhoEntered->setText(App().User.CurrentConcierge);
    lblWhenEntered->setText(vb::format(Clock::now(), "dddd,  mmmm dd, yyyy   hh:mm am/pm"));
    lblUpdated->clear();
    mode = "Add";
    changed = false;
    loading = false;
    showArrows();
}

void frmEvent::cmdClear_Click() {
    // Runs before the clearing, as SaveEvent reads the boxes. A failed save leaves all the entries
    // in place.
    if (!askToSave()) return;
    ClearEventFields();
    SetDisplayOptions();
    App().LastActivityTime = Clock::now();
    txtName->setFocus();
}

void frmEvent::cmdDelete_Click() {
    const qint32 id = eventId();
    if (id == 0) return;
    if (Ui().msgBox("Press <Yes> to confirm that you\rwish to delete this Event?\rPress <No> to cancel the request.",
                    vb::vbYesNo) != vb::vbYes)
        return;
    // DeleteEvent returns 0 on success and an error number otherwise. After an error the window
    // stays open, and neither the log nor the list is touched.
    if (const qint32 failed = DeleteEvent(id)) {
        Ui().msgBox(QStringLiteral("The Event could not be deleted (error %1).").arg(failed));
        return;
    }
    // Written only once the deletion succeeded, and before the window closes, since the name and
    // the starting date come from its boxes.
    WriteDeletionLogLine("User: " + App().User.CurrentConcierge + " Deleted the Event: " + txtName->text() +
                         " for the Starting Date: " + txtSelect[0]->text() + " on: " +
                         vb::format(Clock::now(), "dddd, mm/dd/yyyy at hh:mm am/pm") + " at PC Named: " +
                         App().WorkstationName);
    if (request.navigator) request.navigator->removeRow(id);
    changed = false;
    App().LastActivityTime = Clock::now();
    // closeEvent lets the window go without a question when this is set. Asking here could lead to
    // saving an event that has just been deleted.
    closingByCode = true;
    accept();
}

// Saves or drops the edits, then moves the navigator and shows the event it returns. The question
// comes before the move, because a failed save must leave both the window and the list's position
// alone.
void frmEvent::imgNext_Click(int index) {
    if (stepping || !request.navigator) return;
    repeat = 0;
    if (!askToSave()) return;
    // Clicks that arrive while a step is still running are ignored, so the navigator does not move
    // twice before the first event is shown.
    stepping = true;
    changed = false;
    const qint32 id = index == 0 ? request.navigator->next() : request.navigator->previous();
    // Without a usable id the current event stays on show; the arrows and the display options are
    // refreshed either way.
    if (id > 0) load(id);
    showArrows();
    changed = false;
    SetDisplayOptions();
    stepping = false;
}

void frmEvent::cmdExit_Click() {
    // Restricted users are not asked, since they may not save unless they are also authorized. For
    // others a failed save keeps the window open.
    if (!App().User.IsRestricted && !askToSave()) return;
    App().LastActivityTime = Clock::now();
    closingByCode = true;
    accept();
}

void frmEvent::picDropDown_Click(int index) {
    QLineEdit* box = txtSelect[index];
    // A date that may not be edited may not be changed through the calendar either.
    if (!box->isEnabled() || box->isReadOnly()) return;
    // The through date opens on the starting date while it holds none itself.
    OpenCalendarFor(box, index == 1 ? ReadDateText(txtSelect[0]->text()) : QDate());
}


void frmEvent::closeEvent(QCloseEvent* e) {
    // Covers closing by the window frame. cmdExit_Click and cmdDelete_Click set closingByCode
    // first, so the question is not put a second time; ignoring the event keeps the window open
    // after a failed save.
    if (!closingByCode && !App().User.IsRestricted && !askToSave()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmEvent::grdSchedule_Click() {
    const int r = grdSchedule->row();
    // Row 0 is the heading and is not an exception.
    if (r < 1 || r >= grdSchedule->rows()) return;
    for (int i = 0; i < 3; ++i) txtSE[i]->setText(grdSchedule->textMatrix(r, i));
    // Takes the id along with the texts, so that Save now updates this exception and Delete knows
    // which one is meant.
    lblSEID->setText(grdSchedule->textMatrix(r, 4));
}

void frmEvent::cmdSaveSE_Click() {
    // An exception needs a stored event to belong to, so nothing happens while the id is 0.
    if (!maySave() || eventId() == 0) return;
    const char* missing[] = {"Please enter the From Date OR the word 'Every'.",
                             "Please enter the Through Date OR the Day of the Week.",
                             "Please enter the Description of the Schedule Exception."};
    // All three boxes must be filled, but none is read as a date: the pair may be two dates or
    // "Every" with a day of the week.
    for (int i = 0; i < 3; ++i)
        if (txtSE[i]->text().trimmed().isEmpty()) {
            Ui().msgBox(QString::fromLatin1(missing[i]));
            txtSE[i]->setFocus();
            return;
        }
    const EventException x{lblSEID->text().toInt(), txtSE[0]->text(), txtSE[1]->text(), txtSE[2]->text()};
    // With lblSEID at 0 the exception is inserted under the current event; with 12, for example,
    // exception 12 is updated. An insert counts as saved only when it returns an id above 0.
    const bool saved = x.EventSEID != 0 ? UpdateEventSE(x) : InsertEventSE(eventId(), x) > 0;
    // The list is read again even after a failure, so it shows what is stored and not what was
    // typed.
    fillExceptions(eventId());
    if (!saved) return;  // the boxes keep what was typed
    cmdClearSE_Click();
}

void frmEvent::cmdDeleteSE_Click() {
    if (!maySave()) return;
    if (lblSEID->text() == "0") {
        Ui().msgBox("No Event Schedule Exception has been selected for Deletion, thank you.");
        return;
    }
    if (Ui().msgBox("Do You Wish to Delete this Event Schedule Exception?", vb::vbYesNo) != vb::vbYes) return;
    DeleteEventSE(lblSEID->text().toInt());
    fillExceptions(eventId());
    // Sets the id back to 0, so a second press of Delete reports that nothing is selected instead
    // of aiming at the removed exception.
    cmdClearSE_Click();
}

// Reads the links stored under kind "E" and the event's id. The columns must match those
// showRecord fills, because opening a link and Save & Repeat read them by position.
void frmEvent::fillDocuments() {
    grdDocument->setRows(1);
    for (const DocumentLinkRow& d : GetCDocuments({QStringLiteral("E"), eventId()}).rows)
        grdDocument->addRow({d.description, d.link, QString(), QString::number(d.documentId)});
}

void frmEvent::cmdDocLink_Click() {
    // Links are stored under the event's id, which does not exist before the first save.
    if (eventId() == 0) {
        Ui().msgBox("Please save the Basic Event Information before adding Linked Documents, thank you.");
        return;
    }
    OpenModal(win::frmContactDoc, this, {QStringLiteral("E"), eventId(), txtName->text()});
    // The link window is modal, so the links may have changed by the time it closes; the list is
    // read again.
    fillDocuments();
}

void frmEvent::grdDocument_DblClick() {
    if (!holdsRight(right::events::ViewDocumentLinks)) {
        Ui().msgBox("You are not authorized to View Event Linked Documents.");
        return;
    }
    const int r = grdDocument->row();
    // Skips the heading row and an empty selection. The file comes from column 1, which the grid
    // keeps at width 0.
    if (r > 0 && r < grdDocument->rows()) OpenStoredLink(grdDocument->textMatrix(r, 1));
}

void frmEvent::imgPrint_DblClick() {
    if (!holdsRight(right::events::PrintEventDetails)) {
        Ui().msgBox("You are not authorized to Print Event Details.");
        return;
    }
    // printing turns away another click while the request below is still running. It has to be
    // reset once the request returns, or this window would not print again.
    if (printing || !ReportOffered(rpt::obj::PrintEventEntry)) return;
    printing = true;
    EventDetailsPrint value;
    // The values come from the boxes, so edits not yet saved are printed too. They are passed by
    // position, so their order has to match what the report reads.
    value.fields = {txtName->text(),     txtLocation->text(), txtTelephone->text(),
                    txtSelect[0]->text(), txtSelect[1]->text(), txtTime->text(),
                    txtDark->text(),     chkOnList->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"),
                    cboEventType->currentText(), txtLowPrice->text(), txtHighPrice->text()};
    value.notes = txtNotes->toPlainText();
    // Clears the shared print state first, so nothing left from an earlier print reaches this one.
    App().Print = {};
    RequestPrint(rpt::obj::PrintEventEntry, value, this, QStringLiteral("Event Details"));
    printing = false;
}

void frmEvent::imgReminder_DblClick() {
    const UserState& u = App().User;
    // The right alone is not enough: holdsRight passes restricted users, so the next test stops
    // them where the NoMessaging option is set, and stops the Guest Viewer in any case.
    if (!holdsRight(right::events::SendEventMessages)) {
        Ui().msgBox("You are not authorized to Send Event Messages.");
        return;
    }
    if (u.CurrentConcierge == QLatin1String("Guest Viewer") || (u.IsRestricted && GetOption(opt::NoMessaging))) {
        Ui().msgBox("As a Guest or Restricted User you do not have the ability to use messaging.  Thank you.");
        return;
    }
    RecordReminderRequest r;
    r.kind = RecordReminderRequest::Kind::Event;
    // Taken from the boxes as shown, by position as in the print but with a different set: the
    // dark days and the guest list mark are left out.
    r.values = {txtName->text(),      txtLocation->text(), txtTelephone->text(),      txtSelect[0]->text(),
                txtSelect[1]->text(), txtTime->text(),     cboEventType->currentText(), txtLowPrice->text(),
                txtHighPrice->text()};
    r.notes = txtNotes->toPlainText();
    OpenModal(win::frmEvtMessager, this, r);
}

void frmEvent::cmdSpellCheck_Click() {
    if (cmdSpellCheck->isEnabled()) SpellCheckRTF(txtNotes, windowTitle());
}

void frmEvent::cmdClearSE_Click() {
    // With the id at 0 the next save of these boxes adds a new exception instead of changing the
    // one shown before.
    lblSEID->setText("0");
    for (QLineEdit* box : txtSE) box->clear();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmEvent.cpp"
