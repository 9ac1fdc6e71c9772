// The lookup-list editor ("frmOtherData", shared windows). Its opener names the list in the
// request and reads the answer from it: whether the editor closed with the list changed.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <memory>

namespace brv {

struct OtherDataRequest {
    QString list;          // the list's code, as its rows store it ("ProType", "Area", "Notified", ...)
    bool changed = false;  // the answer: set when the editor closed with Close after a change
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::OtherDataRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<OtherDataRequest>> frmOtherData{"frmOtherData"};
} // namespace brv::win

namespace brv {

// Opens the editor on the list over its owner; whether it closed with the list changed
// (false as well while the editor is not registered).
inline bool EditOtherDataList(QWidget* owner, const QString& list) {
    const auto request = std::make_shared<OtherDataRequest>(OtherDataRequest{list});
    return OpenModal(win::frmOtherData, owner, request) && request->changed;
}

} // namespace brv
