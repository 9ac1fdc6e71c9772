// The event editor on the events fixture: an administrator with the database ready, one
// event type, a stand-in for the main window's list, and its controls reached by name.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "events/EventSeed.h"
#include "events/EventsFixture.h"
#include "events/frmEvent.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace brv::test {

// A list of event IDs standing in for the main window's list.
class ListNavigator : public EventNavigator {
public:
    std::vector<qint32> ids;
    int at = 0;
    std::vector<qint32> removed;
    bool hasNext() const override { return at + 1 < int(ids.size()); }
    bool hasPrevious() const override { return at > 0; }
    qint32 next() override { return hasNext() ? ids[size_t(++at)] : 0; }
    qint32 previous() override { return hasPrevious() ? ids[size_t(--at)] : 0; }
    void rewriteRow(qint32, const QMap<int, QString>&) override {}
    void removeRow(qint32 id) override { removed.push_back(id); }
};

class EventWindow : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        App().User.IsAuthorized = true;
        App().DatabaseReady = true;
        EventSeed(events).type("Concert");
    }
    template <class T> T* c(frmEvent& w, const char* name) { return control<T>(w, name); }
    void fill(frmEvent& w, const QString& name, const QString& start, const QString& through) {
        c<QLineEdit>(w, "txtName")->setText(name);
        c<QLineEdit>(w, "txtSelect(0)")->setText(start);
        c<QLineEdit>(w, "txtSelect(1)")->setText(through);
        c<QComboBox>(w, "cboEventType")->setCurrentIndex(0);
    }
};

} // namespace brv::test
