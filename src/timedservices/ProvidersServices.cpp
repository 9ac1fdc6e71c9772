/*
 * Reads and writes providers, services and the links between them, and works out which providers
 * can take a service at a given date and time. A link is an EvConText row that holds the
 * provider's ID and the service's name, so saving, renaming or deleting a service must keep those
 * rows in step within the same transaction. The availability queries narrow step by step: services
 * at a location, providers offering each one, their week for the date, then the hours of that
 * weekday. Database errors are caught inside the functions that callers use, which answer with an
 * empty or failed result, in many cases after an error box.
 */
#include "timedservices/ProvidersServices.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/SqliteText.h"
#include "platform/UiService.h"
#include "timedservices/TimedServiceRows.h"

#include <algorithm>

namespace brv {

namespace {

// The EvConType that marks an EvConText row as a provider's service link. The statements on that
// table here filter on it or write it, so rows of other types stay untouched; a new statement must
// do the same.
const QString kLinkType = QStringLiteral("X");

// Runs a query for a list of choices. The columns are taken by position, so the SQL must select
// the ID first and the text second. After an error the box is shown and whatever was gathered is
// returned, so an empty list does not by itself mean that the table has no rows.
std::vector<OtherItem> items(const QString& sql, const db::Params& params, const QString& procedure) {
    std::vector<OtherItem> out;
    try {
        for (const db::Row& r : RequireMainConnection().select(sql, params))
            out.push_back({r.text(r.record().fieldName(1)), r.int32(r.record().fieldName(0))});
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseTS, asProcError(e));
    }
    return out;
}

// Counts the bookings whose given column holds the ID. The column name is pasted into the SQL
// because a name cannot be a bound parameter, so it must be a fixed name from the code, as with
// both callers. COUNT(ReferTime) passes over rows where ReferTime is null.
std::optional<qint32> count(const QString& column, qint32 id, const QString& procedure) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(ReferTime) FROM TimedService WHERE %1 = ?").arg(column), {id})
            .toInt();
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseTS, asProcError(e));
        // Nothing rather than 0, so that a caller can tell a failed count from a provider or
        // service without bookings.
        return std::nullopt;
    }
}

} // namespace

// Makes sense for the kind HasBookings, the one outcome built with a count above 0. With 3
// bookings the text begins "This provider has 3 Timed Services".
QString DeleteOutcome::message() const {
    return QStringLiteral("This provider has %1 Timed Services in the Database.  We will not be able to delete this "
                          "provider until all Timed Services have been deleted.")
        .arg(bookings);
}

QString DeleteOutcome::serviceMessage() const {
    return QStringLiteral("This Service has %1 Timed Services in the Database.  We will not be able to delete this "
                          "Service until all Timed Services have been deleted.")
        .arg(bookings);
}

// Rewrites the provider when the ID is above 0 and inserts one otherwise. The name is stored
// trimmed in both cases. The result is the ID to go on with: the given one after an update, the
// newly assigned one after an insert.
std::optional<qint32> SaveProvider(const Provider& p) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString name = TrimBlanks(p.name);
        if (p.id > 0) {
            // A provider deleted meanwhile is refused: nothing looks saved that was not.
            db::changedOrGone(c.execute(db::Update("Providers")
                          .set("ProviderName", name)
                          .set("Gender", p.gender)
                          .set("Commission", p.commission)
                          .set("WorkSchedule", p.week.WorkSchedule)
                          .set("StartArray", p.week.StartArray)
                          .set("EndArray", p.week.EndArray)
                          .set("StartMeal", p.week.StartMeal)
                          .set("EndMeal", p.week.EndMeal)
                          .where(db::Where(c.engine()).equals("ProvidersID", p.id))));
            return p.id;
        }
        // AllServices is written as true whatever p.allServices says; SaveProviderServices is what
        // stores a narrower choice, and it needs the ID returned here.
        return qint32(c.insert("Providers", "ProvidersID",
                               {{"ProviderName", name}, {"Gender", p.gender}, {"Commission", p.commission},
                                {"AllServices", true}, {"WorkSchedule", p.week.WorkSchedule},
                                {"StartArray", p.week.StartArray}, {"EndArray", p.week.EndArray},
                                {"StartMeal", p.week.StartMeal}, {"EndMeal", p.week.EndMeal}}));
    } catch (const std::exception& e) {
        ShowModuleError(p.id > 0 ? QStringLiteral("UpdateProvider") : QStringLiteral("InsertProvider"), kModDatabaseTS,
                        asProcError(e));
        return std::nullopt;
    }
}

