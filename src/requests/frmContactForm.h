// The contact editor ("frmContactForm", the contacts area): the contact it opens, and how it
// steps through the list it was opened from and keeps that list in step with what it stores.
// The opener hands it a navigator, so the editor never reaches into the list itself.
#pragma once
#include "requests/Window.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace brv {

class ContactNavigator {
public:
    virtual ~ContactNavigator() = default;
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    // Moves to the next or previous row and returns its ContactID; 0 when there is none.
    virtual qint32 next() = 0;
    virtual qint32 previous() = 0;
    // Rewrites the cells (column -> text) of the row of that contact; nothing when the
    // list's current row is another contact.
    virtual void rewriteRow(qint32 contactId, const QMap<int, QString>& cells) = 0;
    // Removes the row of that contact; nothing when the current row is another contact.
    virtual void removeRow(qint32 contactId) = 0;
};

// The contact (0 for a new one) and the list to step through (none: the arrows stay hidden).
struct ContactFormRequest {
    qint32 contactId = 0;
    std::shared_ptr<ContactNavigator> navigator;
};

// A navigator over the main window's contact list (list 0): its current row moves with the
// editor's arrows, and a saved or deleted contact's row is rewritten or removed only when the
// row's ID column holds that contact.
std::shared_ptr<ContactNavigator> MainListContactNavigator();

} // namespace brv

Q_DECLARE_METATYPE(brv::ContactFormRequest)

namespace brv::win {
inline constexpr Window<ContactFormRequest> frmContactForm{"frmContactForm"};
} // namespace brv::win
