// Guest profiles put straight into a desk database for the profile searches' tests, and
// mouse events on a grid's cells.
#pragma once
#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "profiles/ProfileSeed.h"
#include "support/DeskFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <map>

namespace brv::test {

// Prepares a desk database with a signed-in, authorized user and gives tests short calls to fill
// it. The seeding methods write straight through the fixture's connection, so DeskFixture::SetUp
// has to run before them. The mouse methods turn a grid cell into a position on the widget that
// receives the events and build clicks and double clicks from single events.
class ProfileSearchFixture : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseReady = true;
        App().User.CurrentConcierge = "Anna";
        App().User.CurrentConciergeID = 1;
        App().User.IsAuthorized = true;
    }
    // A profile with the columns given; the rest as the table's defaults.
    qint32 profile(const QString& last, const QString& first, const test::FieldsOf<ProfileTable>& more = {}) {
        test::FieldsOf<ProfileTable> values{{"LastName", last}, {"FirstName", first}};
        // The given columns follow the two names, in the caller's order.
        values.insert(values.end(), more.begin(), more.end());
        return ProfileSeed(conn).profile(last, values);
    }
    void indicator(qint32 id, const QString& type, const QString& value, bool isPrivate = false) {
        // Every indicator gets the same sequence number, so an order among a profile's values
        // cannot come from it.
        ProfileSeed(conn).indicator(id, type, value, {{"PublicPrivate", isPrivate ? 1 : 0}, {"SequenceNo", 0}});
    }
    void contact(qint32 id, const QString& date, const QString& type, const QString& result = QString()) {
        // Without a result the contact counts as one for the "no results" search. Dates are year
        // first with leading zeros, so they also sort correctly as text.
        ProfileSeed(conn).contactHistory(id, {{"ContactDate", date}, {"ContactType", type}, {"ContactResult", result}});
    }
    // n plain profiles "Guest1" .. "Guestn" of a type, in one statement (raw: thousands of rows).
    void many(int n, const QString& type = QString()) {
        // The recursion starts at 1 and stops once i reaches n. Its first row does not depend on
        // n, so even many(0) inserts Guest1. All the rows are public and have colour code 0.
        execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                "INSERT INTO Profile (LastName, FirstName, ProfileType, PublicPrivate, ColorCode) "
                "SELECT 'Guest' || CAST(i AS VARCHAR(10)), 'Ann', ?, 0, 0 FROM n",
                {n, type});
    }
    // Switches only the authorization; the name and id of the user stay as SetUp left them.
    void setUser(bool admin) { App().User.IsAuthorized = admin; }

    static void mouse(FlexGrid& g, int r, int c, QEvent::Type type) {
        auto* view = g.findChild<QAbstractItemView*>();
        // Row 0 is drawn by the table's horizontal header, a widget of its own, so its events must
        // go to that viewport.
        QWidget* target = r == 0 ? static_cast<QWidget*>(static_cast<QTableView*>(view)->horizontalHeader()->viewport())
                                 : view->viewport();
        const QRect twips = g.cellRect(r, c);
        // A cell without a visible area cannot be clicked. The fatal check leaves only this
        // method, and the caller goes on with its next event.
        ASSERT_FALSE(twips.isEmpty()) << r << "," << c;
        // cellRect answers in twips, while Qt positions are in pixels, so the centre is converted
        // before it is mapped to the target.
        const QPoint centre(twips.center().x() / FlexGrid::TwipsPerPixel, twips.center().y() / FlexGrid::TwipsPerPixel);
        const QPointF pos = target->mapFrom(&g, centre);
        // The left button is the cause in each event, but on a release it is no longer held, so
        // the set of pressed buttons is empty there.
        QMouseEvent e(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    static void click(FlexGrid& g, int r, int c) {
        mouse(g, r, c, QEvent::MouseButtonPress);
        mouse(g, r, c, QEvent::MouseButtonRelease);
    }
    static void doubleClick(FlexGrid& g, int r, int c) {
        // Follows Qt's own sequence of press, release, double click, release: the double click
        // event takes the place of the second press.
        click(g, r, c);
        mouse(g, r, c, QEvent::MouseButtonDblClick);
        mouse(g, r, c, QEvent::MouseButtonRelease);
    }
};

} // namespace brv::test
