// What the logbook entry window's parts (its output, booking links, profile pane and others)
// reach of the window: the entry being edited as the window shows it, its IDs, the window as
// the parent of what a part opens, the "changed" mark and the save. frmLogbook implements it;
// a part holds it and the controls it handles, never the whole window.
#pragma once
#include "requests/LogbookPrints.h"

#include <QString>

class QWidget;

namespace brv {

// The entry as the window shows it, saved or not.
struct EditedEntry {
    // The front page and the data-entry rows (the IDs, the texts as typed, the marks, the
    // note); the reads of other records (spouse, picture, job title) are left empty.
    EntryPrint shown;
    QString typedCategory;  // the category box's text
    qint32 categoryId = 0;  // the category chosen in the box; 0 none
    QString panelCategory;  // the caption of the data-entry panel: the category it is laid out for
    QString description;    // the descriptive text
};

class EntryWindowHost {
public:
    // The window: the parent of the boxes, windows and prints a part opens.
    virtual QWidget* entryWindow() = 0;
    // The entry's ID, 0 while it is new.
    virtual qint32 logId() const = 0;
    virtual EditedEntry editedEntry() const = 0;
    // Replaces a data-entry row's value (a card number masked in the row); returns the value
    // as the row now reads.
    virtual QString setRowValue(int row, const QString& value) = 0;

protected:
    ~EntryWindowHost() = default;
};

} // namespace brv
