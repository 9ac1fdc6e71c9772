// A page an area places on the Administration tab, driven through its controls with an
// administrator logged on: the pattern the keyword and indicator pages share (add, replace,
// delete with its count and question) runs as one table of steps per page.
#pragma once
#include "mainwindow/AdministrationPageUi.h"
#include "support/MainWindowFixture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brv::test {

enum class Command { Add, Delete, Update };

// One command of a page as the user gives it: the boxes typed, the button, the answer to its
// question, and what follows.
struct Step {
    const char* what;
    Command command;
    QString name, replaceWith;
    std::optional<int> answer;
    QStringList messages;   // shown by the step (a text ending in "*": a message holding the text before it)
    QStringList stored;     // the page's names in the database afterwards
    QString countShown;     // the refusal panel's count; empty when the panel stays hidden
    // The indicator panel's boxes.
    QString hint = {}, sequence = {};
    bool isPrivate = false;
};

class AdminPageFixture : public MainWindowFixture {
protected:
    qint32 ada = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
        load();
        logOn(ada);
    }
    AdministrationPage& admin() { return *window->tabPageAdministration; }

    QStringList column(const QString& sql) {
        QStringList values;
        for (const auto& row : conn->select(sql)) values << row.record().value(0).toString();
        return values;
    }
    static QStringList items(const QListWidget* list) {
        QStringList texts;
        for (int r = 0; r < list->count(); ++r) texts << list->item(r)->text();
        return texts;
    }
    // Runs the steps on a page, checking each one's messages, the names stored and the panel.
    void run(const std::vector<Step>& steps, QLineEdit* name, QLineEdit* replaceWith, const std::function<void(const Step&)>& press,
             const QString& storedSql, QFrame* panel, QLabel* count) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            ui->messages.clear();
            name->setText(s.name);
            replaceWith->setText(s.replaceWith);
            if (s.answer) ui->answers.push_back(*s.answer);
            press(s);
            const QStringList shown = ui->texts();
            ASSERT_EQ(shown.size(), s.messages.size()) << shown.join("|").toStdString();
            for (int i = 0; i < shown.size(); ++i) {
                if (s.messages[i].endsWith('*')) {
                    EXPECT_TRUE(shown[i].contains(s.messages[i].chopped(1))) << shown[i].toStdString();
                } else {
                    EXPECT_EQ(shown[i], s.messages[i]);
                }
            }
            EXPECT_EQ(column(storedSql), s.stored);
            EXPECT_EQ(panel->isVisibleTo(panel->parentWidget()), !s.countShown.isEmpty());
            if (!s.countShown.isEmpty()) {
                EXPECT_EQ(count->text(), s.countShown);
            }
        }
    }
};

} // namespace brv::test
