/*
 * Registers a factory for each small window under an ID, then the commands, three of which open
 * their window modally by that same ID, so the two lists must agree. The remaining calls install
 * the key filter and other hooks, among them a maker of progress windows for the upgrade.
 */
#include "common/InstallCommon.h"

#include "app/DeskSchema.h"
#include "common/frmMTime.h"
#include "common/frmOtherData.h"
#include "common/frmPropShow.h"
#include "common/frmQuarter.h"
#include "common/PlainLabels.h"
#include "common/RefusedTextBoxes.h"
#include "common/frmStatus.h"
#include "common/modCommonKeys.h"
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "platform/RunningCopy.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmMTime.h"
#include "requests/frmOtherData.h"
#include "requests/frmPropShow.h"
#include "requests/frmQuarter.h"

#include <memory>

namespace brv {

namespace {

// The upgrade's progress window, shown while a long step runs and closed with it.
class StatusWindowProgress : public UpgradeProgress {
public:
    // Events are run at once so that the window can appear before the long step keeps the thread
    // busy.
    StatusWindowProgress() : m_window(std::make_unique<frmStatus>()) {
        Ui().showWindow(m_window.get());
        Ui().doEvents();
    }
    // Only sets the text; it is painted when events next run, as in setStatus, so the process is
    // best set before the status.
    void setProcess(const QString& text) override { m_window->lblProcess->setText(text); }
    void setStatus(const QString& text) override {
        m_window->lblStatus->setText(text);
        Ui().doEvents();
    }

private:
    std::unique_ptr<frmStatus> m_window;
};

} // namespace

void InstallCommon() {
    RegisterWindow(win::frmQuarter, [](QWidget* owner) { return new frmQuarter(owner); });
    RegisterWindow(win::frmPropShow, [](QWidget* owner) { return new frmPropShow(owner); });
    RegisterWindow(win::frmMTime, [](QWidget* owner) { return new frmMTime(owner); });
    // Unlike the others, this window is built from a request, which its constructor takes before
    // the owner.
    RegisterWindow(win::frmOtherData, [](QWidget* owner, const std::shared_ptr<OtherDataRequest>& r) { return new frmOtherData(r, owner); });
    PlaceFunctionKeys();
    Commands::add(cmd::Calculator, StartCalculator);
    Commands::add(cmd::QuarterCalendar, [](QWidget* origin) { OpenModal(win::frmQuarter, origin); }, win::frmQuarter);
    Commands::add(cmd::ReportHeading, [](QWidget* origin) { OpenModal(win::frmPropShow, origin); }, win::frmPropShow);
    Commands::add(cmd::MilitaryTime, [](QWidget* origin) { OpenModal(win::frmMTime, origin); }, win::frmMTime);
    InstallFunctionKeyFilter();
    InstallPlainLabels();
    InstallRefusedTextBoxFinder();
    SetUpgradeProgressWindow([] { return std::make_unique<StatusWindowProgress>(); });
    RunningCopy::setWindowActivator(ActivateTopLevelWindows);
}

} // namespace brv
