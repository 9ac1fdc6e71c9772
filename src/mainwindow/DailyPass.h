// The daily housekeeping of the shared database. The first workstation to start on a day
// claims the day (one statement stores today's date and tells whether this workstation did
// it) and runs the steps below in their order; every later start of the day does nothing.
// The steps are idempotent deletes and updates, so a claim that failed (its box shown) runs
// them all the same.
//
// The steps: today's tasks of the quick viewer (claim, purge, build), the dated status
// messages, the reservations' old row limits, the expired documents, the idle accounts, the
// departure job, and the end of the task claim last.
#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace brv {

// One step of the pass: a name (for the support log) and what it does on the day.
struct DailyPassStep {
    QString name;
    std::function<void(const QDate& today)> run;
};

// The steps in the order they run.
std::vector<DailyPassStep> DailyPassSteps();

// Claims today for this workstation and, when it won the claim (or the claim could not be
// written), runs every step. True when the steps ran.
bool RunDailyPass();

// The steps of the desk so far, each usable alone.
// Inactivates the idle accounts when the security option says so, with the progress window
// open while their new passwords are made.
void InactivateIdleAccounts();
// In the masked mode: starts the departure job "Departed.exe" of the shared folder without
// waiting for it, or tells that it is missing.
void StartDepartureJob();

} // namespace brv
