#include "platform/UiService.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(ScriptedUi, RecordsMessagesAndGivesQueuedAnswers) {
    test::ScopedUi ui;
    EXPECT_EQ(Ui().msgBox("Saved.", vb::vbOKOnly | vb::vbInformation, "Title"), vb::vbOK);
    ui->answers.push_back(vb::vbNo);
    EXPECT_EQ(Ui().msgBox("Delete?", vb::vbYesNo | vb::vbQuestion), vb::vbNo);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "Title");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbInformation);
    EXPECT_EQ(ui->messages[1].buttons(), vb::vbYesNo);
    ui->inputs.push_back("abc");
    EXPECT_EQ(Ui().inputBox("Name?"), "abc");
    QDialog d;
    d.setObjectName("frmTest");
    ui->modalHandlers.push_back([](QDialog* dlg) { return dlg->objectName() == "frmTest" ? 7 : 0; });
    EXPECT_EQ(Ui().showModal(&d), 7);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmTest"});
}
