// The console's repair tools: the query types with the orphan finders and their delete
// buttons, the coded finder's five names and the test of entries standing both in the
// logbook and in its archive.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "config/frmQMaster.h"
#include "config/frmQMasterPanes.h"
#include "platform/UiService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The finder each "D" button deletes for, by its index.
constexpr Finder kDeleteFinder[] = {Finder::DEDesign, Finder::MsgText, Finder::LogMsgs, Finder::LogText,
                                    Finder::MessagesNoText};

// Serves the five finder buttons and the coded one alike. The width is the letter's own width plus
// 22, so it follows the font. Auto-default is off so that, in a dialog, Enter pressed in a text
// box does not set off a delete.
QPushButton* deleteButton(QWidget* parent, const QString& name) {
    auto* b = new QPushButton(QStringLiteral("D"), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("D")) + 22);
    return b;
}

// The exception is turned into a ProcError once, and the log and the message are both made from
// it. The log is written first, before the message box waits for the user.
void showBox(const QString& procedure, const std::exception& e) {
    const ProcError error = asProcError(e);
    LogErrorBox(procedure, QStringLiteral("frmQMaster"), error);
    Ui().msgBox(ConsoleFailureText(error), vb::vbExclamation);
}

} // namespace

// The widgets are children of this pane but are kept in the form's own members, because the form's
// methods read and fill them there. Each handler gets its index by value, and the form is the
// context object, so the connections end with it.
QMasterFindersPane::QMasterFindersPane(frmQMaster& w, QWidget* parent) : QWidget(parent) {
    const QString captions[] = {QStringLiteral("Select Query"), QStringLiteral("Update Query"),
                                QStringLiteral("Duplicates Query"), FinderCaption(Finder::LogText),
                                FinderCaption(Finder::MsgText), FinderCaption(Finder::LogMsgs),
                                FinderCaption(Finder::DEDesign), FinderCaption(Finder::MessagesNoText),
                                FinderCaption(Finder::Coded)};
    // The position in captions is the index optQueryType_Click receives: 0 to 2 are the query
    // builders, 3 to 8 the finders. Moving a caption means moving its pair in the finders table
    // below.
    for (int i = 0; i < 9; ++i) {
        w.optQueryType[size_t(i)] = new QRadioButton(captions[i], this);
        w.optQueryType[size_t(i)]->setObjectName(QStringLiteral("optQueryType(%1)").arg(i));
        connect(w.optQueryType[size_t(i)], &QRadioButton::clicked, &w, [&w, i] { w.optQueryType_Click(i); });
    }
    // The index here is the index into kDeleteFinder, which has another order than the option
    // buttons. Button 0 deletes for DEDesign, while option 6 is the one that carries that caption.
    for (int i = 0; i < 5; ++i) {
        w.cmdDelete[size_t(i)] = deleteButton(this, QStringLiteral("cmdDelete(%1)").arg(i));
        connect(w.cmdDelete[size_t(i)], &QPushButton::clicked, &w, [&w, i] { w.cmdDelete_Click(i); });
    }
    w.cmdDeleteQueryKeys = deleteButton(this, QStringLiteral("cmdDeleteQueryKeys"));
    connect(w.cmdDeleteQueryKeys, &QPushButton::clicked, &w, &frmQMaster::cmdDeleteQueryKeys_Click);
    // These are set as real text, not as placeholder text, so typedCodedNames returns them until
    // they are typed over.
    const char* placeholders[] = {"File1", "File2", "KeyBoth", "KeyFile1", "TestField"};
    for (int i = 0; i < 5; ++i) {
        w.txtOrphan[size_t(i)] = new QLineEdit(QLatin1String(placeholders[i]), this);
        w.txtOrphan[size_t(i)]->setObjectName(QStringLiteral("txtOrphan(%1)").arg(i));
    }
    auto* archive = new QLabel(QStringLiteral("Archived Current:"), this);
    archive->setObjectName("lblCaption(83)");
    const char* tips[] = {"Identify Archived Logbook Entries", "Delete Archived Logbook Entries"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), this);
        b->setObjectName(QStringLiteral("cmdTestArchive(%1)").arg(i));
        b->setToolTip(QLatin1String(tips[i]));
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("2")) + 22);
        w.cmdTestArchive[size_t(i)] = b;
        connect(b, &QPushButton::clicked, &w, [&w, i] { w.cmdTestArchive_Click(i); });
    }

    auto* builders = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) builders->addWidget(w.optQueryType[size_t(i)]);
    builders->addStretch();
    // The finders in two columns, each with its delete button at its right.
    auto* grid = new QGridLayout;
    // Pairs each finder's option index with the button deleting for the same finder. Option 4 is
    // MsgText and kDeleteFinder[1] is MsgText, so option 4 stands beside cmdDelete[1].
    const std::pair<int, QPushButton*> finders[] = {{3, w.cmdDelete[3]}, {4, w.cmdDelete[1]}, {5, w.cmdDelete[2]},
                                                    {6, w.cmdDelete[0]}, {7, w.cmdDelete[4]}, {8, w.cmdDeleteQueryKeys}};
    for (int i = 0; i < 6; ++i) {
        // Fills down three rows, then starts the second block three columns on. For i = 4 the row
        // is 1, the option goes to column 3 and its button to column 4.
        grid->addWidget(w.optQueryType[size_t(finders[i].first)], i % 3, (i / 3) * 3);
        grid->addWidget(finders[i].second, i % 3, (i / 3) * 3 + 1);
    }
    // Column 2 holds nothing and serves as the gap between the two blocks; the empty column 5
    // takes the spare width so the buttons stay beside their options.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(5, 1);
    auto* names = new QHBoxLayout;
    for (QLineEdit* box : w.txtOrphan) names->addWidget(box);
    names->addSpacing(12);
    names->addWidget(archive);
    for (QPushButton* b : w.cmdTestArchive) names->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(builders);
    layout->addLayout(grid);
    layout->addLayout(names);
}

