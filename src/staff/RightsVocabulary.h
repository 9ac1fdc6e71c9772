// What each character of a rights string means: for every area its width, the staff
// window's working string, check boxes and page, and for every position the box that edits
// it, the box's caption, whether a new member has it, and the features whose rights check
// reads it. The staff window builds its rights page from these tables.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

struct RightsAreaPage {
    QString area;           // the column of the rights table, the name the rights check takes
    int width = 0;          // characters the window writes
    QString workingString;  // the hidden label holding the area's string on the staff window
    QString boxArray;       // the control array of its check boxes
    int tab = 0;            // the inner tab that shows its boxes (0: on the rights page itself)
    QString tabCaption;
    QStringList groupCaptions;  // captions the page groups its boxes under, top to bottom
};

struct RightDefinition {
    QString area;
    int position = 0;       // counted from 1; the box with index position - 1 edits it
    QString box;            // e.g. "chkTab1(12)"
    QString caption;        // as the box shows it ("&&" stands for one ampersand)
    bool newStaff = false;  // granted to a member added as ordinary staff
    bool required = false;  // the box is always disabled, with "(Required)" beside it
    QString checkedBy;      // the features whose rights check reads it; empty when none does
};

// The eleven areas in the column order of the rights table.
const std::vector<RightsAreaPage>& RightsAreas();
// Every position that has a box, area by area in the column order, by position.
const std::vector<RightDefinition>& RightsVocabulary();
// The positions of one area.
std::vector<RightDefinition> RightsOfArea(const QString& area);
const RightsAreaPage* FindRightsArea(const QString& area);

} // namespace brv
