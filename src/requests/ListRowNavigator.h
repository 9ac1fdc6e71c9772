// A list a record window steps through: the opener owns the list, the window only moves its
// current row, learns the record there, and rewrites or removes the row of a record it saved
// or deleted. The main window's navigators over its list grids are in MainWindowListsUi.h.
#pragma once
#include <QMap>
#include <QString>
#include <QtGlobal>

namespace brv {

class ListRowNavigator {
public:
    virtual ~ListRowNavigator() = default;
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    // Moves to the next or previous row and returns its record's ID; 0 when there is none.
    virtual qint32 next() = 0;
    virtual qint32 previous() = 0;
    // Rewrites the cells (column -> text) of the row of that record; nothing when the list's
    // current row is another record.
    virtual void rewriteRow(qint32 id, const QMap<int, QString>& cells) = 0;
    // Removes the row of that record; nothing when the current row is another record.
    virtual void removeRow(qint32 id) = 0;
};

} // namespace brv
