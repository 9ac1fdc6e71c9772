// What the main window hands over when it prints one of its search lists: the grid's
// headings, its rows with each row's closed mark, and the description of the search.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

struct MainListRow {
    QStringList cells;    // every column of the grid row, as shown
    bool closed = false;  // a closed contact: its row prints empty
};

struct MainListPrint {
    QString criteria;     // the description of the last search, the list's second title line
    QStringList headings; // the grid's header row
    std::vector<MainListRow> rows;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::MainListPrint)
