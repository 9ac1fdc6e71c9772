// The logbook entry window's data-entry panel and category choice: the category chosen in the
// box or the type lists (its daily limit, its status message), the panel's rows laid out for
// the category's design, read from the entry's text and composed back into it by the panel's
// Save (the card numbers of the rows screened first), the summary beside the panel, and the
// contact pane whose data goes to the rows. The controls stay the window's (built by its
// panes, frmLogbookEntryPanel.cpp and frmLogbookPanes.cpp); this part handles them.
#pragma once
#include "logbook/DataEntryPanelUi.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class EntryStatusMessages;
class EntryWindowHost;
struct EntryWindowState;

class EntryDataPanel {
public:
    static constexpr int kRows = kDataEntryRows;

    struct Controls {
        // The panel: its rows, caption, commands, print language and icons.
        std::array<QLabel*, kRows> lblLabel{};
        std::array<NoteBox*, kRows> txtTextBox{};
        std::array<QPushButton*, kRows> cmdRolodex{};
        std::array<QLabel*, kRows> lblDNP{}, lblC2DE{}, lblEncY{}, lblEncD{};
        QLabel *lblEntryType = nullptr, *lblLineCount = nullptr;
        std::array<QPushButton*, 3> cmdSave{}; // the front page's Save and Save and Repeat, the panel's Save
        QPushButton *cmdExitDE = nullptr, *cmdClone = nullptr;
        QComboBox* cboLanguage = nullptr;
        QToolButton *imgDEForm = nullptr, *imgContact = nullptr, *imgODS = nullptr, *imgOpenTable = nullptr,
                    *imgShowForm = nullptr;
        // The category choice.
        QComboBox* cboTypes = nullptr;
        QListWidget *lstTypes10 = nullptr, *lstTypes = nullptr;
        QLabel *lblcboType = nullptr, *lblLogTypeID = nullptr;
        // The front page, read into the summary and around the rows.
        QLineEdit *txtFirstName = nullptr, *txtLastName = nullptr, *txtRoomNumber = nullptr, *txtReferTime = nullptr;
        std::array<QLineEdit*, 3> txtSelect{};
        QCheckBox *chkComplete = nullptr, *chkCancelled = nullptr, *chkPending = nullptr, *chkOnHold = nullptr;
        NoteBox *txtDescription = nullptr, *txtLogEntry = nullptr;
        // The summary.
        QLabel *lblLastName = nullptr, *lblFirstName = nullptr, *lblRoomNumber = nullptr, *lblTypeofEntry = nullptr,
               *lblReferenceDate = nullptr, *lblReferenceTime = nullptr, *lblArrivalDate = nullptr,
               *lblDepartureDate = nullptr, *lblComplete = nullptr, *lblCancelled = nullptr, *lblPending = nullptr,
               *lblOnHoldState = nullptr;
        // The contact pane.
        QWidget* picContactFrame = nullptr;
        QLabel *lblContactName = nullptr, *lblContactAddress = nullptr, *lblContactCrossStreets = nullptr,
               *lblContactCData = nullptr, *lblContactGuestInfo = nullptr, *lblContactDirections = nullptr,
               *lblCuisine = nullptr, *lblPriceRange = nullptr;
        QPushButton *cmdSendAll = nullptr, *cmdClosePane = nullptr;
        QLabel *lblContactID = nullptr, *lblOTRestaurantID = nullptr, *lblOpenTableID = nullptr;
        // The entry's card: the first card number of the rows, kept for the store.
        QLabel* lblShowEncCC = nullptr;
        std::array<QPushButton*, 2> cmdShowEncCC{};
        // The panes: types (0), profile (1), this panel (2), summary (3); the status message.
        std::array<QWidget*, 4> picFrame{};
        QWidget* picTNotes = nullptr;
    };

    // Connects the controls to the handlers; a contact's or category's status message shows
    // through messages.
    EntryDataPanel(EntryWindowHost& host, EntryWindowState& state, const Controls& controls, EntryStatusMessages& messages);

