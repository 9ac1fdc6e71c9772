/*
 * Supplies the controls and conversions that lost-and-found windows share: captioned fields, date
 * boxes, list combos, the panel for matching items and the photograph box. A match panel is built
 * by addMatchPanel, filled by searchMatches, marked by pickMatch and read by chosenMatch, with the
 * grid's current row as the state they share. The grid's columns must be formatted before it is
 * filled, since filling writes only as many cells as there are columns. Dates pass through
 * storedDate on the way in and shownDate on the way out.
 */
#include "lostfound/LostFoundItemUi.h"

#include "app/AppState.h"
#include "common/NamedWidgets.h"
#include "common/OtherDataBoxes.h"
#include "common/frmCalendar.h"
#include "common/modCommonKeys.h"
#include "lostfound/LostFoundItems.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmOtherData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace brv::lfui {

// Each field takes two columns of the grid, so column 1 puts its caption in grid column 2 and its
// control in 3.
void place(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, grid->parentWidget());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, column * 2);
    grid->addWidget(control, row, column * 2 + 1);
}

// Returns the box and hands its arrow button back through dropDown. Neither is placed in a layout
// or connected to a calendar here; that is left to the caller.
QLineEdit* dateBox(QWidget* owner, int index, QToolButton*& dropDown) {
    auto* box = named(new QLineEdit(owner), QStringLiteral("txtSelect(%1)").arg(index));
    InstallDateStepKeys(box);
    dropDown = named(new QToolButton(owner), QStringLiteral("picDropDown(%1)").arg(index));
    dropDown->setArrowType(Qt::DownArrow);
    return box;
}

QComboBox* listCombo(QWidget* parent, const QString& name, const QString& listType) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Keeps the box from growing with its longest item: its width follows the 12 characters set
    // below.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    GetOtherData(listType, box, false, false, false);
    // A combo box that is not editable selects its first item when filled, so the choice is
    // cleared to keep an untouched box from reading as a choice.
    box->setCurrentIndex(-1);
    InstallKeyPressFilter(box, [box](int& key) { ComboTypeAhead(box, key); });
    return box;
}

// Refills the box only when EditOtherDataList returns true. The refill drops the current choice,
// so a caller that wants it kept must note it first and choose it again.
void editList(QWidget* owner, QComboBox* box, const QString& listType) {
    if (EditOtherDataList(owner, listType)) {
        GetOtherData(listType, box, false, false, false);
        box->setCurrentIndex(-1);
    }
}

// Takes the first item that equals the value exactly, case included. Without one the box keeps its
// current choice, so a value no longer in the list does not clear it.
void choose(QComboBox* box, const QString& value) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == value) {
            box->setCurrentIndex(i);
            return;
        }
}

QString chosen(const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentText() : QString(); }

// Adds two rows to the window's layout, the criteria above and the grid with its Match button
// below. The search and Match buttons and the grid's clicks are left for the caller to connect.
MatchPanel addMatchPanel(QWidget* owner, QBoxLayout* top, const QStringList& checks, const QString& searchCaption,
                         const QString& searchName, bool foundItems, const std::function<void()>& criteriaChanged) {
    MatchPanel p{};
    auto* match = new QHBoxLayout;
    match->addWidget(new QLabel(QStringLiteral("Search Word:"), owner));
    p.txtSearch = named(new QLineEdit(owner), QStringLiteral("txtSearch"));
    // textChanged also fires when the program sets the text, whereas clicked, used for the check
    // boxes below, fires only for the user.
    QObject::connect(p.txtSearch, &QLineEdit::textChanged, owner, criteriaChanged);
    match->addWidget(p.txtSearch, 1);
    // The order is fixed by searchMatches, which reads box 0 as category, 1 as place and 2 as
    // date. A caption missing from checks comes out empty.
    for (int i = 0; i < 3; ++i) {
        QCheckBox* check = named(new QCheckBox(checks.value(i), owner), QStringLiteral("chkSearch(%1)").arg(i));
        check->setChecked(true);
        QObject::connect(check, &QCheckBox::clicked, owner, criteriaChanged);
        match->addWidget(check);
        p.chkSearch[size_t(i)] = check;
    }
    p.cmdSearchFor = named(new QPushButton(searchCaption, owner), searchName);
    match->addWidget(p.cmdSearchFor);
    top->addLayout(match);
    auto* list = new QHBoxLayout;
    p.grdSearch = named(new FlexGrid(owner), QStringLiteral("grdSearch"));
    formatMatchGrid(p.grdSearch, foundItems);
    list->addWidget(p.grdSearch, 1);
    p.cmdMatch = named(new QPushButton(QStringLiteral("&Match"), owner), QStringLiteral("cmdMatch"));
    // Stays disabled until pickMatch marks a row; clearMatches disables it again.
    p.cmdMatch->setEnabled(false);
    list->addWidget(p.cmdMatch, 0, Qt::AlignTop);
    top->addLayout(list, 1);
    return p;
}

void clearMatches(const MatchPanel& panel) {
    // One row is the heading alone.
    panel.grdSearch->setRows(1);
    panel.grdSearch->setHighLight(false);
    panel.cmdMatch->setEnabled(false);
}