// Fills the provider from one row in two steps: ProviderRow maps the plain columns, and the
// default week is then decoded from the week columns of the same row. A missing provider gives
// nothing silently, an error gives nothing after its box.
std::optional<Provider> GetProviderData(qint32 providerId) {
    try {
        const auto r = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM Providers WHERE ProvidersID = ?"),
                                                         {providerId});
        if (!r) return std::nullopt;
        Provider p = ProviderRow().read(*r);
        p.week = ProviderWeekSchedule::fromRow(*r);
        return p;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProviderData"), kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

std::vector<OtherItem> GetProviders() {
    return items(QStringLiteral("SELECT ProvidersID, ProviderName FROM Providers ORDER BY ProviderName"), {},
                 QStringLiteral("GetProviders"));
}

// Shows no box on an error, unlike the list queries. The function offering calls it once for each
// link, so a box here could appear many times over for one list.
QString GetProviderName(qint32 providerId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT ProviderName FROM Providers WHERE ProvidersID = ?"), {providerId})
            .toString();
    } catch (const std::exception&) {
        return QString();
    }
}

std::optional<qint32> CountTSByProvider(qint32 providerId) {
    return count(QStringLiteral("ProviderID"), providerId, QStringLiteral("CountTSByProvider"));
}

std::optional<qint32> CountTSByService(qint32 serviceId) {
    return count(QStringLiteral("ServicesID"), serviceId, QStringLiteral("CountTSByService"));
}

// Deletes the provider unless bookings name it. The count is repeated inside the transaction
// instead of calling CountTSByProvider, so that the check and the deletes belong together and an
// error in the count leads to Failed.
DeleteOutcome DeleteProvider(qint32 providerId) {
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&]() -> DeleteOutcome {
            const qint32 n = c.scalar(QStringLiteral("SELECT COUNT(ReferTime) FROM TimedService WHERE ProviderID = ?"),
                                      {providerId})
                                 .toInt();
            // Returns before anything is written, so a refusal leaves both the links and the row
            // as they were.
            if (n > 0) return {DeleteOutcome::HasBookings, n};
            // The links must go with the provider: offering reads them without joining Providers,
            // so a link left behind would still be listed under this ID, with an empty name.
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {providerId, kLinkType});
            c.execute(QStringLiteral("DELETE FROM Providers WHERE ProvidersID = ?"), {providerId});
            return {DeleteOutcome::Deleted, 0};
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteProvider"), kModDatabaseTS, asProcError(e));
        return {DeleteOutcome::Failed, 0};
    }
}

// Replaces the provider's whole choice of services: the old links are removed, the flag is set,
// and new links are written when the choice is a list. An empty list with allServices false leaves
// the provider with no service at all.
bool SaveProviderServices(qint32 providerId, bool allServices, const QStringList& serviceNames) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {providerId, kLinkType});
            // A provider deleted meanwhile makes this throw, which also undoes the delete of the
            // links above, since both are in one transaction.
            db::changedOrGone(
                c.execute(QStringLiteral("UPDATE Providers SET AllServices = ? WHERE ProvidersID = ?"), {allServices, providerId}));
            // The old links stay deleted here. If they were kept, offering would list the provider
            // twice for a linked service, once by the flag and once by the link.
            if (allServices) return;
            // Sequence is 1 in each row and so carries no order; GetServicesByP gets the order
            // back from EvConTextID. Names are stored as given, and a name that is twice in the
            // list gives two links.
            for (const QString& name : serviceNames)
                c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                          {providerId, kLinkType, 1, name});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateProviderServices"), kModDatabaseTS, asProcError(e));
        return false;
    }
}

