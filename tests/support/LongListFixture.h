// The main window's long lists read a page at a time: ten thousand rows seeded in one
// statement each, with empty values, ties and letter-case twins in the sorted columns. After a
// search the grid holds a page and the counter the whole count; scrolled to its end it holds
// every row once, in the order of the whole read, on both engines. The tests of the lists of
// the contacts', events' and profiles' tabs and of the message manager share it.
#pragma once
#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/MainListPrints.h"
#include "requests/Report.h"
#include "support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScrollBar>
#include <QStringList>
#include <optional>

namespace brv::test {

class LongListFixture : public MainWindowFixture {
protected:
    // Ten thousand rows in one statement each; every expression runs on both engines.
    static inline const QString kNumbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) ");
    // A name of forty, a twin in the other letter case and every seventh empty.
    static QString names(const QString& stem) {
        return QStringLiteral("CASE WHEN i % 7 = 0 THEN NULL WHEN i % 2 = 0 THEN '%1' || (i % 40) ELSE '%2' || (i % 40) END")
            .arg(stem.toLower(), stem);
    }
    static QString selectedText(qint64 n) {
        return QString("%1 Entries were selected").arg(QLocale(QLocale::English).toString(n));
    }

    void SetUp() override {
        MainWindowFixture::SetUp();
        App().WorkFolder = home.path() + "/Work/";
        QDir().mkpath(App().WorkFolder);
        seed();
        load();
        // Private contacts and profiles are an administrator's: the lists of a restricted user,
        // and of a user, leave them out.
        logOn(addStaff("DESK", "Desk User", "DU", Kind::Restricted, {{"Tabs", QString(8, '1')}}));
    }
    // What a list's choices offer, seeded before the window loads.
    virtual void seed() {}

    // The IDs the grid holds, in order.
    static QStringList held(FlexGrid& grid, int idColumn) {
        QStringList ids;
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) ids << grid.textMatrix(r, idColumn).trimmed();
        return ids;
    }
    static void scrollToEnd(FlexGrid& grid) {
        auto* view = grid.findChild<QAbstractItemView*>();
        for (int turns = 0; grid.hasMoreRows() && turns < 100; ++turns) {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            QApplication::processEvents();
        }
    }
    // After a search: a page in the grid, the whole count, then every row once in the order
    // of the whole read as the user scrolls to the end.
    void expectPagesOf(FlexGrid& grid, int idColumn, const QStringList& whole, const std::optional<QString>& status) {
        ASSERT_GT(whole.size(), 2000);
        const QStringList first = held(grid, idColumn);
        EXPECT_LT(first.size(), 1000); // a page, not the list
        EXPECT_EQ(first, whole.mid(0, first.size()));
        EXPECT_EQ(grid.listedRows(), whole.size());
        if (status) {
            EXPECT_EQ(*status, selectedText(whole.size()));
        }
        scrollToEnd(grid);
        EXPECT_FALSE(grid.hasMoreRows());
        EXPECT_EQ(held(grid, idColumn), whole);
    }
    // The lines of a CSV file of the work folder.
    QStringList csvLines(const QString& name) {
        QFile file(App().WorkFolder + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The data rows the grid holds while the Print command's print window opens.
    int rowsPrinted(FlexGrid& grid, const Report<MainListPrint>& report) {
        RegisterReport(report, [](PrintWindowBase&, const MainListPrint&) {});
        int rows = -1;
        Launcher::add("frmPrintObj", [&](const WindowRequest& r) {
            rows = grid.rows() - grid.fixedRows();
            return new QDialog(r.owner);
        });
        ui->modalHandlers.push_back(accept);
        window->PrintMain();
        // The whole list goes with the request.
        EXPECT_EQ(int(RequestedValue(report).rows.size()), rows);
        return rows;
    }
};

} // namespace brv::test
