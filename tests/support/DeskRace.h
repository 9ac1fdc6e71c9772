// Desks doing the same save at the same moment, as threads of the test program, each on a
// connection of its own to the test's database: they start together, and the test reads how
// many saved, how many were refused, and how many met an error (a desk that throws counts so).
#pragma once
#include "platform/Db.h"

#include <functional>
#include <ostream>

namespace brv::test {

class TestDb;

enum class DeskOutcome { Saved, Refused, Failed };

// A save's answer as a desk's outcome: a save over another desk's newer one is refused.
DeskOutcome OutcomeOf(const db::SaveResult& result);
DeskOutcome OutcomeOf(db::StampCheck check);  // a row gone counts as a failure

struct RaceCounts {
    int saved = 0, refused = 0, failed = 0;
    bool operator==(const RaceCounts&) const = default;
};
void PrintTo(const RaceCounts& counts, std::ostream* out);

// What a race of `desks` over one record must end in: one desk's save stored, every other
// refused, none failed.
inline RaceCounts OneSavedOf(int desks) { return {1, desks - 1, 0}; }

// Runs `desks` desks at once; each is handed its own open connection and its number from 0.
RaceCounts RaceDesks(const TestDb& db, int desks, const std::function<DeskOutcome(db::Connection&, int desk)>& save);

} // namespace brv::test
