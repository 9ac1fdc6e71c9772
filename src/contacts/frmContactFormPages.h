// The pages of the contact form's tab strip, one class each: the rating, ranking and notes,
// the extra contacts (the data items), the linked documents, the log notes and directions,
// the guest list text, the keywords and Open Table. The form makes every control first, in
// the order it tabs through them (frmContactForm::createControls); a page lays out its own.
#pragma once
#include "common/NamedWidgets.h"

#include <QString>
#include <QWidget>

class QGroupBox;

namespace brv {

class frmContactForm;

namespace contact_form {

using brv::named;

} // namespace contact_form

class ContactNotesPage : public QWidget {
    Q_OBJECT
public:
    ContactNotesPage(frmContactForm& w, QGroupBox* rating, QGroupBox* ranking, QWidget* parent);
};
class ContactItemsPage : public QWidget {
    Q_OBJECT
public:
    ContactItemsPage(frmContactForm& w, QWidget* parent);
};
class ContactLinksPage : public QWidget {
    Q_OBJECT
public:
    ContactLinksPage(frmContactForm& w, QWidget* parent);
};
class ContactDirectionsPage : public QWidget {
    Q_OBJECT
public:
    ContactDirectionsPage(frmContactForm& w, QWidget* parent);
};
class ContactGuestListPage : public QWidget {
    Q_OBJECT
public:
    ContactGuestListPage(frmContactForm& w, QWidget* parent);
};
class ContactKeywordsPage : public QWidget {
    Q_OBJECT
public:
    ContactKeywordsPage(frmContactForm& w, QWidget* parent);
};
class ContactOpenTablePage : public QWidget {
    Q_OBJECT
public:
    ContactOpenTablePage(frmContactForm& w, QWidget* parent);
};

} // namespace brv
