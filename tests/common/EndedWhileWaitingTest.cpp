// The shared helpers that wait (a calendar, a refusal's box) and then act on a box of the window
// that asked: the window may be deleted while they wait, and they then read nothing of it.
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace brv;

TEST(EndedWhileWaiting, AHelperReadsNothingOfAWindowDeletedWhileItWaited) {
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> wait;
    } cases[] = {
        {"the calendar", [](QLineEdit* box) { OpenCalendarFor(box); }},
        {"a refusal's box", [](QLineEdit* box) { RefuseAmount(box, "Amount:"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScopedUi ui;
        QPointer<QWidget> window = new QWidget;
        auto* box = new QLineEdit(window);
        window->show();
        // Deleted while the wait stands, as a window is whose owner goes meanwhile.
        const auto deleteWindow = [&window] {
            window->deleteLater();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        ui->whileBoxShows = [&](const test::ShownMessage&) { deleteWindow(); };
        ui->modalHandlers.push_back([&](QDialog* d) {
            // The calendar stands over the window, which would delete it with itself.
            d->setParent(nullptr, d->windowFlags());
            deleteWindow();
            return int(QDialog::Rejected);
        });
        c.wait(box);
        EXPECT_FALSE(window);
        ui->modalHandlers.clear();
    }
}
