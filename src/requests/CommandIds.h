// The ids of the desk's commands: where a command stands is the business of the main window's
// menus and tool bar (mainwindow/MainCommands.cpp), the Others tab's launch pad (the order of
// its places, mainwindow/OthersPageUi.cpp) and the function keys (common/modCommonKeys.cpp);
// what it does is registered under the same id by the area that owns its window, in its
// install file (Commands::add; a launch-pad entry with its caption, icon and right check
// through AddLaunchPadEntry, requests/MainWindowPlacesUi.h). A command nobody registers is not
// offered.
#pragma once

namespace brv::cmd {

// The menus and the "Standard" tool bar, by the desk's numbers.
constexpr int Language = 1024;
constexpr int QuickViewer = 1025;
constexpr int MessageCenter = 1026;
constexpr int Logon = 1027;
constexpr int Logoff = 1028;
constexpr int QueryMaster = 1030;
constexpr int Whiteboard = 1032;
constexpr int WebPages = 1033;
constexpr int Tutorials = 1034;
constexpr int HomePage = 1035;
constexpr int VisualStyles = 1036;
constexpr int SkinLuna = 1038;
constexpr int SkinRoyale = 1039;
constexpr int SkinVista = 1040;
constexpr int SkinOffice2007 = 1041;
constexpr int TabControlSize = 1042;
constexpr int TabSmall = 1043;
constexpr int TabLarge = 1044;
constexpr int ToolbarSize = 1045;
constexpr int ToolbarSmall = 1046;
constexpr int ToolbarLarge = 1047;
constexpr int Theme = 1048;
constexpr int Export = 1049;
constexpr int PrintBar = 1050;
constexpr int SkinNone = 1051;
constexpr int PrintMenu = 57607;
constexpr int About = 57664;
constexpr int Exit = 57665;

// The function keys F2 to F9, which mean the same in every window.
constexpr int Calculator = 9001;        // F2
constexpr int QuarterCalendar = 9002;   // F3
constexpr int ScreenImage = 9003;       // F4
constexpr int StaffByLanguage = 9004;   // F5
constexpr int PickContact = 9005;       // F6
constexpr int PickProfile = 9006;       // F7
constexpr int ReportHeading = 9007;     // F8
constexpr int MilitaryTime = 9008;      // F9

// The Others tab's launch pad, in the order of its places.
constexpr int Groups = 9100;
constexpr int Rentals = 9101;
constexpr int Reservations = 9102;
constexpr int IncidentReports = 9103;
constexpr int PersonalMessageCenter = 9104;
constexpr int ReportWriter = 9105;
constexpr int PointToPointMap = 9106;
constexpr int LostAndFound = 9107;
constexpr int KeyControl = 9108;
constexpr int TimedServices = 9109;
constexpr int WebSiteImport = 9110;

} // namespace brv::cmd
