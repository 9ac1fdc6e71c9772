/*
 * Fills the category and element boxes and puts a stored definition's choices into a window's
 * boxes. The category must be chosen before the elements, because its handler refills the element
 * boxes and would wipe choices made earlier.
 */
#include "reportwriter/ReportWriterBoxesUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "logbook/CategoryLists.h"
#include "platform/UiService.h"
#include "reportwriter/ReportDefinitions.h"
#include "staff/StaffListsUi.h"

#include <QCheckBox>
#include <QComboBox>

namespace brv {

void FillReportCategories(QComboBox* box, int selector) {
    box->clear();
    try {
        for (const CategoryItem& item : AllCategoriesItems(selector, false, App().User).items)
            box->addItem(item.name, item.id);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        if (error.number() != 3021) ShowModuleError(QStringLiteral("GetAllCategories"), QStringLiteral("modDatabase"), error);
    }
    // Qt chooses the first entry added to an empty box by itself, so the choice is cleared after
    // the filling, not before.
    box->setCurrentIndex(-1);
}

void FillReportElements(const std::array<QComboBox*, 3>& boxes, qint32 logTypeId) {
    // Read once, so the three boxes offer the same captions in the same order.
    const QStringList captions = logTypeId > 0 ? GetDEElements(logTypeId) : QStringList();
    for (QComboBox* box : boxes) {
        box->clear();
        box->addItems(captions);
        box->setCurrentIndex(-1);
    }
}

bool ChooseExactly(QComboBox* box, const QString& text) {
    // An empty text is ruled out first, since it would otherwise match a blank entry.
    const int found = text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(found);
    return found >= 0;
}

void ShowDefinitionChoices(const RWDefinition& d, QComboBox* category, const std::array<QComboBox*, 3>& elements,
                           QComboBox* concierge, QCheckBox* noCancels, QCheckBox* showAll) {
    const int found = category->findText(d.category, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Unlike the other boxes, the category box keeps its present entry when the stored name is not
    // listed, and the elements are then looked for among that entry's captions.
    if (found >= 0) category->setCurrentIndex(found);
    ChooseExactly(elements[0], d.firstDEE);
    ChooseExactly(elements[1], d.secondDEE);
    ChooseExactly(elements[2], d.thirdDEE);
    // The staff row is found by whom it stands for, as the definition stored it.
    concierge->setCurrentIndex(d.staff ? FindAddressee(concierge, *d.staff) : -1);
    // A staff nobody bears now (a member deleted by an older desk) never quietly becomes everyone.
    if (d.staff && concierge->currentIndex() < 0)
        Ui().msgBox(QStringLiteral("This report definition's staff, \"%1\", is no member or Message Group of the desk now, "
                                   "so no staff is chosen: the report lists the entries of every member unless you choose "
                                   "one.")
                        .arg(d.staff->kind == Addressee::Kind::Everyone ? kEveryoneStored : d.staff->name));
    noCancels->setChecked(d.dniCancel);
    showAll->setChecked(d.exportAll);
}

} // namespace brv