// The texts are returned unchecked, in the order of the boxes. Use checkedCodedNames before a
// delete.
CodedFinderNames frmQMaster::typedCodedNames() const {
    return {txtOrphan[0]->text(), txtOrphan[1]->text(), txtOrphan[2]->text(), txtOrphan[3]->text(), txtOrphan[4]->text()};
}

// On refused names the user has already been told why, so a caller just stops on an empty result.
std::optional<CodedFinderNames> frmQMaster::checkedCodedNames() {
    QString problem;
    auto names = CheckCodedFinder(typedCodedNames(), &problem);
    if (!names) Ui().msgBox(problem, vb::vbExclamation);
    return names;
}

// Works only when the gathered keys came from this very finder. Otherwise keys found by one finder
// would be deleted by another's rule. The coded names are passed for Finder::Coded and are null
// for the others.
void frmQMaster::deleteGathered(Finder finder, const CodedFinderNames* coded) {
    if (gatheredBy != Gatherer::Finder || gatheringFinder != finder) return;
    lstResults->clear();
    // Keys gone once their rows are deleted: a failure part-way leaves the rest to delete.
    while (!gatheredKeys.empty()) {
        // The key leaves both lists only after its delete has returned, and row 0 of lstKeys must
        // stand for gatheredKeys.front(). With keys 5, 8 and 9 and a failure on 8, the lists still
        // hold 8 and 9 and a further press goes on from there. takeItem hands over ownership,
        // hence the delete.
        lstResults->addItem(DeleteFinderKey(App().User.CurrentConcierge, finder, gatheredKeys.front(), coded));
        gatheredKeys.erase(gatheredKeys.begin());
        delete lstKeys->takeItem(0);
    }
    // Reached once all keys are gone; it removes whatever other rows the key list still shows.
    lstKeys->clear();
    forgetGathered();
}

void frmQMaster::cmdDelete_Click(int index) {
    if (index < 0 || index >= 5) return;
    try {
        deleteGathered(kDeleteFinder[index], nullptr);
    } catch (const std::exception& e) {
        showBox(QStringLiteral("cmdDelete_Click"), e);
    }
}

void frmQMaster::cmdDeleteQueryKeys_Click() {
    // Checked before the names are, so that no complaint about the names appears when there is
    // nothing to delete for the coded finder.
    if (gatheredBy != Gatherer::Finder || gatheringFinder != Finder::Coded) return;
    try {
        const auto names = checkedCodedNames();
        if (names) deleteGathered(Finder::Coded, &*names);
    } catch (const std::exception& e) {
        showBox(QStringLiteral("cmdDeleteQueryKeys_Click"), e);
    }
}

void frmQMaster::cmdTestArchive_Click(int index) {
    try {
        if (index == 0) {
            // The statement is put in the query box and run from there, so the user sees what was
            // run.
            txtQuery->setPlainText(CurrentEntriesStatement());
            const ConsoleResult current = RunConsoleStatement(txtQuery->toPlainText());
            lstResults->clear();
            for (const auto& row : current.rows) lstResults->addItem(ConsoleRowLine({row.front()}).chopped(2));
            lstKeys->clear();
            // The earlier gathering is dropped before this one is marked and filled. With
            // gatheredBy set to Archive, deleteGathered refuses these keys, so no "D" button can
            // act on them.
            forgetGathered();
            gatheredBy = Gatherer::Archive;
            for (const auto& row : current.rows) {
                if (!IsArchived(row.front())) continue;
                gatheredKeys.push_back(row.front());
                lstKeys->addItem(ConsoleRowLine({row.front()}).chopped(2));
            }
            // This count is an extra row, so after the archive test lstKeys is one row longer than
            // gatheredKeys. Work on the keys themselves, not on the rows.
            lstKeys->addItem(QStringLiteral("%1 Found").arg(gatheredKeys.size()));
        } else if (index == 1 && gatheredBy == Gatherer::Archive) {
            // Reached only while the gathered keys come from the first button's test; after a
            // finder has gathered, the second button does nothing.
            lstResults->clear();
            for (const QVariant& key : gatheredKeys) lstResults->addItem(DeleteCurrentEntry(App().User.CurrentConcierge, key));
        }
    } catch (const std::exception& e) {
        showBox(QStringLiteral("cmdTestArchive_Click"), e);
    }
}

} // namespace brv