std::optional<bool> GetProviderAllServices(qint32 providerId) {
    try {
        const auto r = RequireMainConnection().selectOne(QStringLiteral("SELECT AllServices FROM Providers WHERE ProvidersID = ?"),
                                                         {providerId});
        if (!r) return std::nullopt;
        // A null flag reads as false, which sends the caller to the linked services. Nothing is
        // returned for a missing provider and, without a box, after an error.
        return !r->isNull("AllServices") && r->boolean("AllServices");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QStringList GetServicesByP(qint32 providerId) {
    QStringList names;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? ORDER BY EvConTextID"),
                 {providerId, kLinkType}))
            names << r.text("NoteField");
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetServicesByP"), kModDatabaseTS, asProcError(e));
    }
    return names;
}

namespace {
// The lock a desk holds while it checks and writes a service's name ("SVCN"): on PostgreSQL two
// desks naming a service at once take turns, so that the second sees the first's name (SQLite's
// write lock, taken at the transaction's start, serves the same there).
constexpr int kServiceNamesLock = 0x5356434E;

// Must be called inside a transaction and before the names are read. PostgreSQL frees this kind of
// lock when the transaction ends, so there is no unlock call; a second desk waits here until the
// first has committed or rolled back.
void takeServiceNamesLock(db::Connection& c) {
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kServiceNamesLock});
}

// Whether a service other than the one of this ID holds the name (letter case aside, as the
// links compare it).
bool keptByAnother(db::Connection& c, const QString& name, qint32 serviceId) {
    // Leaving out the service's own ID lets a service keep its name. A new service comes with an
    // ID of 0, so the comparison then covers the stored services.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Services WHERE ServiceName = ? AND ServicesID <> ?"),
                    {TrimBlanks(name), serviceId})
               .toInt() > 0;
}
} // namespace

QString ServiceNameTakenText(const QString& name) {
    return QStringLiteral("Another Service is already named \"%1\".  The providers are linked to a Service by its name, "
                          "so each Service needs a name of its own: please give this one a name that tells it apart "
                          "(its location, for example).")
        .arg(TrimBlanks(name));
}

// Inserts or rewrites a service while keeping its name unique and its links attached. Under the
// names lock it reads the stored name, checks the new one against the other services, writes the
// row and then moves the links. Nothing is returned both for a refused name and for an error; the
// user sees a different box for each.
std::optional<qint32> SaveService(const Service& s) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString name = TrimBlanks(s.name);
        // Carries the refusal out of the transaction, because the empty ID alone would not tell
        // the code below that a message is due.
        bool taken = false;
        const std::optional<qint32> id = db::inTransaction(c, [&]() -> std::optional<qint32> {
            takeServiceNamesLock(c);
            // The providers' links hold the name: a second service of a name would share the
            // first one's providers, and a rename or delete of either would move or delete the
            // other's links. A service that keeps its stored name is saved as it is.
            const auto old = s.id > 0 ? c.selectOne(QStringLiteral("SELECT ServiceName FROM Services WHERE ServicesID = ?"), {s.id})
                                      : std::nullopt;
            // A service deleted meanwhile ends in the error box instead of being inserted again
            // under a new ID.
            if (s.id > 0 && !old) throw db::recordGoneError();
            // A new service counts as renamed, so its name is checked. A change of letter case
            // does not: "Massage" to "MASSAGE" skips the check, while the exact comparison further
            // down still gives the links the new spelling.
            const bool renamed = !old || !db::EqualIgnoringCase(old->text("ServiceName"), name);
            // The single = is meant: it stores the result in taken and tests it. Returning here
            // comes before any write.
            if ((taken = renamed && keptByAnother(c, name, s.id))) return std::nullopt;
            if (s.id <= 0)
                return qint32(c.insert("Services", "ServicesID",
                                       {{"ServiceName", name}, {"CategoryID", s.categoryId}, {"LocationID", s.locationId},
                                        {"Price", s.price}, {"Duration", s.duration}}));
            db::changedOrGone(c.execute(db::Update("Services")
                          .set("ServiceName", name)
                          .set("CategoryID", s.categoryId)
                          .set("LocationID", s.locationId)
                          .set("Price", s.price)
                          .set("Duration", s.duration)
                          .where(db::Where(c.engine()).equals("ServicesID", s.id))));
            // The providers' links hold the name: they follow a rename, unless another service
            // (stored so by an older desk) still keeps the old name, whose links they are too.
            const QString oldName = old->text("ServiceName");
            // With two services stored as "Facial", renaming one to "Facial Deluxe" leaves the
            // links on "Facial" for the other. With a single "Facial", its links move to the new
            // name. Without this step the providers would drop out of the renamed service, since
            // offering looks them up by name.
            if (oldName != name && !keptByAnother(c, oldName, s.id))
                c.execute(QStringLiteral("UPDATE EvConText SET NoteField = ? WHERE NoteField = ? AND EvConType = ?"),
                          {name, oldName, kLinkType});
            return std::optional<qint32>(s.id);
        });
        // The box waits until the transaction has ended, so the names lock is not held while the
        // user reads it.
        if (taken) Ui().msgBox(ServiceNameTakenText(name), vb::vbOKOnly);
        return id;
    } catch (const std::exception& e) {
        ShowModuleError(s.id > 0 ? QStringLiteral("UpdateService") : QStringLiteral("InsertService"), kModDatabaseTS,
                        asProcError(e));
        return std::nullopt;
    }
}

