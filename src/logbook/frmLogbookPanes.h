// The parts the logbook entry window is built from, one class each: the front page with the
// entry's fields and commands, and the panes beside it (the entry types, the guest profile,
// the category's data-entry panel, the summary, the contact and the dated status messages).
// Each builds and lays out its own controls and sets the window's members to them; the
// window places the parts, and its handlers, in the files of each part, work on the members.
#pragma once
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QGridLayout;

namespace brv {

class frmLogbook;

namespace logbook_ui {

using brv::hiddenLabel;
using brv::named;

// An image of the window: its picture, its word kept as its text and, without a tip, its tool tip.
inline QToolButton* icon(QWidget* parent, const QString& name, const QString& text, Picture picture,
                         const QString& tip = QString()) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    ShowPicture(b, picture, tip);
    return b;
}

// A label of a stored value wraps and may be narrower than its text, so that a long value
// never widens the window past the screen.
inline QLabel* valueLabel(QLabel* label) {
    label->setWordWrap(true);
    label->setMinimumWidth(1);
    return label;
}

// A combo box as wide as its place, whatever the length of its items.
inline void narrowCombo(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
}

} // namespace logbook_ui

// The guest, the dates, the type, group and notification, the marks, the texts, who and when,
// and the commands and icons of the entry as a whole (frmLogbookFrontPage.cpp).
class LogbookFrontPage : public QWidget {
    Q_OBJECT
public:
    LogbookFrontPage(frmLogbook& w, QWidget* parent);

private:
    void addFields(frmLogbook& w);
    void addCommands(frmLogbook& w);
    QGridLayout* m_grid;
    int m_row = 0;
};

// "picFrame(0)": the most used and all entry types, the logbook notes and the linked documents.
class LogbookTypePane : public QWidget {
    Q_OBJECT
public:
    LogbookTypePane(frmLogbook& w, QWidget* parent);
};

// "picFrame(1)": the guest's profiles, indicators and cards (frmLogbookProfile.cpp, where
// frmLogbook::buildProfilePane adds the details and the card cover).
class LogbookProfilePane : public QWidget {
    Q_OBJECT
public:
    LogbookProfilePane(frmLogbook& w, QWidget* parent);
};

// "picFrame(2)": the category's rows, the print options and icons, the panel's commands
// (frmLogbookEntryPanel.cpp).
class LogbookEntryPanel : public QWidget {
    Q_OBJECT
public:
    LogbookEntryPanel(frmLogbook& w, QWidget* parent);
};

// "picFrame(3)": the entry as saved, in labels.
class LogbookSummaryPane : public QWidget {
    Q_OBJECT
public:
    LogbookSummaryPane(frmLogbook& w, QWidget* parent);
};

// "picContactFrame": a contact's data to drag onto the rows.
class LogbookContactPane : public QWidget {
    Q_OBJECT
public:
    LogbookContactPane(frmLogbook& w, QWidget* parent);
};

// "picTNotes": the dated status messages of the entry's contact.
class LogbookStatusNote : public QWidget {
    Q_OBJECT
public:
    LogbookStatusNote(frmLogbook& w, QWidget* parent);
};

} // namespace brv
