// Test runner: a headless application object for the widgets; before each test every
// registration, hook and process-wide value is reset and the areas installed again.
#include "InstallAreas.h"
#include "platform/QtUiService.h"
#include "security/modCryption.h"
#include "support/TestDb.h"

#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        brv::ResetProcessState();
        // Password hashes at a test's pace; the program's count costs a tenth of a second.
        brv::SetPasswordHashIterations(1000);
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
