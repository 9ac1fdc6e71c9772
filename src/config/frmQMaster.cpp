/*
 * Composes SQL from clicks on tables and columns, runs what stands in the query box and lists the
 * returned rows. The caption of the chosen radio button, kept in QueryType, steers the rest: what
 * a click writes, whether Final Prep adds a From clause, and whether rows are read as a plain
 * listing or as a search for orphans. The type is chosen first, because choosing it clears the
 * table, the statement and the results. A finder's run also gathers keys, which are forgotten
 * together with the key list on a clear or at the next listing.
 */
#include "config/frmQMaster.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "common/frmShowRecord.h"
#include "config/frmQMasterPanes.h"
#include "platform/Db.h"
#include "platform/UiService.h"
#include "requests/frmOtherData.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// These texts are compared with the radio button's caption, so a caption changed on one side alone
// turns the builder off for that type.
const QString kSelect = QStringLiteral("Select Query");
const QString kUpdate = QStringLiteral("Update Query");
const QString kDuplicates = QStringLiteral("Duplicates Query");

QToolButton* imageButton(QWidget* parent, const char* name, Picture picture, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    ShowPicture(b, picture, tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Stores its controls in the window's own members, which hold no value until then, so the pane
// must be built before the window connects or fills them.
QMasterBrowserPane::QMasterBrowserPane(frmQMaster& w, QWidget* parent) : QWidget(parent) {
    auto* title = new QLabel(QStringLiteral("Master Control Center"), this);
    title->setObjectName("lblCaption(0)");
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    title->setFont(big);
    w.imgLogo = imageButton(this, "imgLogo", Picture::About, QStringLiteral("About Brevane"));
    w.cboTables = new QComboBox(this);
    w.cboTables->setObjectName("cboTables");
    // The width follows the 18 characters set below and not the longest entry, so a long table
    // name does not widen the pane.
    w.cboTables->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w.cboTables->setMinimumContentsLength(18);
    w.lstFields = new QListWidget(this);
    w.lstFields->setObjectName("lstFields");
    w.txtOther = new QLineEdit(QStringLiteral("ImportP"), this);
    w.txtOther->setObjectName("txtOther");
    w.imgOtherData = imageButton(this, "imgOtherData", Picture::Form, QStringLiteral("Edit the lookup list named at the left"));
    w.imgDatabase = imageButton(this, "imgDatabase", Picture::Clear, QStringLiteral("Clear the results"));
    w.imgReset = imageButton(this, "imgReset", Picture::Calendar, QStringLiteral("Reset all dates"));

    auto* head = new QHBoxLayout;
    head->addWidget(w.imgLogo);
    head->addWidget(title, 1);
    auto* other = new QHBoxLayout;
    other->addWidget(w.txtOther, 1);
    other->addWidget(w.imgOtherData);
    auto* tools = new QHBoxLayout;
    tools->addWidget(w.imgDatabase);
    tools->addWidget(w.imgReset);
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
    layout->addWidget(w.cboTables);
    layout->addWidget(w.lstFields, 1);
    layout->addLayout(other);
    layout->addLayout(tools);
}

// The right is checked before the window is built, since the constructor already reads the table
// list. The new window belongs to the owner passed in; with a null owner the caller has to delete
// it.
frmQMaster* frmQMaster::OpenFor(QWidget* owner) {
    if (!MayUseQueryMaster(App().User)) {
        Ui().msgBox(QStringLiteral("You are not authorized to use this Administration feature."));
        return nullptr;
    }
    return new frmQMaster(owner);
}

frmQMaster::frmQMaster(QWidget* owner) : QDialog(owner) {
    setObjectName("frmQMaster");
    setWindowTitle(QStringLiteral("Master Control Center"));
    // Both panes, the query area and the test panel come first because the layouts and connections
    // below use the member pointers they fill.
    auto* browser = new QMasterBrowserPane(*this, this);
    auto* finders = new QMasterFindersPane(*this, this);
    buildQueryArea();
    picOthers = new QMasterTestPanel(*this, this);
    picOthers->hide();

    auto* right = new QVBoxLayout;
    right->addWidget(finders);
    right->addWidget(txtQuery, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdFinalPrep, cmdRunQuery, cmdClearResults, cmdShowTest}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    right->addLayout(buttons);
    auto* top = new QHBoxLayout;
    top->addWidget(browser, 1);
    top->addLayout(right, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lstResults, 3);
    bottom->addWidget(lstKeys, 1);
    bottom->addWidget(picOthers);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addLayout(bottom, 2);

    connect(imgLogo, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    // Despite the DblClick in some handler names, the picture buttons act on a single click.
    connect(imgOtherData, &QToolButton::clicked, this, &frmQMaster::imgOtherData_DblClick);
    connect(imgDatabase, &QToolButton::clicked, this, &frmQMaster::imgDatabase_Click);
    connect(imgReset, &QToolButton::clicked, this, &frmQMaster::imgReset_DblClick);
    connect(cboTables, &QComboBox::currentIndexChanged, this, [this] { cboTables_Click(); });
    connect(lstFields, &QListWidget::itemClicked, this, [this] { lstFields_Click(); });
    connect(lstResults, &QListWidget::itemDoubleClicked, this, [this] { lstResults_DblClick(); });
    connect(cmdFinalPrep, &QPushButton::clicked, this, &frmQMaster::cmdFinalPrep_Click);
    connect(cmdRunQuery, &QPushButton::clicked, this, &frmQMaster::cmdRunQuery_Click);
    connect(cmdClearResults, &QPushButton::clicked, this, &frmQMaster::cmdClearResults_Click);
    connect(cmdShowTest, &QPushButton::clicked, this, &frmQMaster::cmdShowTest_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(1000, 680);
    Form_Load();
}

void frmQMaster::buildQueryArea() {
    txtQuery = new PlainTextBox(this);
    txtQuery->setObjectName("txtQuery");
    txtQuery->setMinimumHeight(txtQuery->fontMetrics().lineSpacing() * 4 + 12);
    auto button = [this](QPushButton*& b, const char* name, const QString& caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default, so without this Enter in a line edit could
        // press one of them and, say, run the statement.
        b->setAutoDefault(false);
    };
    button(cmdFinalPrep, "cmdFinalPrep", QStringLiteral("Final Prep"));
    button(cmdRunQuery, "cmdRunQuery", QStringLiteral("Run Query"));
    button(cmdClearResults, "cmdClearResults", QStringLiteral("Clear"));
    button(cmdShowTest, "cmdShowTest", QStringLiteral("Test Panel"));
    button(cmdClose, "cmdClose", QStringLiteral("Close"));
    lstResults = new QListWidget(this);
    lstResults->setObjectName("lstResults");
    lstKeys = new QListWidget(this);
    lstKeys->setObjectName("lstKeys");
}

void frmQMaster::Form_Load() {
    // Filling an empty combo box selects its first entry. Unblocked, that signal would run
    // cboTables_Click and read the columns of a table nobody chose.
    const QSignalBlocker quiet(cboTables);
    cboTables->clear();
    try {
        cboTables->addItems(RequireMainConnection().userTables());
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), objectName(), asProcError(e));
    }
    // Also reached after a failed read: the window still opens, with no table chosen.
    cboTables->setCurrentIndex(-1);
}

QString frmQMaster::chosenTable() const { return cboTables->currentIndex() < 0 ? QString() : cboTables->currentText(); }

void frmQMaster::clearTableChoice() {
    cboTables->setCurrentIndex(-1);
    // Needed on its own, because setting the index to -1 sends no signal when it was -1 already.
    lstFields->clear();
}

// Finds the finder by comparing captions. The three builder types match none and give an empty
// result, which callers take as a plain statement.
std::optional<Finder> frmQMaster::currentFinder() const {
    for (Finder f : {Finder::LogText, Finder::MsgText, Finder::LogMsgs, Finder::DEDesign, Finder::MessagesNoText, Finder::Coded})
        if (QueryType == FinderCaption(f)) return f;
    return std::nullopt;
}

// Call this wherever lstKeys is emptied, so that the stored keys and the list agree.
// gatheringFinder keeps its old value and has meaning only while gatheredBy is Finder.
void frmQMaster::forgetGathered() {
    gatheredBy = Gatherer::None;
    gatheredKeys.clear();
}

void frmQMaster::optQueryType_Click(int index) {
    if (index < 0 || index >= int(optQueryType.size())) return;
    optQueryType[size_t(index)]->setChecked(true);
    QueryType = optQueryType[size_t(index)]->text();
    // Clearing also empties the query box, so the finder's statement has to be written after it.
    cmdClearResults_Click();
    const auto finder = currentFinder();
    if (!finder) return;
    if (*finder != Finder::Coded) {
        txtQuery->setPlainText(FinderStatement(*finder));
    } else if (const auto names = checkedCodedNames()) {
        txtQuery->setPlainText(CodedFinderStatement(*names));
    }
}

void frmQMaster::cboTables_Click() {
    // A new table starts a new column list, so the comma logic of lstFields_Click begins again at
    // zero.
    FieldClickCount = 0;
    const QString table = chosenTable();
    if (table.isEmpty()) {
        lstFields->clear();
        return;
    }
    // Replaces whatever was typed. With a finder type chosen the statement stays and only the
    // column list changes.
    if (QueryType == kUpdate) txtQuery->setPlainText(QStringLiteral("Update ") + table + QStringLiteral(" Set "));
    else if (QueryType == kSelect || QueryType == kDuplicates) txtQuery->setPlainText(QStringLiteral("Select "));
    lstFields->clear();
    try {
        lstFields->addItems(RequireMainConnection().tableColumns(table));
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cboTables_Click"), objectName(), asProcError(e));
    }
}

void frmQMaster::lstFields_Click() {
    const QListWidgetItem* item = lstFields->currentItem();
    if (!item) return;
    const QString f = item->text();
    const QString t = chosenTable();
    QString text = txtQuery->toPlainText();
    // The first column gets no comma, as it may be the only one; the second click adds the one
    // owed before it, and from then on a comma follows each column. Clicking A, B, C under Select
    // gives "Select A", "Select A, B, " and "Select A, B, C, ".
    if (FieldClickCount == 1) text += QStringLiteral(", ");
    if (QueryType == kUpdate) text += f + QStringLiteral(" = ~~");
    else if (QueryType == kSelect) text += f;
    else if (QueryType == kDuplicates)
        text += QStringLiteral("%1 AS %1Field, Count(%1) AS NumberOfDups From %2 GROUP BY %1 HAVING Count(%1) > 1").arg(f, t);
    if (FieldClickCount > 0) text += QStringLiteral(", ");
    ++FieldClickCount;
    txtQuery->setPlainText(text);
}

void frmQMaster::cmdFinalPrep_Click() {
    QString text = txtQuery->toPlainText();
    // Drops the open ", " left after two or more columns: "Select A, B, " becomes "Select A, B".
    // With one column the last but one character is no comma, and nothing is cut.
    if (text.size() >= 2 && text.at(text.size() - 2) == QLatin1Char(',')) text.chop(2);
    if (QueryType == kSelect) text += QStringLiteral(" From ") + chosenTable();
    txtQuery->setPlainText(text);
}

// Without a finder each row is listed and no key is gathered. With one, rows that are not orphans
// are skipped and the closing count covers the orphans alone. The coded names are null for other
// finders.
void frmQMaster::listRows(const ConsoleResult& result, std::optional<Finder> finder, const CodedFinderNames* coded) {
    lstResults->clear();
    lstKeys->clear();
    forgetGathered();
    if (finder) {
        gatheredBy = Gatherer::Finder;
        gatheringFinder = *finder;
    }
    int count = 0;
    QVariant lastDesign = 0;
    for (const auto& row : result.rows) {
        if (finder) {
            const FinderRow found = ReadFinderRow(*finder, result.fields, row, coded);
            if (!found.orphan) continue;
            // A category's design rows in a run share one key.
            const bool gather = *finder != Finder::DEDesign || found.key != lastDesign;
            // Only neighbouring rows are compared: keys 7, 7, 9, 7 are gathered as 7, 9, 7, while
            // all four rows are listed and counted.
            if (*finder == Finder::DEDesign) lastDesign = found.key;
            if (gather) {
                gatheredKeys.push_back(found.key);
                lstKeys->addItem(ConsoleRowLine({found.key}).chopped(2));
            }
        }
        lstResults->addItem(ConsoleRowLine(row));
        ++count;
    }
    lstResults->addItem(QStringLiteral("End of Query Results - %1 Records Processed").arg(count));
}

void frmQMaster::cmdRunQuery_Click() {
    // Blanks and line breaks are no statement: nothing runs, nothing is logged.
    if (txtQuery->toPlainText().trimmed().isEmpty()) {
        Ui().msgBox(QStringLiteral("There is no statement to run.  Please type one in the query box."));
        return;
    }
    try {
        const QString sql = AdjustSQLBooleans(txtQuery->toPlainText(), App().Options.TrueWord, App().Options.FalseWord);
        // The adjusted text goes back into the box, so the user sees the statement that is run and
        // logged.
        txtQuery->setPlainText(sql);
        // The rows are read according to the chosen type, not the text, so an edited finder
        // statement must still return the columns that finder reads.
        const auto finder = currentFinder();
        std::optional<CodedFinderNames> coded;
        // Leaves before the log entry, as nothing is run when the names fail the check.
        if (finder == Finder::Coded && !(coded = checkedCodedNames())) return;
        // Logged before the run, so a statement that fails is on record too, and an exception from
        // the logging keeps it from running.
        LogConsoleAction(App().User.CurrentConcierge, QStringLiteral(" ran in the Master Control Center: ") + sql);
        const ConsoleResult result = RunConsoleStatement(sql);
        // A statement without rows (an update, a delete) has done its work.
        if (QueryType == kUpdate || !result.hasRows) {
            // Added below the lines already there; earlier results and gathered keys stay.
            lstResults->addItem(QStringLiteral("Update Query Completed Successfully"));
            return;
        }
        listRows(result, finder, coded ? &*coded : nullptr);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        LogErrorBox(QStringLiteral("cmdRunQuery_Click"), objectName(), error);
        Ui().msgBox(ConsoleFailureText(error), vb::vbExclamation);
    }
}

void frmQMaster::lstResults_DblClick() {
    const QListWidgetItem* item = lstResults->currentItem();
    if (!item) return;
    frmShowRecord record(this, item->text());
    Ui().showModal(&record);
}

void frmQMaster::cmdClearResults_Click() {
    FieldClickCount = 0;
    clearTableChoice();
    txtQuery->clear();
    lstResults->clear();
    lstKeys->clear();
    // Without this, keys no longer visible in lstKeys would still count as gathered.
    forgetGathered();
    cboTables->setFocus();
}

void frmQMaster::imgOtherData_DblClick() {
    EditOtherDataList(this, txtOther->text());
}

void frmQMaster::imgDatabase_Click() {
    // Empties the result lines only; the key list and the gathered keys stay. With no table chosen
    // the click does nothing.
    if (!chosenTable().isEmpty()) lstResults->clear();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmQMaster.cpp"
