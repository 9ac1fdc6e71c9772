/*
 * Fills combo boxes and list widgets with staff rows and reads back whom a row stands for. Both
 * fill functions take their entries from one helper, which shows the error box and yields nothing
 * on failure, and store the addressee's kind, its name and the initials under three item roles
 * beside the id. The readers and searches go by these roles and not by the row text, so a row
 * added in another way has to set the same roles to be found.
 */
#include "staff/StaffListsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "staff/StaffLists.h"

#include <QComboBox>
#include <QListWidget>

namespace brv {

namespace {

std::optional<StaffList> entries(bool addAllAndGroups, bool activeOnly, bool withInitials) {
    try {
        return ConciergeListEntries(addAllAndGroups, activeOnly, withInitials, App().User.CurrentConcierge);
    } catch (const std::exception& e) {
        ShowModuleError("GetAllConcierges", "modDatabase", asProcError(e));
        return std::nullopt;
    }
}

// Qt::UserRole itself holds the id, so these start one above it. CopyStaffItem lists all four
// roles, and a new one has to be added there too.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kInitialsRole = Qt::UserRole + 3;

// A role that was not set comes as an invalid QVariant and reads as kind 0 with an empty name.
Addressee addresseeFrom(const QVariant& kind, const QVariant& name) {
    return {Addressee::Kind(kind.toInt()), name.toString()};
}

} // namespace

void GetAllConcierges(QComboBox* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser) {
    box->clear();
    const auto list = entries(addAllAndGroups, activeOnly, withInitials);
    if (!list) return;
    for (const auto& entry : list->entries) {
        box->addItem(entry.text, entry.id);
        const int row = box->count() - 1;
        box->setItemData(row, int(entry.addressee.kind), kKindRole);
        box->setItemData(row, entry.addressee.name, kNameRole);
        box->setItemData(row, entry.initials, kInitialsRole);
    }
    // A filled box shows no choice until the caller or the user makes one.
    box->setCurrentIndex(selectCurrentUser ? list->currentUser : -1);
}

void GetAllConcierges(QListWidget* box, bool addAllAndGroups, bool activeOnly, bool withInitials, bool selectCurrentUser) {
    box->clear();
    const auto list = entries(addAllAndGroups, activeOnly, withInitials);
    if (!list) return;
    for (const auto& entry : list->entries) {
        // Giving the box as parent appends the item and makes the box its owner, so no addItem
        // call follows.
        auto* item = new QListWidgetItem(entry.text, box);
        item->setData(Qt::UserRole, entry.id);
        item->setData(kKindRole, int(entry.addressee.kind));
        item->setData(kNameRole, entry.addressee.name);
        item->setData(kInitialsRole, entry.initials);
    }
    box->setCurrentRow(selectCurrentUser ? list->currentUser : -1);
}

std::optional<Addressee> ChosenAddressee(const QComboBox* box) {
    const int row = box->currentIndex();
    if (row < 0) return std::nullopt;
    return addresseeFrom(box->itemData(row, kKindRole), box->itemData(row, kNameRole));
}

Addressee AddresseeOf(const QListWidgetItem* item) {
    return addresseeFrom(item->data(kKindRole), item->data(kNameRole));
}

QString ChosenInitials(const QComboBox* box) {
    const int row = box->currentIndex();
    return row < 0 ? QString() : box->itemData(row, kInitialsRole).toString();
}

int FindStaffInitials(const QComboBox* box, const QString& initials) {
    // The kind is tested as well, so that empty initials do not match the row of a group or of
    // everyone.
    for (int i = 0; i < box->count(); ++i)
        if (Addressee::Kind(box->itemData(i, kKindRole).toInt()) == Addressee::Kind::Member &&
            box->itemData(i, kInitialsRole).toString() == initials)
            return i;
    return -1;
}

int FindAddressee(const QComboBox* box, const Addressee& addressee) {
    for (int i = 0; i < box->count(); ++i)
        if (addresseeFrom(box->itemData(i, kKindRole), box->itemData(i, kNameRole)) == addressee) return i;
    return -1;
}

int AddStaffRow(QComboBox* box, const QString& text, const Addressee& addressee, const QString& initials) {
    box->addItem(text, 0);
    const int row = box->count() - 1;
    box->setItemData(row, int(addressee.kind), kKindRole);
    box->setItemData(row, addressee.name, kNameRole);
    box->setItemData(row, initials, kInitialsRole);
    return row;
}

QListWidgetItem* CopyStaffItem(const QListWidgetItem* item) {
    // The copy has no parent and belongs to no list: the caller has to add it to one or delete it.
    auto* copy = new QListWidgetItem(item->text());
    for (int role : {int(Qt::UserRole), kKindRole, kNameRole, kInitialsRole}) copy->setData(role, item->data(role));
    return copy;
}

} // namespace brv
