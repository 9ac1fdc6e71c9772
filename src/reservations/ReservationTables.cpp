#include "reservations/ReservationTables.h"

namespace brv {

using namespace db;

TableSet ReservationTables() {
    using restables::stamp;
    using restables::text;

    TableDef resType = tableOf<ResTypeTable>({Index({"Category"})});
    TableDef resItem{"ResItem",
                     {Identity("ResItemID"), Int("ResTypeID", "0"), Int("Sequence", "0"), text("ItemName", 50)},
                     {Index({"ResTypeID", "Sequence"})}};
    TableDef reservation = tableOf<ReservationTable>(
        {Unique({"ResTypeID", "ReservationDate", "ListItem", "AvailableHere"}), Index({"ReservationDate"})});
    TableDef rowLimits{"ResRowLimits",
                       {Identity("ResRowID"), Int("ResTypeID", "0"), stamp("ReservationDate", 10), stamp("RowText", 8),
                        Int("RowTotal", "0")},
                       {Unique({"ResTypeID", "ReservationDate", "RowText"}), Index({"ReservationDate"})}};
    TableDef trackUn{"ResTrackUn",
                     {Identity("TrackUnID"), Int("ResTypeID", "0"), stamp("RequestedDate", 10), Int("RequestCount", "0")},
                     {Unique({"ResTypeID", "RequestedDate"}), Index({"RequestedDate"})}};
    TableDef waitList{"ResWaitList",
                      {Identity("WaitListID"), Int("ResTypeID", "0"), stamp("RequestedDate", 10), text("RequestedBy", 50),
                       text("HowToContact", 100)},
                      {Index({"ResTypeID", "RequestedDate"}), Index({"RequestedDate"})}};
    return {"reservations", {resType, resItem, reservation, rowLimits, trackUn, waitList}, {}};
}

} // namespace brv
