// Test runner: a headless application object for the widgets; before each test every
// registration, hook and process-wide value is reset and the areas the program links installed
// again.
#include "InstallAreas.h"
#include "platform/QtUiService.h"
#include "support/TestDb.h"

#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // The program's own list of installs (brevane_tests) sets password hashes at a
        // test's pace where it links the security area.
        brv::ResetProcessState();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    brv::DeskApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    const int result = RUN_ALL_TESTS();
    brv::test::FinishTestDatabases();
    return result;
}
