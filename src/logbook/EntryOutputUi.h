// The logbook entry window's output: the print commands (details, the three requests, the
// category's custom form and its correspondence letter), which hand the entry as the window
// shows it to a print window; the entry sent by e-mail through the desk's mail dialog (or,
// with no mail account, as a text file and a mailto: link); the route map to the entry's
// contact, the summary for the property system's messages, the spelling of the descriptive
// text and the About box. The controls stay the window's (built by its panes); this part
// handles them.
#pragma once
#include "requests/LogbookPrints.h"

#include <QString>
#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace brv {

class EntryWindowHost;
class NoteBox;
struct RoutePlace;

class EntryOutput {
public:
    struct Controls {
        std::array<QToolButton*, 4> imgPrint{};
        std::array<QToolButton*, 3> imgEmail{};
        QToolButton *imgDEForm = nullptr, *imgCorrespondence = nullptr, *imgMap = nullptr, *imgLogo = nullptr;
        QPushButton *cmdExport = nullptr, *cmdSpellCheck = nullptr;
        QCheckBox *chkEmail = nullptr, *chkNoPreview = nullptr, *chkUseLHLogo = nullptr;
        QListWidget* lstDeElements = nullptr; // hidden: the fields of the category's custom form, for its e-mail
        NoteBox* txtDescription = nullptr;    // the text the spelling check reads
        QWidget* focusAfterExport = nullptr;  // takes the focus back after the summary
    };

    // Connects the controls to the handlers and offers the print commands the desk has.
    EntryOutput(EntryWindowHost& host, const Controls& controls);

    // Shows the print commands of the reports the desk offers.
    void offerOutputCommands();
    bool correspondenceOffered() const;

    // Print commands: 0 details, 1 guest confirmation, 2 guest service request, 3 vendor
    // service request; with chkEmail the panel's three send the entry by e-mail instead.
    void imgPrint_DblClick(int index);
    // The entry by e-mail: 0 guest service request, 1 guest confirmation, 2 vendor request,
    // 3 the message laid out like the custom form of DEFormLogTypeID.
    void imgEmail_DblClick(int index);
    QString EntryMailBody(int kind);
    // The entry on its category's custom form (frmDEForm, which takes the category as its
    // request value), or by e-mail with chkEmail; the correspondence letter of the category.
    void imgDEForm_DblClick();
    void imgCorrespondence_DblClick();
    // The route map to the entry's contact, the summary for the property system's messages,
    // the note's spelling and the About box.
    void imgMap_DblClick();
    void cmdExport_Click();
    void cmdSpellCheck_Click();
    void imgLogo_DblClick();

    bool PrintBusy = false, EmailBusy = false, SpellBusy = false;
    qint32 DEFormLogTypeID = 0; // the category whose custom form prints or is mailed

private:
    // The entry as the window shows it, with what its prints read of other records.
    EntryPrint printedEntry() const;
    EntryPrint correspondenceEntry() const;
    // The route sheet from the hotel to the entry's contact (its map image with the route
    // service chosen); a second ask while the sheet is open is passed over.
    void requestRouteSheet(const RoutePlace& end);
    void connectHandlers();

    EntryWindowHost& m_host;
    Controls m_c;
    bool m_mapBusy = false;
};

} // namespace brv