// Needs a saved item, one with an id above 0. The criteria come by value: what the caller filled
// in is kept, and only the three switches and the word are taken from the panel.
void searchMatches(const MatchPanel& panel, qint32 itemId, MatchSearch criteria) {
    if (itemId <= 0) {
        Ui().msgBox(QStringLiteral("Please save the item before searching for a Match."));
        return;
    }
    criteria.useCategory = panel.chkSearch[0]->isChecked();
    criteria.usePlace = panel.chkSearch[1]->isChecked();
    criteria.useDate = panel.chkSearch[2]->isChecked();
    criteria.word = panel.txtSearch->text();
    // Without a result the grid keeps its earlier rows; an empty result clears it down to the
    // heading.
    if (const auto rows = LFGetTheMatches(criteria)) fillMatchGrid(panel.grdSearch, *rows);
}

void pickMatch(const MatchPanel& panel) {
    FlexGrid* grid = panel.grdSearch;
    const int r = grid->mouseRow();
    // Row 0 is the heading, so a click there, or in a grid without items, picks nothing.
    if (r < 1 || grid->rows() < 2) return;
    grid->setRow(r);
    // The selection runs from column 0 to the last column, so the whole row is highlighted.
    grid->setCol(0);
    grid->setRowSel(r);
    grid->setColSel(grid->cols() - 1);
    grid->setHighLight(true);
    panel.cmdMatch->setEnabled(true);
}

std::optional<qint32> chosenMatch(const MatchPanel& panel) {
    const int r = panel.grdSearch->row();
    if (r < 1 || r >= panel.grdSearch->rows()) {
        Ui().msgBox(QStringLiteral("No Item Selected."));
        return std::nullopt;
    }
    // Column 6 holds the id in both layouts, LostID or FoundID; a change to the columns in
    // formatMatchGrid must keep it there.
    return panel.grdSearch->textMatrix(r, 6).toInt();
}

void formatMatchGrid(FlexGrid* grid, bool foundItems) {
    static const char* const lost[] = {"Category", "Item Description", "Date Lost", "Location Lost", "Name", "", "LostID"};
    static const char* const found[] = {"Category", "Item Description", "Date Found", "Location Found", "Finder", "",
                                        "FoundID", "PhotoName"};
    // The width of 0 keeps the id and the photograph's name out of sight while code can still read
    // them from the row.
    static const int widths[] = {1800, 3600, 1575, 1950, 1950, 240, 0, 0};
    const int cols = foundItems ? 8 : 7;
    grid->setCols(cols);
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setHighLight(false);
    for (int c = 0; c < cols; ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(foundItems ? found[c] : lost[c]));
        grid->setColWidth(c, widths[c]);
        grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void fillMatchGrid(FlexGrid* grid, const std::vector<ItemListRow>& rows) {
    grid->setRows(1);
    grid->setHighLight(false);
    for (const ItemListRow& r : rows) {
        // The count before growing is the index of the new row: with only the heading it is 1, so
        // the first item lands in row 1.
        const int n = grid->rows();
        grid->setRows(n + 1);
        const QStringList cells{r.category, r.itemText, shownDate(r.date), r.place, r.name, QString(),
                                QString::number(r.id), r.photographName};
        // Eight cells are prepared, but a grid of lost items has seven columns, so the
        // photograph's name is written only for found items.
        for (int c = 0; c < grid->cols(); ++c) grid->setTextMatrix(n, c, cells.value(c));
    }
}

QString shownDate(const QString& stored) {
    return stored.isEmpty() ? QString() : ShortDateText(vb::parseDateText(stored));
}

// Text that cannot be read as a date gives an empty string, just as a blank box does, so a caller
// that must tell them apart has to look at the typed text.
QString storedDate(const QString& typed) {
    const QDate d = ReadDateText(typed.trimmed());
    return d.isValid() ? vb::dateText(d) : QString();
}

// The result tells whether the file exists, not whether it could be shown: an unreadable image
// clears the label and still returns true. On false the label is left as it was, with any earlier
// picture.
bool showPhoto(QLabel* picture, const QString& name) {
    const QString path = PhotoPath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    const QPixmap pixmap(path);
    if (pixmap.isNull()) picture->clear();
    else picture->setPixmap(pixmap);
    return true;
}

namespace {
// A picture box that asks for its least size whatever picture it holds, so a large photograph
// never widens its window; it takes the room the layout gives it.
class PhotoBox : public QLabel {
public:
    using QLabel::QLabel;
    // QLabel's own hints follow the size of its picture; both hints return the minimum that
    // photoBox sets.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
};
} // namespace

QLabel* photoBox(QWidget* parent, int minWidth, int minHeight) {
    auto* box = named(new PhotoBox(parent), QStringLiteral("imgArtWork"));
    box->setMinimumSize(minWidth, minHeight);
    // The picture is stretched to fill the box, so its proportions follow the box and not the
    // photograph.
    box->setScaledContents(true);
    box->setFrameShape(QFrame::Box);
    return box;
}

} // namespace brv::lfui
