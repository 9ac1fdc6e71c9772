/*
 * Loads a lookup list through OtherDataItems and puts it into a combo box or a list widget, with
 * one shared helper that reports failures. Separately, it knows which table columns store a chosen
 * entry and compares their declared widths to find the tightest limit for a list.
 */
#include "common/OtherDataBoxes.h"

#include "app/ErrorBoxes.h"
#include "app/modDatabaseOther.h"
#include "platform/Db.h"

#include <QComboBox>
#include <QListWidget>

namespace brv {

namespace {
// The items, or nothing after the failure was shown.
std::optional<std::vector<OtherItem>> items(const QString& listType, bool star, bool abbreviations) {
    // An empty optional means the load failed; a list without entries comes back as an empty
    // vector, so callers can tell the two apart.
    try {
        return OtherDataItems(listType, star, abbreviations);
    } catch (const std::exception& e) {
        ShowProcedureError("GetOtherData", "modDatabaseOther", asProcError(e));
        return std::nullopt;
    }
}
} // namespace

std::vector<std::pair<QString, QString>> ColumnsStoringEntriesOf(const QString& listType) {
    struct Store {
        const char* list;
        const char* table;
        const char* column;
    };
    // A list may have several rows here, and two lists may share a column, as "Contacted" and "B"
    // do. A list without a row yields an empty result.
    static const Store stores[] = {
        {"Area", "Contact", "DocumentLink"},          {"ProType", "Profile", "ProfileType"},
        {"Salutation", "Profile", "Salutation"},      {"Contacted", "ProfileCH", "ContactType"},
        {"B", "ProfileCH", "ContactType"},            {"Result", "ProfileCH", "ContactResult"},
        {"LFCategory", "LostAndFound", "Category"},   {"Disposal", "LostAndFound", "Disposition"},
    };
    std::vector<std::pair<QString, QString>> columns;
    for (const Store& s : stores)
        if (listType == QLatin1String(s.list)) columns.emplace_back(QLatin1String(s.table), QLatin1String(s.column));
    return columns;
}

// Starts from the list's own column and moves on only to a strictly narrower one, so a tie keeps
// the earlier column. With declared widths of 50 for Other.OtherValue and 20 for a storing column,
// the storing column is returned.
std::pair<QString, QString> NarrowestColumnOf(const QString& listType) {
    std::pair<QString, QString> narrowest{QStringLiteral("Other"), QStringLiteral("OtherValue")};
    int width = db::declaredWidth(narrowest.first, narrowest.second);
    for (const auto& column : ColumnsStoringEntriesOf(listType)) {
        const int w = db::declaredWidth(column.first, column.second);
        // A column the program does not declare (an area not linked) holds nothing back.
        if (w > 0 && (width <= 0 || w < width)) {
            narrowest = column;
            width = w;
        }
    }
    return narrowest;
}

void GetOtherData(const QString& listType, QComboBox* box, bool keep, bool star, bool abbreviations) {
    const auto found = items(listType, star, abbreviations);
    // Leaving before the clear keeps the box's old items when the load fails.
    if (!found) return;
    if (!keep) box->clear();
    for (const auto& item : *found) box->addItem(item.text, item.id);
}

void GetOtherData(const QString& listType, QListWidget* box, bool keep, bool star, bool abbreviations) {
    const auto found = items(listType, star, abbreviations);
    if (!found) return;
    if (!keep) box->clear();
    for (const auto& item : *found) {
        // Constructing the item with the box as parent appends it and gives the box ownership. The
        // id goes under Qt::UserRole, the role a combo box uses for its item data, so both kinds
        // of box are read alike.
        auto* entry = new QListWidgetItem(item.text, box);
        entry->setData(Qt::UserRole, item.id);
        entry->setData(kOtherValueRole, item.value);
        entry->setData(kOtherAbbreviationRole, item.abbreviation);
    }
}

} // namespace brv
