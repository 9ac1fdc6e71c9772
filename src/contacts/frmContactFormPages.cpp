/*
 * Lays out controls that the form has already made, one page to a constructor. Each constructor
 * reaches into the form it is given, adds the controls to a layout set on the page and creates
 * just the fixed captions itself. Adding a control to such a layout makes the page its Qt parent,
 * while the form keeps its pointer and handles its events. The form's controls must therefore
 * exist before a page is built.
 */
#include "contacts/frmContactFormPages.h"

#include "contacts/frmContactForm.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brv {

ContactNotesPage::ContactNotesPage(frmContactForm& w, QGroupBox* rating, QGroupBox* ranking, QWidget* parent)
    : QWidget(parent) {
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel("Additional Information or Notes:", this), 0, 0);
    // Button 2 belongs here because cmdSpellCheck_Click checks the notes for that index.
    l->addWidget(w.cmdSpellCheck[2], 0, 1, Qt::AlignRight);
    l->addWidget(w.txtNotes, 1, 0, 1, 2);
    l->addWidget(rating, 2, 0);
    // The ranking box spans rows 1 and 2, beside both the notes and the rating.
    l->addWidget(ranking, 1, 2, 2, 1);
}

ContactItemsPage::ContactItemsPage(frmContactForm& w, QWidget* parent) : QWidget(parent) {
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel("Contact Information:", this), 0, 0);
    // The grid spans rows 1 to 5 on the left, and the entry controls fill the same five rows on
    // the right. A new row there needs a longer span.
    l->addWidget(w.grdContactInfo, 1, 0, 5, 1);
    l->addWidget(w.cboContactType, 1, 1, 1, 2);
    l->addWidget(new QLabel("Number or Address:", this), 2, 1);
    l->addWidget(w.txtContactNumber, 3, 1);
    l->addWidget(w.imgDocLink, 3, 2);
    l->addWidget(w.chkPubPriv, 4, 1, 1, 2);
    // The button row has no parent until addLayout takes it over below, which also gives its
    // buttons to the page.
    auto* b = new QHBoxLayout;
    b->addWidget(w.cmdSaveContact);
    b->addWidget(w.cmdClearType);
    b->addWidget(w.cmdDeleteType);
    b->addWidget(w.cmdTypeMnt);
    l->addLayout(b, 5, 1, 1, 2);
}

ContactLinksPage::ContactLinksPage(frmContactForm& w, QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Double Click to View Linked Document:", this));
    l->addWidget(w.grdDocument);
    // Left alignment keeps the button at its own width instead of stretching it across the page.
    l->addWidget(w.cmdLinks, 0, Qt::AlignLeft);
    auto* g = new QFormLayout;
    g->addRow("Itinerary Graphic File:", w.txtGraphicFile);
    l->addLayout(g);
}

ContactDirectionsPage::ContactDirectionsPage(frmContactForm& w, QWidget* parent) : QWidget(parent) {
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel("Directions (How to Get There):", this), 0, 0);
    l->addWidget(w.txtDirections, 1, 0, 1, 3);
    l->addWidget(new QLabel("Guest Information (Dress Code, etc. - Available on Logbook Entry Panel):", this), 2, 0);
    l->addWidget(w.lblCounter, 2, 1);
    // The counter and button 1 share the caption's row, so both stand directly above the guest
    // information they serve.
    l->addWidget(w.cmdSpellCheck[1], 2, 2);
    l->addWidget(w.txtGuestInfo, 3, 0, 1, 3);
}

ContactGuestListPage::ContactGuestListPage(frmContactForm& w, QWidget* parent) : QWidget(parent) {
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel("Information to Print on Special Guest List:", this), 0, 0);
    l->addWidget(w.cmdSpellCheck[0], 0, 1);
    l->addWidget(w.imgPrintGL, 0, 2);
    // The text spans three columns to match the caption, spell check and print controls above it.
    l->addWidget(w.txtGuestList, 1, 0, 1, 3);
    l->addWidget(w.chkGuestList, 2, 0);
}

ContactKeywordsPage::ContactKeywordsPage(frmContactForm& w, QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(w.lstKeywords);
}

ContactOpenTablePage::ContactOpenTablePage(frmContactForm& w, QWidget* parent) : QWidget(parent) {
    auto* l = new QFormLayout(this);
    l->addRow("Restaurant ID:", w.txtOTRestaurantID);
    l->addRow("Cuisine:", w.txtOTCuisine);
    l->addRow("Neighborhood:", w.txtOTNeighborhood);
    l->addRow("Price:", w.txtOTPrice);
    l->addRow("Host:", w.txtOTHost);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmContactFormPages.cpp"
