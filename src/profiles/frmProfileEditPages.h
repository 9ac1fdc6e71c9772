// The panels the profile editor is built from, one class each: the header with the names and
// the profile's marks, the pages of the address strip (phones, three addresses, assistant,
// links) and the pages of the upper tab strip (indicators, contact history, group logs,
// logbook entries, credit cards, contact flags). Each builds and lays out its own controls and
// sets the editor's members to them; the editor's handlers, in the file of each page, work on
// those members. The page classes are built in the order the editor tabs through them.
#pragma once
#include "common/NamedWidgets.h"

#include <QString>
#include <QWidget>

namespace brv {

class frmProfileEdit;

namespace profile_edit {

using brv::named;

} // namespace profile_edit

// The names, group, company, e-mail addresses, profile type, colour and privacy; the five
// buttons of the lookup lists are built last, as the editor tabs to them.
class ProfileHeaderPanel : public QWidget {
    Q_OBJECT
public:
    ProfileHeaderPanel(frmProfileEdit& w, QWidget* parent);
};

// The address strip's pages: "picFrameA(0)" the phones, (1) to (3) the home, business and
// other addresses, (4) the assistant and (5) the links (frmProfileEditDocs.cpp).
class ProfilePhonesPage : public QWidget {
    Q_OBJECT
public:
    ProfilePhonesPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileAddressPage : public QWidget {
    Q_OBJECT
public:
    ProfileAddressPage(frmProfileEdit& w, int index, QWidget* parent); // index 0 to 2
};
class ProfileAssistantPage : public QWidget {
    Q_OBJECT
public:
    ProfileAssistantPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileLinksPage : public QWidget {
    Q_OBJECT
public:
    ProfileLinksPage(frmProfileEdit& w, QWidget* parent);
};

// The upper tab strip's pages, "picFrame(0)" to "picFrame(5)".
class ProfileIndicatorsPage : public QWidget { // frmProfileEditIndicators.cpp
    Q_OBJECT
public:
    ProfileIndicatorsPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileHistoryPage : public QWidget { // frmProfileEditHistory.cpp
    Q_OBJECT
public:
    ProfileHistoryPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileGroupLogsPage : public QWidget { // frmProfileEditLogbook.cpp
    Q_OBJECT
public:
    ProfileGroupLogsPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileLogbookPage : public QWidget { // frmProfileEditLogbook.cpp
    Q_OBJECT
public:
    ProfileLogbookPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileCardsPage : public QWidget { // frmProfileEditCards.cpp
    Q_OBJECT
public:
    ProfileCardsPage(frmProfileEdit& w, QWidget* parent);
};
class ProfileFlagsPage : public QWidget {
    Q_OBJECT
public:
    ProfileFlagsPage(frmProfileEdit& w, QWidget* parent);
};

} // namespace brv
