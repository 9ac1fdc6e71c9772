// Providers and services of the timed services, the services each provider offers (all of
// them, or those linked by the service's name), and who is free for a service when.
#pragma once
#include "app/modDatabaseOther.h"
#include "timedservices/WeekSchedule.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace brv {

struct Provider {
    qint32 id = 0;                // 0: a new provider
    QString name;
    qint16 gender = 0;            // 0 male, 1 female, 2 neither chosen
    double commission = 0;        // the percentage
    bool allServices = true;      // a new provider performs every service
    ProviderWeekSchedule week;    // the default week
};

// Stores a provider (a new one performs every service; a rewrite leaves that flag alone);
// the ID, nothing after the box.
std::optional<qint32> SaveProvider(const Provider& provider);
// Nothing when there is no such provider or after the box.
std::optional<Provider> GetProviderData(qint32 providerId);
std::vector<OtherItem> GetProviders();
// "" when there is none or on any failure.
QString GetProviderName(qint32 providerId);

// What a delete of a provider or a service came to: deleted, refused because bookings name it
// (the count shown to the user), or failed (its box shown).
struct DeleteOutcome {
    enum Kind { Deleted, HasBookings, Failed } kind = Failed;
    qint32 bookings = 0;
    QString message() const; // the refusal's text for a provider; see serviceMessage
    QString serviceMessage() const;
};
// The bookings of a provider or a service; nothing after the box (a failed count refuses).
std::optional<qint32> CountTSByProvider(qint32 providerId);
std::optional<qint32> CountTSByService(qint32 serviceId);
// One transaction: the count, the provider's service links and its row (its schedules stay).
DeleteOutcome DeleteProvider(qint32 providerId);

// The provider's services: all, or those named in the list (the links rewritten whole), in
// one transaction. False after the box.
bool SaveProviderServices(qint32 providerId, bool allServices, const QStringList& serviceNames);
std::optional<bool> GetProviderAllServices(qint32 providerId);
// The names of the services linked to a provider, in the order stored.
QStringList GetServicesByP(qint32 providerId);

struct Service {
    qint32 id = 0;                // 0: a new service
    QString name;
    qint32 categoryId = 0, locationId = 0;
    double price = 0;
    qint32 duration = 0;          // minutes
};
// Stores a service; a rename moves its providers' links to the new name in the same
// transaction. A name another service holds is refused (ServiceNameTakenText): the links go by
// the name. A rename or delete of a service whose name another keeps (as an older desk may
// have stored them) leaves that name's links to it. The ID, nothing after the box.
std::optional<qint32> SaveService(const Service& service);
QString ServiceNameTakenText(const QString& name);
// One transaction: the count, the links that hold the stored name and the row.
DeleteOutcome DeleteService(qint32 serviceId);
std::optional<Service> GetServiceData(qint32 serviceId);
QString GetServiceName(qint32 serviceId);
std::vector<OtherItem> GetServices();
std::vector<OtherItem> GetServicesByC(qint32 categoryId);
// The editor's list: category name, service, location name, price, minutes, ID; by category
// name and then service name, without regard to case.
struct ServiceListRow {
    QString category, name, location;
    double price = 0;
    qint32 duration = 0, id = 0;
    qint32 categoryId = 0, locationId = 0;
};
std::vector<ServiceListRow> GetServicesForEdit();
std::vector<OtherItem> GetLocationsByC(qint32 categoryId);
std::vector<OtherItem> GetLocationsByS(qint32 serviceId);

// The providers of a service (all-services ones first, then the linked ones) who work on the
// weekday of the date.
std::vector<OtherItem> GetProvidersByS(qint32 serviceId, const QDate& date);
// Of those, the ones whose hours hold the time ("HH:MM", both ends included) and whose meal
// break (both ends included) does not.
std::vector<OtherItem> GetProvidersByST(const QString& serviceName, const QDate& date, const QString& time);

// One pairing of a service and a free provider for the calendar's choice.
struct AvailabilityRow {
    QString category, service, provider;
    qint32 categoryId = 0, serviceId = 0, providerId = 0;
};
// The services at a location (of the category, or the one service, when chosen; 0 = none
// chosen) paired with each provider free at the grid time ("hh:mm AM/PM") of the date.
std::vector<AvailabilityRow> GetAvailability(qint32 locationId, qint32 categoryId, qint32 serviceId, const QDate& date,
                                             const QString& rowTime);

} // namespace brv
