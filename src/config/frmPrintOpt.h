// The print options: the heading lines and letter font of each language, paper sizes and
// margins, the confirmation style and print flags, the letterhead logo with its previews, and
// the buttons into the guest-form texts, the itinerary texts, the report writer, the
// whole-table exports and the handheld files. It stands beside the main window without
// waiting; the main window's button checks the right before it opens it, and a log-off closes
// it, so it never serves another user.
#pragma once
#include "app/OptionWriters.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace brv {

class frmPrintOpt : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOpt(QWidget* owner = nullptr);

    void Form_Load();
    void cboLanguage_Click();
    void cmdSaveOptions2_Click();
    void cmdExit_Click();
    void cmdPreview_Click();
    void cmdInternationalize_Click();
    void cmdMaintainIHF_Click();
    void cmdCreateVC_Click();
    void cmdOther_Click();
    void cmdAllContacts_Click();
    void cmdAllEvents_Click();
    void cmdAllProfiles_Click();
    void cmdPalmContacts_Click();
    void cmdPalmSync_Click();
    void cmdLogoPreview_Click();
    void chkUseLHLogo_Click();
    void picDropDown_Click(int index);
    void imgIcon_DblClick();
    // Shows the page of a tab, numbered from 1.
    void selectTab(int number);
    int shownTab() const;

    // The message of a logo box checked without its file; its last paragraph names the
    // support address, and is left out while there is none.
    static QString MissingLogoMessage(const QString& databaseFolder, const QString& supportEmail);
    // Whether a logo file is there and reads as a picture.
    static bool LogoUsable(const QString& path);

private:
    QWidget* buildLanguagePage();
    QWidget* buildPaperPage();
    QWidget* buildConfirmationPage();
    QWidget* buildLogoPage();
    QWidget* buildPalmPage();
    void connectSaveDefault();
    void loadHeadingLines();
    void loadChecks();
    void loadNumbers();
    void showLogos();
    void applyDefaults();
    PrintOptionsShown prepareSave();
    void rememberLoaded();
    void closePreviewIfShown();
    // The export buttons: the procedure's run, once at a time, and on success the file
    // opened or the handheld's message.
    void runExport(int index);

    QLabel* imgIcon;  // a click shows the About box
    QTabWidget* tbsTab;
    QPushButton* cmdSaveOptions2;
    QPushButton* cmdExit;

    // Languages, heading lines, letter font.
    QComboBox* cboLanguage;
    std::array<QLineEdit*, 3> txtConfirmationText{};
    QComboBox* cboFontNames;
    QComboBox* cboFontSize;
    QPushButton* cmdPreview;
    QFrame* picPreview;
    QTextEdit* rtfOne;
    QPushButton* cmdInternationalize;
    QPushButton* cmdMaintainIHF;

    // Paper, margins and the chain's reporting.
    std::array<QComboBox*, 2> cboPaperSize{};
    std::array<QLineEdit*, 4> txtLHMargin{}, txtCFMargin{};
    QFrame* picTamberly;
    QLineEdit* txtQUILLONCode;
    std::array<QLineEdit*, 2> txtEmail{};

    // Confirmations and the rest.
    std::array<QRadioButton*, 3> optStyle{};
    std::array<QRadioButton*, 4> optEventStyle{};
    QLineEdit* txtValediction;
    QCheckBox *chkSignatureSpacing, *chkPrintTeam, *chkNoTime, *chkSpouse, *chkPrintID, *chkPrintRoom, *chkPrintRmNO;
    QCheckBox *chkPrintRoomItin, *chkPrintLogID, *chkNoPrintPreview, *chkUpdateBulkPrint, *chkUnNotifiedOnly;
    QCheckBox* chkShowReport;
    QComboBox* cboNotified;
    QToolButton* cmdOther;
    QPushButton* cmdCreateVC;
    // The exports in the order of runExport: contacts, events, profiles, the handheld's
    // contacts and logbook.
    std::array<QPushButton*, 5> cmdExport{};
    std::array<QLabel*, 2> lblPalm{};

    // The logo.
    QCheckBox* chkUseLHLogo;
    std::array<QLabel*, 2> imgArtWork{};
    std::array<QLineEdit*, 2> txtLogoLeft{}, txtLogoTop{}, txtLogoAspect{};
    QPushButton* cmdLogoPreview;

    // The handheld's date range.
    std::array<QLineEdit*, 2> txtSelect{};
    std::array<QToolButton*, 2> picDropDown{};

    bool m_loadingLogo = false;
    // What the window showed once loaded (or stored last), as a save stores it.
    std::optional<PrintOptionsShown> m_loaded;
    std::array<bool, 5> m_busy{};
};

} // namespace brv
