// The Administration tab's map page ("Create Your Own Map"): a route between a starting and
// an ending point, each a name and an address in four boxes. The hotel's own address, kept
// in the map options, is the default point; the route opens as the web map page of the
// setting "MapURL", or, with any map provider but Google, prints as the directions sheet.
// An administrator can store the starting point as the hotel's address.
//
// The configuration area registers the page at the map's place (InstallMapPage), beside the
// mapping options that set it up; the page reads the options and settings itself each time
// it is used.
#pragma once
#include "app/modDatabaseCommon.h"
#include "requests/MainWindowPlacesUi.h"

#include <array>
#include <optional>

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brv {

class AdminMapPage : public AdminPageContent {
    Q_OBJECT
public:
    explicit AdminMapPage(QWidget* parent = nullptr);

    // The page was chosen: both points back to the hotel's defaults unless that was the
    // option already chosen, and in any case the hotel's city and state in both points.
    void chosen() override;
    // A log-off: the points the last user typed go, and the save is no longer offered.
    void emptied() override;

    // 0: the hotel as the starting point, 1: as the ending point, 2: both points reset.
    void optMapAddress_Click(int index);
    void cmdSaveAddress_Click();
    void cmdMakeMap_Click();
    // Ctrl and a right-button release on the hidden image fill in a sample ending point.
    void imgHidden_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One point's five boxes.
    struct PointBoxes {
        QLineEdit* name;
        QLineEdit* address;
        QLineEdit* city;
        QLineEdit* state;
        QLineEdit* postalCode;
    };
    PointBoxes makePoint(int number);
    // Puts the hotel's name and address into a point's boxes.
    static void fillWithHotel(const PointBoxes& point);
    // The hotel's city and state in both points.
    void hotelCityAndState();
    void makeMap();

    PointBoxes m_start{}, m_end{};
    std::array<QRadioButton*, 3> optMapAddress{};
    QLabel* lblCaption77;
    QPushButton* cmdSaveAddress;
    QPushButton* cmdMakeMap;
    QLabel* imgHidden;
    // A directions sheet asked for by the map button is still open.
    bool m_mapBusy = false;
    // The hotel's address as the starting point showed it (or as stored last): a save over an
    // address another desk saved since is refused.
    std::optional<MapAddress> m_hotelShown;
};

} // namespace brv
