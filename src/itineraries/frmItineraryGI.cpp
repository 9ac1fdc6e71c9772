/*
 * Shows the itinerary of one guest, found by Guest ID while the window is being built. The
 * constructor lays out the widgets and loads the rows; what happens afterwards is left to
 * ItineraryWindow.
 */
#include "itineraries/frmItineraryGI.h"

#include "itineraries/ItineraryData.h"
#include "platform/FlexGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

// The number beside each language counts, not its place in the list: "User Defined" stands last
// but keeps number 4.
frmItineraryGI::frmItineraryGI(const QString& guestId, QWidget* parent)
    : ItineraryWindow(QStringLiteral("frmItineraryGI"), true,
                      {{"English", 0}, {"French", 1}, {"German", 2}, {"Italian", 3}, {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}},
                      parent) {
    setWindowTitle(QStringLiteral("Create a Guest Itinerary"));
    resize(860, 560);
    QWidget* options = buildOptions();
    auto* heading = new QLabel(QStringLiteral("Create a Guest Itinerary"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(lblSelectedGuest);
    left->addWidget(grdGuestSearch, 1);
    left->addWidget(lblCaption2);
    auto* l = new QHBoxLayout(this);
    l->addLayout(left, 3);
    l->addWidget(options, 2);

    // The time box starts unticked here: this window does not share the remembered choice.
    formatDetails();
    // With an empty ID the window still opens, showing the grid as just formatted.
    if (!guestId.isEmpty()) {
        std::vector<ItineraryRow> rows = GetGuestDetailsByGuestID(guestId);
        // The name must be read before the next line moves the rows away.
        if (!rows.empty()) lblSelectedGuest->setText(rows.front().guestName);
        showItinerary(std::move(rows));
    }
    cmdClose0->setDefault(true);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmItineraryGI.cpp"
