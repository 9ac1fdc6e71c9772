// What the two itinerary windows share: the itinerary grid with its rows, the chosen guest,
// the paper and print options with the language and closing text, and the print and e-mail
// of the itinerary. The guest itinerary window adds the name search and the arrivals batch.
#pragma once
#include "requests/ItineraryPrints.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace brv {

class FlexGrid;

class ItineraryWindow : public QDialog {
    Q_OBJECT
public:
    // A language of the guest texts: its name and number.
    using Language = std::pair<const char*, qint32>;

    void Form_Activate();
    void cboLanguage_Click();
    void optPaperType_Click(int index);
    void cmdPrintItinerary_Click();
    void cmdEmailItinerary_Click();
    // A double click on the grid: an entry row leaves the itinerary.
    virtual void grdGuestSearch_DblClick(int row);
    // The itinerary as the window holds it, for the print and the mail.
    GuestItineraryPrint itineraryValue() const;

protected:
    ItineraryWindow(const QString& name, bool byGuestId, const std::vector<Language>& languages, QWidget* parent);
    void showEvent(QShowEvent* event) override;

    // The itinerary grid's heading, without rows.
    void formatDetails();
    // The rows as the itinerary; the guest's profile is the first one the rows name.
    void showItinerary(std::vector<ItineraryRow> rows);
    // Removes an entry row from the itinerary.
    void removeEntry(int row);
    // Whether the logo box may be offered: the option leaves it off and the logo file exists.
    bool logoOffered() const;
    // The itinerary's print on the chosen paper, and whether it is offered: its print window
    // and routine are registered.
    const Report<GuestItineraryPrint>& printReport() const;
    bool printOffered() const;
    // Shows or hides the print and mail of the chosen guest's itinerary; the print stands
    // hidden while it is not offered.
    void showItineraryCommands(bool on);
    // Offers the prints of the chosen paper (at load and at each change of paper).
    virtual void offerPrints();
    // Opens the print window of the paper type with the itinerary; direct prints without a preview.
    void printItinerary(const QString& caption, bool direct);
    // Masks a card number in the closing text where card protection is on.
    void screenClosingText();

    QWidget* buildOptions();

    FlexGrid* grdGuestSearch;
    QLabel *lblSelectedGuest, *lblProfileID, *lblCaption2;
    QGroupBox* fraFrame;
    std::array<QRadioButton*, 2> optPaperType{};
    QCheckBox *chkNoTime, *chkUseLHLogo, *chkUseHeadFoot, *chkFontPlus, *chkExta;
    QComboBox* cboLanguage;
    QPlainTextEdit* txtValediction;
    QPushButton *cmdPrintItinerary, *cmdEmailItinerary, *cmdClose0;
    QToolButton* imgIcon;

    bool m_byGuestId;
    int m_paperType = 0;
    bool m_printBusy = false, m_mailBusy = false;
    std::vector<ItineraryRow> m_rows;
};

} // namespace brv