    // The category the panel's rows were laid out for; 0 before any.
    qint32 panelCategoryId() const { return m_panelCategoryId; }
    // Lays the panel out for the chosen category and shows it unless hideBackPanel. With
    // takeFocus the first row of the shown panel gets the focus; without it the focus stays
    // where the user put it.
    void DoDEPanel(bool hideBackPanel, bool takeFocus = true);
    void imgShowForm_Click();
    void txtDescription_GotFocus();
    void cmdExitDE_Click();
    void txtTextBox_Change(int index);
    // The typed character of a row; false when the row refused it.
    bool txtTextBox_KeyPress(int index, QChar typed);
    void txtTextBox_Drop(int index, QWidget* source);
    void LoadDEFromText();
    // Lays the panel out again from the entry's text, emptying the row of this caption.
    void relayWithout(const QString& caption);
    // The panel's Save: the rows composed into the entry's text; false when it stopped before
    // (a status message to acknowledge, a card screening that could not run). An entry's save
    // that takes the rows with it hands over the card protection it read; else it is read here.
    bool savePanel(std::optional<bool> cardProtection = std::nullopt);
    // The note holds lines only (a clone's copied history), which the next composition
    // replaces whole.
    void takeNoteAsLines();
    // The window's texts were filled anew: the block the panel read or wrote (kept in the note
    // boxes), and the rows' values as they stood in it, are another text's.
    void forgetBlock();
    // What became of the rows when the category's design was saved anew (at another workstation)
    // since the panel laid them out.
    using DesignFollowed = RowsRelaid;
    // Lays the rows out again under the category's design as it now stands, when it changed since
    // they were laid out: each row's value stays in its slot, the lines of the block kept in the note
    // boxes take the captions with them, and the value of a row the design freed goes into the note
    // being typed as its line. Nothing changes when the design is as laid out.
    DesignFollowed followDesign();
    // The words that tell the user what followDesign did.
    QString designFollowedText(const DesignFollowed& followed) const;
    // The captions the rows were laid out with, while they are laid out for the category chosen.
    std::optional<LaidOutDesign> laidOutDesign() const;

    // The panel is open with rows changed since they were laid out or composed into the entry:
    // an entry save composes them first, so that they are not lost.
    bool holdsUncomposedRows() const;

    // Shows the contact of CurrentContactID in the contact pane.
    void ShowContactPane();
    void cmdSendAll_Click();
    void cmdClosePane_Click();

    void cboTypes_Click();
    void lstTypes_DblClick();
    void lstTypes10_DblClick();
    void CheckTypeMaxEntries();
    int CheckInList(const QString& text) const;
    void cboLanguage_Click();

    // The values of the rows at the last panel save (Clone Last Entry), and its category.
    std::array<QString, kRows> LastDEValues;
    QString LastEntryType;
    // The re-edit state of the last read of the rows from the entry's text: the text read, whether
    // it was the typed note, and where the block read stands in it.
    QString DESourceText;
    bool DESourceIsNote = false, DEReadDamaged = false;
    qsizetype DEBlockStart = -1, DEBlockLength = 0, DETailLength = 0;
    bool DEClearRowPending = false;
    QString DEClearRowCaption;

private:
    void focusFirstRow();
    // Lays the fifteen data-entry rows out for a category's design, all empty.
    void layOutDERows(qint32 logTypeId);
    DataEntryPanelRows panelRows() const;
    // The card numbers of the rows, screened before the rows are composed.
    // False when a question went unanswered (the idle log-off ended it): the panel's save stops.
    bool screenPanelCards(const QString& record);
    qint32 categoryId() const;
    // The box the panel's save writes its lines into: the history while the rows re-edit it, else
    // the typed note.
    NoteBox* linesBox() const;
    // The name of the category the rows were laid out for.
    QString panelCategoryName() const;
    // Where the rows stand in the box's text: the block it keeps; the block of another category's
    // fields holds none of them (its lines are the user's words), so they begin at its start.
    DESpan placeForRows(const NoteBox* box) const;
    // Rows the panel kept as they were read or written whose line inside the block the user mended
    // in the text since: the text's value goes into the row, so that the composition keeps it.
    void takeMendedLines(const DERead& inText);
    // The block's place kept in the box that holds it (the other box holds none); written: the desk
    // wrote it there.
    void keepBlockIn(NoteBox* box, const DESpan& block, bool written = true);

    EntryWindowHost& m_host;
    EntryWindowState& m_state;
    Controls m_c;
    EntryStatusMessages& m_messages;
    bool m_rowsTyped = false;       // the panel's rows changed since it was laid out or saved
    bool m_panelBesideNote = false; // the panel was opened by entering the note, which keeps what is typed
    bool m_noteIsCopy = false; // the note is a clone's copied history, which the next composition replaces whole
    // Each row's value as the entry's text held it when the panel last read or composed its
    // lines, and the category of those rows: a line mended in the text since is read back.
    std::array<QString, kRows> m_linesWritten;
    qint32 m_linesWrittenCategory = -1;
    qint32 m_panelCategoryId = 0;   // the category the rows were laid out for
    // The block's lines in the note boxes bear the captions the rows were laid out with, so that a
    // design saved since renames them before the rows are read from them again.
    bool m_linesAsLaidOut = false;
    bool m_limitShown = false;      // the daily-limit notice was shown for m_limitKey
    QString m_limitKey;
};

} // namespace brv
