#include "common/OtherDataBoxes.h"

#include "app/ErrorBoxes.h"
#include "app/modDatabaseOther.h"

#include <QComboBox>
#include <QListWidget>

namespace brv {

namespace {
// The items, or nothing after the failure was shown.
std::optional<std::vector<OtherItem>> items(const QString& listType, bool star, bool abbreviations) {
    try {
        return OtherDataItems(listType, star, abbreviations);
    } catch (const std::exception& e) {
        ShowProcedureError("GetOtherData", "modDatabaseOther", asProcError(e));
        return std::nullopt;
    }
}
} // namespace

void GetOtherData(const QString& listType, QComboBox* box, bool keep, bool star, bool abbreviations) {
    const auto found = items(listType, star, abbreviations);
    if (!found) return;
    if (!keep) box->clear();
    for (const auto& item : *found) box->addItem(item.text, item.id);
}

void GetOtherData(const QString& listType, QListWidget* box, bool keep, bool star, bool abbreviations) {
    const auto found = items(listType, star, abbreviations);
    if (!found) return;
    if (!keep) box->clear();
    for (const auto& item : *found) {
        auto* entry = new QListWidgetItem(item.text, box);
        entry->setData(Qt::UserRole, item.id);
        entry->setData(kOtherValueRole, item.value);
        entry->setData(kOtherAbbreviationRole, item.abbreviation);
    }
}

} // namespace brv
