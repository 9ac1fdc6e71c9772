// How the contact editor steps through the list it was opened from and keeps that list in
// step with what it stores: the opener hands it a navigator, so the editor never reaches
// into the list itself.
#pragma once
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

// The launcher's request value for "frmContactForm": the contact (0 for a new one) and the
// list to step through (none: the arrows stay hidden).
struct ContactFormRequest {
    qint32 contactId = 0;
    std::shared_ptr<ContactNavigator> navigator;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ContactFormRequest)
