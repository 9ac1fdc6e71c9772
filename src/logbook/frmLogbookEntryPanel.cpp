// The logbook entry window's data-entry panel, its layout (frmLogbookPanes.h): the rows of the
// category's form, the print options and icons, and the panel's commands. Its handlers, and
// those of the category choice that lays it out, are EntryDataPanel (EntryDataPanelUi.h).
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookPanes.h"

#include "common/DeskPictures.h"
#include "platform/Launcher.h"
#include "requests/frmGetContact.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

using namespace logbook_ui;

// Builds the widgets and stores their pointers in the window's own members, so that the window's
// methods reach them directly. Each is a child of this pane and is destroyed with it.
LogbookEntryPanel::LogbookEntryPanel(frmLogbook& w, QWidget* parent) : QWidget(parent) {
    setObjectName("picFrame(2)");
    // The pane enters itself as frame 2, the frame imgNext_DblClick tests to decide whether panel
    // edits need their own save.
    w.picFrame[2] = this;
    auto* l = new QVBoxLayout(this);
    w.lblEntryType = valueLabel(named(new QLabel(this), "lblEntryType"));
    // The font is copied after valueLabel has had the label, so only the weight changes and the
    // rest of its styling stays.
    QFont bold = w.lblEntryType->font();
    bold.setBold(true);
    w.lblEntryType->setFont(bold);
    l->addWidget(w.lblEntryType);
    auto* rows = new QGridLayout;
    // The full number of rows is built once and stays hidden, so choosing a category needs no new
    // widgets and the window's row arrays hold valid pointers from the start.
    for (int i = 0; i < frmLogbook::kRows; ++i) {
        const size_t k = size_t(i);
        w.lblLabel[k] = named(new QLabel("Label Caption:", this), QStringLiteral("lblLabel(%1)").arg(i));
        // Every row box carries one name, so that the card screening of the whole window
        // can leave the rows to the panel's own screening.
        w.txtTextBox[k] = named(new NoteBox(this), "txtTextBox");
        // As the boxes share one object name, this property is what tells a handler which row it
        // has.
        w.txtTextBox[k]->setProperty("index", i);
        // Room for two lines of text plus 10 pixels for frame and margins: a line spacing of 16
        // gives a height of 42. Taking it from the font keeps two lines visible at other font
        // sizes.
        w.txtTextBox[k]->setFixedHeight(w.txtTextBox[k]->fontMetrics().lineSpacing() * 2 + 10);
        w.cmdRolodex[k] = named(new QPushButton("->", this), QStringLiteral("cmdRolodex(%1)").arg(i));
        // These four labels hold values for the row and are left out of the grid, so they take up
        // no column.
        w.lblDNP[k] = hiddenLabel(this, QStringLiteral("lblDNP(%1)").arg(i));
        w.lblC2DE[k] = hiddenLabel(this, QStringLiteral("lblC2DE(%1)").arg(i));
        w.lblEncY[k] = hiddenLabel(this, QStringLiteral("lblEncY(%1)").arg(i));
        w.lblEncD[k] = hiddenLabel(this, QStringLiteral("lblEncD(%1)").arg(i));
        rows->addWidget(w.lblLabel[k], i, 0);
        rows->addWidget(w.txtTextBox[k], i, 1);
        rows->addWidget(w.cmdRolodex[k], i, 2);
        // A hidden widget takes no space in a layout, so rows that a category does not use leave
        // no gap.
        w.lblLabel[k]->hide();
        w.txtTextBox[k]->hide();
        w.cmdRolodex[k]->hide();
    }
    l->addLayout(rows);
    w.lblLineCount = hiddenLabel(this, "lblLineCount", "0");
    w.cmdSave[2] = named(new QPushButton("&Save", this), "cmdSave(2)");
    w.cmdExitDE = named(new QPushButton("&Close", this), "cmdExitDE");
    // The doubled ampersand shows as one "&"; a single one, as in the two captions above, marks
    // the Alt key of the button.
    w.cmdSaveAndExit = named(new QPushButton("Save && Exit", this), "cmdSaveAndExit");
    w.cmdClone = named(new QPushButton("Clone Last Entry", this), "cmdClone");
    w.cmdExport = named(new QPushButton("Export", this), "cmdExport");
    w.cmdShowEncCC[1] = named(new QPushButton("cc", this), "cmdShowEncCC(1)");
    w.cmdClone->hide();
    // showCardButtons brings this button out together with its twin on the front page.
    w.cmdShowEncCC[1]->hide();
    w.cboLanguage = named(new QComboBox(this), "cboLanguage");
    w.cboLanguage->setToolTip("Select the Language to be Used When Printing Forms");
    // The number is the language's id, not its place in the list: Spanish stands at position 5
    // with id 6, and User Defined at position 6 with id 4. Code that reads the choice has to take
    // the item data, not the index.
    const std::pair<const char*, int> languages[] = {{"English", 0}, {"French", 1},     {"German", 2},      {"Italian", 3},
                                                     {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}};
    for (const auto& [name, id] : languages) w.cboLanguage->addItem(QString::fromLatin1(name), id);
    // Adding the first item to an empty combo selects it, so the choice is taken back here;
    // otherwise English would look chosen by the user.
    w.cboLanguage->setCurrentIndex(-1);
    w.chkUseLHLogo = named(new QCheckBox("Use Logo", this), "chkUseLHLogo");
    w.chkUseLHLogo->hide();
    w.chkNoPreview = named(new QCheckBox("No Preview", this), "chkNoPreview");
    w.chkEmail = named(new QCheckBox("Email", this), "chkEmail");
    w.chkFontPlus = named(new QCheckBox("Large Font", this), "chkFontPlus");
    // Starts at 1 because imgPrint[0] belongs to the front page, which creates it in addCommands.
    for (int i = 1; i <= 3; ++i) w.imgPrint[size_t(i)] = icon(this, QStringLiteral("imgPrint(%1)").arg(i), "Print", Picture::Print);
    w.imgEmail[0] = icon(this, "imgEmail(0)", "Mail", Picture::Mail, "DoubleClick to Email Service Request Form (Plain Paper)");
    w.imgEmail[1] = icon(this, "imgEmail(1)", "Mail", Picture::Mail, "DoubleClick to Email Guest Confirmation Form");
    w.imgEmail[2] = icon(this, "imgEmail(2)", "Mail", Picture::Mail, "DoubleClick to Email Vendor Service Request Form");
    w.imgMap = icon(this, "imgMap", "Map", Picture::Map);
    w.imgDEForm = icon(this, "imgDEForm", "Form", Picture::Form);
    w.imgContact = icon(this, "imgContact", "Contact", Picture::Contact);
    w.imgODS = icon(this, "imgODS", "ODS", Picture::Dispatch, "ODS");
    w.imgOpenTable = icon(this, "imgOpenTable", "Table", Picture::Table, "DoubleClick to Get Open Table Availability");
    // Hidden until there is something for them to act on; cmdRolodex_Click, for one, shows the map
    // once a contact has been taken over.
    for (QWidget* x : {static_cast<QWidget*>(w.imgMap), static_cast<QWidget*>(w.imgDEForm), static_cast<QWidget*>(w.imgODS),
                       static_cast<QWidget*>(w.imgOpenTable)})
        x->hide();
    // The icon shows only where the contact window can be opened, the same test cmdRolodex_Click
    // makes before it does anything.
    w.imgContact->setVisible(Launcher::has(win::frmGetContact));
    // The list is put in no layout and kept hidden, so it takes no part in what the user sees of
    // the pane.
    w.lstDeElements = named(new QListWidget(this), "lstDeElements");
    w.lstDeElements->hide();
    auto* options = new QHBoxLayout;
    options->addWidget(w.cboLanguage);
    for (QCheckBox* b : {w.chkUseLHLogo, w.chkNoPreview, w.chkEmail, w.chkFontPlus}) options->addWidget(b);
    l->addLayout(options);
    auto* icons = new QHBoxLayout;
    for (QToolButton* b : {w.imgPrint[1], w.imgPrint[2], w.imgPrint[3], w.imgEmail[0], w.imgEmail[1], w.imgEmail[2], w.imgMap,
                           w.imgDEForm, w.imgContact, w.imgODS, w.imgOpenTable})
        icons->addWidget(b);
    // The stretch takes up the spare width, so the icons stay together at the left as some of them
    // come and go.
    icons->addStretch();
    l->addLayout(icons);
    // The commands that come and go (Clone Last Entry, the card) stand in a row of their own
    // above the panel's Save and Close, so that the panel keeps its width whichever show.
    auto* extras = new QHBoxLayout;
    for (QPushButton* b : {w.cmdClone, w.cmdExport, w.cmdShowEncCC[1]}) extras->addWidget(b);
    extras->addStretch();
    l->addLayout(extras);
    auto* buttons = new QHBoxLayout;
    // Here the stretch comes first and pushes the closing buttons to the right edge.
    buttons->addStretch();
    for (QPushButton* b : {w.cmdSave[2], w.cmdSaveAndExit, w.cmdExitDE}) buttons->addWidget(b);
    l->addLayout(buttons);
}

} // namespace brv