// Deletes a service unless bookings name it, in the same order as DeleteProvider. The names lock
// comes first because the decision about the links depends on what other services are called, and
// that must not change before the delete.
DeleteOutcome DeleteService(qint32 serviceId) {
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&]() -> DeleteOutcome {
            takeServiceNamesLock(c);
            const qint32 n = c.scalar(QStringLiteral("SELECT COUNT(ReferTime) FROM TimedService WHERE ServicesID = ?"),
                                      {serviceId})
                                 .toInt();
            if (n > 0) return {DeleteOutcome::HasBookings, n};
            // The links of the stored name, not of whatever the editor's box holds now, and only
            // while no other service keeps that name.
            if (const auto r = c.selectOne(QStringLiteral("SELECT ServiceName FROM Services WHERE ServicesID = ?"), {serviceId});
                r && !keptByAnother(c, r->text("ServiceName"), serviceId))
                c.execute(QStringLiteral("DELETE FROM EvConText WHERE NoteField = ? AND EvConType = ?"),
                          {r->text("ServiceName"), kLinkType});
            // The row goes last, as its stored name is needed above to find the links. For a
            // service that is already gone no name is found, this matches no row, and the outcome
            // is still Deleted.
            c.execute(QStringLiteral("DELETE FROM Services WHERE ServicesID = ?"), {serviceId});
            return {DeleteOutcome::Deleted, 0};
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteService"), kModDatabaseTS, asProcError(e));
        return {DeleteOutcome::Failed, 0};
    }
}

namespace {
Service serviceOf(const db::Row& r) { return ServiceRow().read(r); }
} // namespace

// An error gives nothing without a box, so the caller cannot tell it from a service that does not
// exist. GetProviderData, by contrast, shows its box.
std::optional<Service> GetServiceData(qint32 serviceId) {
    try {
        const auto r = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM Services WHERE ServicesID = ?"),
                                                         {serviceId});
        if (!r) return std::nullopt;
        return serviceOf(*r);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString GetServiceName(qint32 serviceId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT ServiceName FROM Services WHERE ServicesID = ?"), {serviceId})
            .toString();
    } catch (const std::exception&) {
        return QString();
    }
}

std::vector<OtherItem> GetServices() {
    return items(QStringLiteral("SELECT ServicesID, ServiceName FROM Services ORDER BY ServiceName"), {},
                 QStringLiteral("GetServices"));
}

