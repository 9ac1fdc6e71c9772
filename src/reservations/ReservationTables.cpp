/*
 * Puts together the definitions of the six reservation tables with their indexes and unique keys,
 * as one set named "reservations". Four take their columns from the structs of the header; the row
 * limits and turned-away counts are spelled out here.
 */
#include "reservations/ReservationTables.h"

namespace brv {

using namespace db;

TableSet ReservationTables() {
    using restables::stamp;

    TableDef resType = tableOf<ResTypeTable>({Index({"Category"})});
    TableDef resItem = tableOf<ResItemTable>({Index({"ResTypeID", "Sequence"})});
    // ListItem belongs in the key: on a timed list two items can both be booked at "09:00 AM" on
    // one day, but one item only once.
    TableDef reservation = tableOf<ReservationTable>(
        {Unique({"ResTypeID", "ReservationDate", "ListItem", "AvailableHere"}), Index({"ReservationDate"})});
    TableDef rowLimits{"ResRowLimits",
                       {Identity("ResRowID"), Int("ResTypeID", "0"), stamp("ReservationDate", 10), stamp("RowText", 8),
                        Int("RowTotal", "0")},
                       {Unique({"ResTypeID", "ReservationDate", "RowText"}), Index({"ReservationDate"})}};
    TableDef trackUn{"ResTrackUn",
                     {Identity("TrackUnID"), Int("ResTypeID", "0"), stamp("RequestedDate", 10), Int("RequestCount", "0")},
                     {Unique({"ResTypeID", "RequestedDate"}), Index({"RequestedDate"})}};
    TableDef waitList = tableOf<ResWaitListTable>({Index({"ResTypeID", "RequestedDate"}), Index({"RequestedDate"})});
    return {"reservations", {resType, resItem, reservation, rowLimits, trackUn, waitList}, {}};
}

} // namespace brv
