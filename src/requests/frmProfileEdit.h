// The profile editor ("frmProfileEdit", the profiles area) and what an opener hands it: the
// profile or a new one, the list to step through, and, from the logbook entry window, the
// guest's names for a new profile.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace brv {

// The main window's profile list as the editor steps through it: the opener owns the list,
// the editor only moves its current row and learns the profile there.
class ProfileNavigator {
public:
    virtual ~ProfileNavigator() = default;
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    // Moves to the next or previous row and returns its ProfileID; 0 when there is none.
    virtual qint32 next() = 0;
    virtual qint32 previous() = 0;
    // Removes the row of that profile (after the editor deleted it) and shows the number of
    // rows left in the status pane; nothing when the list holds no row of that profile.
    virtual void removeRow(qint32 profileId) = 0;
};

struct ProfileEditRequest {
    qint32 profileId = 0;                         // 0 opens an empty editor for a new profile
    std::shared_ptr<ProfileNavigator> navigator;  // none: the next and previous images stay hidden
    bool fromLogbook = false;                     // opened by the logbook entry window's Edit
    QString lastName, firstName;                  // that window's guest names, for a new profile
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ProfileEditRequest)

namespace brv::win {
inline constexpr Window<ProfileEditRequest> frmProfileEdit{"frmProfileEdit"};
} // namespace brv::win