std::vector<OtherItem> GetServicesByC(qint32 categoryId) {
    return items(QStringLiteral("SELECT ServicesID, ServiceName FROM Services WHERE CategoryID = ? ORDER BY ServiceName"),
                 {categoryId}, QStringLiteral("GetServicesByC"));
}

// Builds the editor's rows, turning the category and location IDs into their texts. Both IDs are
// kept beside the texts, so the editor can work with them without looking them up again.
std::vector<ServiceListRow> GetServicesForEdit() {
    std::vector<ServiceListRow> rows;
    try {
        for (const db::Row& r : RequireMainConnection().select(QStringLiteral("SELECT * FROM Services ORDER BY ServiceName"))) {
            const Service s = serviceOf(r);
            rows.push_back({GetTheOtherValue(s.categoryId), s.name, GetTheOtherValue(s.locationId), s.price, s.duration, s.id,
                            s.categoryId, s.locationId});
        }
        // The SQL cannot order by category name, as that text comes from GetTheOtherValue row by
        // row, so the sort is done here. The category decides unless it is equal: "Hair / Cut"
        // comes before "spa / Facial" although the case differs. Rows equal in both keep the order
        // of the query.
        std::stable_sort(rows.begin(), rows.end(), [](const ServiceListRow& a, const ServiceListRow& b) {
            if (const int k = a.category.compare(b.category, Qt::CaseInsensitive)) return k < 0;
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetServicesForEdit"), kModDatabaseTS, asProcError(e));
    }
    return rows;
}

namespace {
// Lists the locations a query yields, with their texts. The SQL must take one parameter and return
// a LocationID column. A null location is listed as 0, the value Service also starts with.
std::vector<OtherItem> locations(const QString& sql, qint32 id, const QString& procedure) {
    std::vector<OtherItem> out;
    try {
        for (const db::Row& r : RequireMainConnection().select(sql, {id})) {
            const qint32 location = r.isNull("LocationID") ? 0 : r.int32("LocationID");
            out.push_back({GetTheOtherValue(location), location});
        }
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseTS, asProcError(e));
    }
    return out;
}
} // namespace

// DISTINCT because several services of a category can share a location, which should be offered
// once. The query by service needs none, as it selects on the services' own ID.
std::vector<OtherItem> GetLocationsByC(qint32 categoryId) {
    return locations(QStringLiteral("SELECT DISTINCT LocationID FROM Services WHERE CategoryID = ?"), categoryId,
                     QStringLiteral("GetLocationsByC"));
}

std::vector<OtherItem> GetLocationsByS(qint32 serviceId) {
    return locations(QStringLiteral("SELECT LocationID FROM Services WHERE ServicesID = ?"), serviceId,
                     QStringLiteral("GetLocationsByS"));
}

namespace {

// Maps the two columns of the all-services query to an OtherItem. The map is built at the first
// call and shared by later ones.
const db::RowMap<OtherItem, ProvidersTable>& providerItemRow() {
    static const db::RowMap<OtherItem, ProvidersTable> map{{"ProviderName", &OtherItem::text},
                                                           {"ProvidersID", &OtherItem::id}};
    return map;
}

// The providers of a service by name: every all-services provider, then each linked one (a
// provider that is both is listed twice, as each source lists it).
std::vector<OtherItem> offering(db::Connection& c, const QString& serviceName) {
    std::vector<OtherItem> out;
    for (const db::Row& r : c.select(QStringLiteral("SELECT ProvidersID, ProviderName FROM Providers WHERE AllServices = ? "
                                                    "ORDER BY ProvidersID"),
                                     {true}))
        out.push_back(providerItemRow().read(r));
    // The link row holds an ID without a name, so the name is looked up for each one. Ordering by
    // EvConTextID keeps the linked providers in the order in which they were stored.
    for (const db::Row& r : c.select(QStringLiteral("SELECT EvConKey FROM EvConText WHERE NoteField = ? AND EvConType = ? "
                                                    "ORDER BY EvConTextID"),
                                     {serviceName, kLinkType}))
        out.push_back({GetProviderName(r.int32("EvConKey")), r.int32("EvConKey")});
    return out;
}

// Free at a time: inside the day's hours and outside its meal break, both ends included; a
// blank end of work is never reached, a blank meal start means no break.
bool freeAt(const ProviderWeekSchedule& w, int day, const QString& t) {
    // The times are compared as text, which works because zero-padded "HH:MM" sorts as the time
    // does; "9:00" would sort after "17:00". With hours 09:00 to 17:00 and a meal from 12:00 to
    // 13:00, 09:00 and 17:00 are free, 12:00 and 13:00 are not, and 13:10 is free again.
    const QString start = ProviderWeekSchedule::slot(w.StartArray, day), end = ProviderWeekSchedule::slot(w.EndArray, day);
    if (!(start <= t && end >= t)) return false;
    const QString mealStart = ProviderWeekSchedule::slot(w.StartMeal, day);
    const QString mealEnd = ProviderWeekSchedule::slot(w.EndMeal, day);
    // A meal start without an end makes no break either, since a blank end sorts before the time
    // asked for.
    return mealStart.trimmed().isEmpty() || !(mealStart <= t && mealEnd >= t);
}

} // namespace

// Resolves the ID to a name first, because links are kept by name. The week is fetched for the
// date and not taken from the provider's row, so the schedule in force on that day decides.
std::vector<OtherItem> GetProvidersByS(qint32 serviceId, const QDate& date) {
    std::vector<OtherItem> out;
    try {
        db::Connection& c = RequireMainConnection();
        const int day = DayOfWeek(date);
        for (const OtherItem& p : offering(c, GetServiceName(serviceId)))
            if (GetProviderWorkSchedule(c, p.id, date).worksOn(day)) out.push_back(p);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProvidersByS"), kModDatabaseTS, asProcError(e));
    }
    return out;
}

// Fetches the week once per provider and puts both questions to it: does the provider work that
// weekday, and do the hours hold the time. Bookings are not read here, so free means within
// working hours and not unbooked.
std::vector<OtherItem> GetProvidersByST(const QString& serviceName, const QDate& date, const QString& time) {
    std::vector<OtherItem> out;
    try {
        db::Connection& c = RequireMainConnection();
        const int day = DayOfWeek(date);
        for (const OtherItem& p : offering(c, serviceName)) {
            const ProviderWeekSchedule w = GetProviderWorkSchedule(c, p.id, date);
            if (w.worksOn(day) && freeAt(w, day, time)) out.push_back(p);
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProvidersByST"), kModDatabaseTS, asProcError(e));
    }
    return out;
}

// Pairs the services found at a location with the providers who can take them at the clicked time.
// A service with nobody free adds no row, one with three free providers adds three.
std::vector<AvailabilityRow> GetAvailability(qint32 locationId, qint32 categoryId, qint32 serviceId, const QDate& date,
                                             const QString& rowTime) {
    std::vector<AvailabilityRow> out;
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        // The service narrows the search within a chosen category. With category 0 a service ID
        // has no effect, and the services of the whole location are considered.
        if (categoryId > 0) {
            where.equals("CategoryID", categoryId);
            if (serviceId > 0) where.equals("ServicesID", serviceId);
        }
        // The clicked location always counts, a category chosen or not.
        where.equals("LocationID", locationId);
        // The grid labels its rows as "02:30 PM", while the schedules hold "14:30"; the text
        // comparison in freeAt needs the second form.
        const QString t = SlotOfLabel(rowTime);
        for (const db::Row& r : c.select(
                 QStringLiteral("SELECT * FROM Services") + where.clause() + QStringLiteral(" ORDER BY CategoryID, ServiceName"),
                 where.params())) {
            const Service s = serviceOf(r);
            // GetProvidersByST handles its own errors, so a failure for one service shows its box,
            // gives no rows for it, and the loop goes on with the next service.
            for (const OtherItem& p : GetProvidersByST(s.name, date, t))
                out.push_back({GetTheOtherValue(s.categoryId), s.name, p.text, s.categoryId, s.id, p.id});
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetAvailability"), kModDatabaseTS, asProcError(e));
    }
    return out;
}

} // namespace brv
