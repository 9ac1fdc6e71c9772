// The rights the desk checks, each declared once: its area (a column of the rights table)
// and its position in that area's string, counted from 1. The staff window's rights page
// names the same positions (staff/RightsVocabulary.h), and a test holds the two together.
// Checks take these constants (security/Rights.h), so a misspelt right does not compile.
// Captions and refusal texts stand in DeclaredRights.cpp, to keep this header light.
#pragma once

namespace brv {

// The columns of the rights table, in their order.
enum class RightsArea {
    // No enumerator has an explicit value, so they run from Tabs = 0 to AddOns = 10. Inserting or
    // moving one renumbers those behind it, which matters to code that relies on the column order.
    Tabs,
    Globals,
    Contacts,
    Events,
    Logbook,
    Messages,
    Others,
    Profiles,
    Administration,
    Maintenance,
    AddOns,
};

// An aggregate filled in member order, area first and then position, as the constants below do. A
// default Right is Tabs with position 0, which matches none of them because positions start at 1.
struct Right {
    RightsArea area = RightsArea::Tabs;
    int position = 0;  // counted from 1
    // Compares area and position together: position 1 of Tabs and position 1 of Globals are
    // different rights.
    friend constexpr bool operator==(const Right&, const Right&) = default;
};

// A right whose position is computed from the control that asks for it (the main window's
// tab places, the reservation window's tabs at 15 + k, the administration tab's feature
// buttons, a window's table of positions). Every other check names its constant below.
constexpr Right RightAt(RightsArea area, int position) { return Right{area, position}; }

namespace right {

namespace tabs {
// These numbers are places in the Tabs string, not values of RightsArea. Each is one less than the
// value of the area with the same name: Contacts is place 1 here, while RightsArea::Contacts is 2.
// Casting one to the other would pick the neighbouring right.
inline constexpr Right Contacts{RightsArea::Tabs, 1};
inline constexpr Right Events{RightsArea::Tabs, 2};
inline constexpr Right Logbook{RightsArea::Tabs, 3};
inline constexpr Right Messages{RightsArea::Tabs, 4};
inline constexpr Right Others{RightsArea::Tabs, 5};
inline constexpr Right Profiles{RightsArea::Tabs, 6};
// The last tab right; Globals, Maintenance and AddOns are areas without a tab right of their own
// here.
inline constexpr Right Administration{RightsArea::Tabs, 7};
} // namespace tabs

namespace globals {
// Positions run from 1 to 9 without a gap in this area.
inline constexpr Right PrintSearchLists{RightsArea::Globals, 1};
inline constexpr Right ViewBrevaneWebPages{RightsArea::Globals, 2};
inline constexpr Right ViewWhiteboardMessageCenter{RightsArea::Globals, 3};
inline constexpr Right UseQuickViewer{RightsArea::Globals, 4};
inline constexpr Right MaintainQuickViewerCategories{RightsArea::Globals, 5};
inline constexpr Right MaintainMasterTaskList{RightsArea::Globals, 6};
// The events namespace has a constant of the same name at position 5 of its own area, so the
// namespace in a check decides which right is asked for.
inline constexpr Right MaintainDocumentLinks{RightsArea::Globals, 7};
inline constexpr Right WorkWithLogbookActivityGraphs{RightsArea::Globals, 8};
inline constexpr Right UseLogbookExport{RightsArea::Globals, 9};
} // namespace globals

namespace contacts {
inline constexpr Right AddMaintainContacts{RightsArea::Contacts, 1};
inline constexpr Right ImportContacts{RightsArea::Contacts, 2};
inline constexpr Right ExtractToCsvFile{RightsArea::Contacts, 3};
inline constexpr Right PrintGuestList{RightsArea::Contacts, 4};
// Position 5 is left out on purpose of the numbering: this right is at 6. Closing the gap would
// make this and every later contacts check read the place before its own.
inline constexpr Right CloneInAnotherLanguage{RightsArea::Contacts, 6};
inline constexpr Right MaintainExtraContactInformation{RightsArea::Contacts, 7};
// The others namespace repeats this name at position 9 of its area; holding one does not give the
// other.
inline constexpr Right MaintainLinkedDocuments{RightsArea::Contacts, 8};
inline constexpr Right WorkWithStatusMessages{RightsArea::Contacts, 9};
inline constexpr Right PrintContactDetails{RightsArea::Contacts, 10};
inline constexpr Right SendContactMessages{RightsArea::Contacts, 11};
// Declared in three areas under one name: position 12 here, 8 in Events and 22 in Others.
inline constexpr Right ViewDocumentLinks{RightsArea::Contacts, 12};
inline constexpr Right SearchForContacts{RightsArea::Contacts, 13};
inline constexpr Right DeleteContacts{RightsArea::Contacts, 14};
} // namespace contacts

namespace events {
// Positions run from 1 to 8 without a gap.
inline constexpr Right AddMaintainEventInformation{RightsArea::Events, 1};
inline constexpr Right ImportEvents{RightsArea::Events, 2};
// Differs by one letter from contacts::PrintGuestList, which is position 4 of the Contacts area;
// the namespace prefix keeps the two checks apart.
inline constexpr Right PrintGuestLists{RightsArea::Events, 3};
inline constexpr Right MaintainEventNotes{RightsArea::Events, 4};
inline constexpr Right MaintainDocumentLinks{RightsArea::Events, 5};
inline constexpr Right PrintEventDetails{RightsArea::Events, 6};
inline constexpr Right SendEventMessages{RightsArea::Events, 7};
inline constexpr Right ViewDocumentLinks{RightsArea::Events, 8};
} // namespace events

namespace logbook {
// Positions run from 1 to 19 without a gap; the last two guard the showing of stored cards.
inline constexpr Right AddMaintainLogbookEntry{RightsArea::Logbook, 1};
inline constexpr Right ShowDueAndOverdue{RightsArea::Logbook, 2};
inline constexpr Right PrintConfirmationsForSelected{RightsArea::Logbook, 3};
inline constexpr Right PrintGuestItineraries{RightsArea::Logbook, 4};
inline constexpr Right ShowLogbookMessages{RightsArea::Logbook, 5};
inline constexpr Right LinkToProfiledGuests{RightsArea::Logbook, 6};
inline constexpr Right EditGuestProfile{RightsArea::Logbook, 7};
inline constexpr Right SelectGuestProfile{RightsArea::Logbook, 8};
inline constexpr Right DeselectGuestProfile{RightsArea::Logbook, 9};
// Not the same right as others::WorkWithReservations, which is position 3 of the Others area.
inline constexpr Right WorkWithReservations{RightsArea::Logbook, 10};
inline constexpr Right ExportLogbookInformation{RightsArea::Logbook, 11};
inline constexpr Right SendLogbookMessages{RightsArea::Logbook, 12};
inline constexpr Right PrintLogbookDetails{RightsArea::Logbook, 13};
inline constexpr Right PrintEmailVendorServiceRequest{RightsArea::Logbook, 14};
inline constexpr Right PrintEmailGuestServiceRequest{RightsArea::Logbook, 15};
inline constexpr Right PrintEmailGuestConfirmation{RightsArea::Logbook, 16};
inline constexpr Right MaintainGuestNotifications{RightsArea::Logbook, 17};
// The right CardViewRefusal checks. Place 18 counted from 1 is index 17 in a string counted from
// 0.
inline constexpr Right DecryptCreditCardNumber{RightsArea::Logbook, 18};
// ProfileCardViewRefusal checks this one, so a profile's cards depend on the Logbook area and not
// on the Profiles area.
inline constexpr Right DecryptProfileCreditCardNumbers{RightsArea::Logbook, 19};
} // namespace logbook

namespace messages {
// The area's only declared right. It is separate from tabs::Messages, which is position 4 of the
// Tabs area.
inline constexpr Right WorkWithAllMessageFeatures{RightsArea::Messages, 1};
} // namespace messages

namespace others {
// The longest area declared here, with positions 1 to 23 and no gap.
inline constexpr Right WorkWithGroups{RightsArea::Others, 1};
inline constexpr Right WorkWithRentalItems{RightsArea::Others, 2};
inline constexpr Right WorkWithReservations{RightsArea::Others, 3};
inline constexpr Right EditYourPersonalMessageCenter{RightsArea::Others, 4};
inline constexpr Right WorkWithReportWriter{RightsArea::Others, 5};
// The administration namespace has the same name at position 9 of its area; the two are separate
// rights.
inline constexpr Right CreateYourOwnMap{RightsArea::Others, 6};
inline constexpr Right AddGroup{RightsArea::Others, 7};
inline constexpr Right MaintainGroupInformation{RightsArea::Others, 8};
inline constexpr Right MaintainLinkedDocuments{RightsArea::Others, 9};
inline constexpr Right PrintGroupDetails{RightsArea::Others, 10};
inline constexpr Right CheckInItems{RightsArea::Others, 11};
inline constexpr Right CheckOutItems{RightsArea::Others, 12};
inline constexpr Right PrintRentalReports{RightsArea::Others, 13};
inline constexpr Right SearchRentalsByDate{RightsArea::Others, 14};
inline constexpr Right SetDefaultValues{RightsArea::Others, 15};
// A different place from WorkWithReservations at 3, so a check on one says nothing about the
// other.
inline constexpr Right MaintainReservations{RightsArea::Others, 16};
inline constexpr Right ReservationReportWriter{RightsArea::Others, 17};
inline constexpr Right SearchByName{RightsArea::Others, 18};
inline constexpr Right UnavailabilityAndWaitList{RightsArea::Others, 19};
inline constexpr Right DefineReservationItems{RightsArea::Others, 20};
inline constexpr Right DeleteReservationItems{RightsArea::Others, 21};
inline constexpr Right ViewDocumentLinks{RightsArea::Others, 22};
inline constexpr Right MaintainRentalInformation{RightsArea::Others, 23};
} // namespace others

namespace profiles {
// Positions run from 1 to 14 without a gap.
inline constexpr Right AddMaintainProfileInformation{RightsArea::Profiles, 1};
inline constexpr Right ImportProfiles{RightsArea::Profiles, 2};
inline constexpr Right ExtractProfileLists{RightsArea::Profiles, 3};
inline constexpr Right MaintainProfileNotes{RightsArea::Profiles, 4};
inline constexpr Right SendIndicatorEmail{RightsArea::Profiles, 5};
inline constexpr Right MaintainIndicators{RightsArea::Profiles, 6};
inline constexpr Right MaintainCorrespondence{RightsArea::Profiles, 7};
inline constexpr Right CreateMaintainGroupLogs{RightsArea::Profiles, 8};
inline constexpr Right MaintainLogbookEntries{RightsArea::Profiles, 9};
// Despite its name, this is not what ProfileCardViewRefusal asks for; that function uses
// right::logbook::DecryptProfileCreditCardNumbers. Changing who holds this right does not change
// the answer there.
inline constexpr Right MaintainDecryptCreditCards{RightsArea::Profiles, 10};
inline constexpr Right MaintainContactFlags{RightsArea::Profiles, 11};
inline constexpr Right MaintainContactTypes{RightsArea::Profiles, 12};
inline constexpr Right MaintainContactResults{RightsArea::Profiles, 13};
inline constexpr Right MaintainProfileTypes{RightsArea::Profiles, 14};
} // namespace profiles

namespace administration {
// Positions run from 1 to 12 without a gap. The tab itself has its own right,
// tabs::Administration.
inline constexpr Right MaintainContactKeywords{RightsArea::Administration, 1};
inline constexpr Right MaintainEventTypes{RightsArea::Administration, 2};
inline constexpr Right MaintainLogbookCategories{RightsArea::Administration, 3};
inline constexpr Right MaintainProfileIndicators{RightsArea::Administration, 4};
inline constexpr Right MaintainConciergeStaff{RightsArea::Administration, 5};
inline constexpr Right MaintainConciergeWhiteboard{RightsArea::Administration, 6};
inline constexpr Right CheckMessageCenterUsage{RightsArea::Administration, 7};
inline constexpr Right ManageMessages{RightsArea::Administration, 8};
inline constexpr Right CreateYourOwnMap{RightsArea::Administration, 9};
inline constexpr Right ManageConfigurationOptions{RightsArea::Administration, 10};
inline constexpr Right ManagePalmAndPrintOptions{RightsArea::Administration, 11};
inline constexpr Right ManageInterfaceOptions{RightsArea::Administration, 12};
} // namespace administration

namespace maintenance {
// The first declared position is 2, not 1, and 5 is skipped further down. The numbers are places
// in the stored string, so they must not be closed up.
inline constexpr Right ArchiveLogbookEntries{RightsArea::Maintenance, 2};
inline constexpr Right DeleteEvents{RightsArea::Maintenance, 3};
inline constexpr Right DeleteLogbookArchives{RightsArea::Maintenance, 4};
// Position 6, directly after 4: place 5 has no constant.
inline constexpr Right DeleteGuestProfiles{RightsArea::Maintenance, 6};
} // namespace maintenance

namespace addons {
// Positions 1 to 4 come first, then 7 to 15; places 5 and 6 have no constant.
inline constexpr Right WorkWithKeyControl{RightsArea::AddOns, 1};
inline constexpr Right WorkWithLostAndFound{RightsArea::AddOns, 2};
inline constexpr Right WorkWithTimedServices{RightsArea::AddOns, 3};
inline constexpr Right WorkWithIncidentReporting{RightsArea::AddOns, 4};
// Must stay at 7 although the line before it is 4, or this check and those after it would read
// other rights.
inline constexpr Right ShowOverdueKeys{RightsArea::AddOns, 7};
inline constexpr Right KeyControlReports{RightsArea::AddOns, 8};
inline constexpr Right MaintenanceAndAdministration{RightsArea::AddOns, 9};
inline constexpr Right AddLostAndFoundItems{RightsArea::AddOns, 10};
inline constexpr Right MatchLostAndFoundItems{RightsArea::AddOns, 11};
// Position 12 of the AddOns area, unlike tabs::Administration, which is position 7 of the Tabs
// area.
inline constexpr Right Administration{RightsArea::AddOns, 12};
inline constexpr Right PrintDailySheets{RightsArea::AddOns, 13};
inline constexpr Right MaintainTimedServices{RightsArea::AddOns, 14};
inline constexpr Right DefineLogbookLinks{RightsArea::AddOns, 15};
} // namespace addons
} // namespace right

} // namespace brv
