/*
 * Turns a save's answer into one of three outcomes and counts those outcomes over several threads
 * saving at once. Each thread connects, waits at a latch for the others, saves, and adds its
 * outcome to one shared counter. The counters are read only after the joins, so the counts
 * returned add up to the number of desks.
 */
#include "support/DeskRace.h"

#include "support/TestDb.h"

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace brv::test {

DeskOutcome OutcomeOf(const db::SaveResult& result) {
    if (result) return DeskOutcome::Saved;
    return result.changedElsewhere() ? DeskOutcome::Refused : DeskOutcome::Failed;
}

DeskOutcome OutcomeOf(db::StampCheck check) {
    switch (check) {
    case db::StampCheck::Written: return DeskOutcome::Saved;
    case db::StampCheck::ChangedElsewhere: return DeskOutcome::Refused;
    // Leaves the switch for the shared return below, which also answers any value outside the
    // three cases.
    case db::StampCheck::RowGone: break;
    }
    return DeskOutcome::Failed;
}

void PrintTo(const RaceCounts& counts, std::ostream* out) {
    *out << "{saved " << counts.saved << ", refused " << counts.refused << ", failed " << counts.failed << "}";
}

RaceCounts RaceDesks(const TestDb& db, int desks, const std::function<DeskOutcome(db::Connection&, int desk)>& save) {
    std::atomic<int> saved{0}, refused{0}, failed{0};
    // Every desk opens its connection first, so that the saves themselves start together.
    std::latch ready(desks);
    std::vector<std::thread> threads;
    // The desk's number is captured by value because the loop goes on changing it; the rest is
    // captured by reference and outlives the threads, which are joined before the return.
    for (int n = 0; n < desks; ++n)
        threads.emplace_back([&, n] {
            DeskOutcome outcome = DeskOutcome::Failed;
            try {
                const auto c = db.connect();
                ready.arrive_and_wait();
                outcome = save(*c, n);
            } catch (const std::exception&) {
                outcome = DeskOutcome::Failed;
            }
            switch (outcome) {
            case DeskOutcome::Saved: ++saved; break;
            case DeskOutcome::Refused: ++refused; break;
            case DeskOutcome::Failed: ++failed; break;
            }
        });
    for (std::thread& t : threads) t.join();
    return {saved.load(), refused.load(), failed.load()};
}

} // namespace brv::test
