// The Profiles tab's list commands: a row's pop-up menu with the guest's photograph, the
// extract (the list printed as a telephone or fax list, or written to a CSV file) and the
// hotel-system importers started from the database folder.
#include "app/AppState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/SafeOpen.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "profiles/ProfileDocs.h"
#include "profiles/ProfilesPageUi.h"
#include "requests/ProfilePrints.h"
#include "security/Logon.h"
#include "security/Rights.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The grid column that holds the profile's id. It must stay equal to kIdColumnProfilesPage of the
// page's other source, as both read the same grid.
constexpr int kIdColumn = 8;

// Authorized and restricted users pass without the right being looked up; for others CheckSecurity
// decides.
bool passesProfilesPageList(Right right) {
    const UserState& u = App().User;
    return u.IsAuthorized || u.IsRestricted || CheckSecurity(right, App().User);
}

} // namespace

// Needs pbImport and grdProfiler to exist, because it connects their signals; the constructor
// therefore calls it after creating both. The returned frame still has to be placed in a layout by
// the caller.
QGroupBox* ProfilesPage::buildListCommands() {
    fraExtract = frame("fraOneOfMany(10)", "Extract Format");
    const char* const captions[] = {"Phone List", "Fax List", "Export File", "Not Used"};
    const char* const tips[] = {"Print the Telephone List", "Print the Fax List", "Export Search Results  to CSV",
                                "Auto-Dial Export to CSV"};
    auto* layout = new QVBoxLayout(fraExtract);
    for (int i = 0; i < 4; ++i) {
        optExtract[size_t(i)] = option(QStringLiteral("optExtract(%1)").arg(i), QString::fromLatin1(captions[i]));
        optExtract[size_t(i)]->setToolTip(QString::fromLatin1(tips[i]));
        layout->addWidget(optExtract[size_t(i)]);
        // Qt sends clicked for a user's click but not for setChecked, so the preset below does not
        // run optExtract_Click.
        connect(optExtract[size_t(i)], &QRadioButton::clicked, this, [this, i] { optExtract_Click(i); });
    }
    optExtract[0]->setChecked(true);
    cmdExtract = button("cmdExtract", "Extract");
    layout->addWidget(cmdExtract);

    mnuProfile = new QMenu(QStringLiteral("ProfileMenu"), this);
    mnuProfile->setObjectName("mnuProfile");
    mnuProfilePhotograph = mnuProfile->addAction(QStringLiteral("Show Photograph"));
    mnuProfilePhotograph->setObjectName("mnuProfilePhotograph");

    connect(cmdExtract, &QPushButton::clicked, this, [this] { cmdExtract_Click(); });
    connect(pbImport, &QPushButton::clicked, this, [this] { pbImport_Click(); });
    connect(mnuProfilePhotograph, &QAction::triggered, this, [this] { mnuProfilePhotograph_Click(); });
    connect(grdProfiler, &FlexGrid::mouseUp, this, [this](Qt::MouseButton b) { grdProfiler_MouseUp(b); });
    return fraExtract;
}

void ProfilesPage::grdProfiler_MouseUp(Qt::MouseButton button) {
    FlexGrid& grid = *grdProfiler;
    // Row 0 holds the headings, so fewer than two rows means that there is no guest to offer a
    // menu for.
    if (button != Qt::RightButton || App().User.CurrentConcierge == kGuestViewer || grid.rows() < 2) return;
    const int r = grid.mouseRow();
    if (r < 1 || r >= grid.rows()) return;
    // The clicked row is selected before the menu opens, because mnuProfilePhotograph_Click finds
    // its guest through grid.row(); by then the pointer is on the menu and no longer on the row.
    grid.setRow(r);
    grid.setCol(0);
    grid.setRowSel(r);
    grid.setColSel(grid.cols() - 1);
    // The menu is offered for a guest with a photograph: a "Photograph" link, or the
    // editor's own "Guest Picture".
    if (ProfilePhotograph(grid.textMatrix(r, kIdColumn).trimmed().toInt()).trimmed().isEmpty()) return;
    host.showPopupMenu(mnuProfile, mnuProfilePhotograph);
}

void ProfilesPage::mnuProfilePhotograph_Click() {
    // A second call that arrives while a link is still being opened is ignored.
    if (m_photoBusy) return;
    FlexGrid& grid = *grdProfiler;
    const int r = grid.row();
    if (r < 1 || r >= grid.rows()) return;
    m_photoBusy = true;
    // A stored link: only what starts no program is opened.
    OpenStoredLink(ProfilePhotograph(grid.textMatrix(r, kIdColumn).trimmed().toInt()));
    m_photoBusy = false;
}

void ProfilesPage::optExtract_Click(int index) {
    if (index >= 0 && index < 4) ExtractFormat = index;
}

void ProfilesPage::cmdExtract_Click() {
    if (!passesProfilesPageList(right::profiles::ExtractProfileLists)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Extract Profiles Lists."));
        return;
    }
    // Keeps a second click from starting another extract while the first one is still at work.
    if (!m_extractBusy) {
        FlexGrid& grid = *grdProfiler;
        if (grid.rows() < 2) {
            Ui().msgBox(QStringLiteral("Please select the information you wish to extract.  Thank you"));
        } else {
            m_extractBusy = true;
            switch (ExtractFormat) {
            // Both lists carry the same data and differ in the report and the title. Row 0 gives
            // the headings and the rows from 1 on the data, so a grid of four rows prints three
            // guests. Each column goes along, the id column included.
            case 0:
            case 1: {
                // The list printed whole, not only the rows read so far.
                grid.fetchAllRows();
                PhoneListPrint list;
                for (int c = 0; c < grid.cols(); ++c) list.headings << grid.textMatrix(0, c);
                for (int r = 1; r < grid.rows(); ++r) {
                    QStringList row;
                    for (int c = 0; c < grid.cols(); ++c) row << grid.textMatrix(r, c);
                    list.rows.push_back(row);
                }
                if (ExtractFormat == 0)
                    RequestPrint(rpt::obj::PrintPhoneList, list, host.window(), QStringLiteral("Profile Telephone List"));
                else
                    RequestPrint(rpt::obj::PrintFaxList, list, host.window(), QStringLiteral("Profile Facsimile List"));
                break;
            }
            case 2: {
                // CreateCSVFileP is given the bare file name, while opening the file needs the
                // full path. WorkFolder is joined without a separator, so it has to end with one.
                const QString path = App().WorkFolder + QStringLiteral("BVExtract.csv");
                // Only a file written whole is handed on; the failure was shown.
                if (CreateCSVFileP(grid, 6, QStringLiteral("BVExtract.csv"))) {
                    // The message follows only a result above 0; otherwise nothing more is said
                    // here.
                    if (OpenWithShell(path) > 0)
                        Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
                }
                break;
            }
            default: break;
            }
            m_extractBusy = false;
        }
    }
    // Reached after an extract, after the "please select" message and when an extract was already
    // running, but not after a refusal for lack of the right.
    App().LastActivityTime = Clock::now();
}

void ProfilesPage::pbImport_Click() {
    if (!passesProfilesPageList(right::profiles::ImportProfiles)) {
        Ui().msgBox(QStringLiteral("You are not authorized to Import Profile Information."));
        return;
    }
    const QString folder = App().DatabaseFolder;
    // Needs both the masked mode and the ImportP option, whereas the next importer depends on its
    // own option alone. Neither asks the user first, and DatabaseFolder has to end with a
    // separator for these paths to be right.
    if (App().MaskedMode && GetOption(opt::ImportP)) WaitForProcessToEnd(folder + QStringLiteral("ImportQZ.exe"));
    if (GetOption(opt::XKDRProperty)) WaitForProcessToEnd(folder + QStringLiteral("ImportXKDR.exe"));
    const QString importer = folder + QStringLiteral("Importer.exe");
    // The general importer is offered only where its program file exists, and it starts only after
    // a Yes.
    if (FileExists(importer)) {
        if (Ui().msgBox(QStringLiteral("Do you wish to process the Profile Import?"), vb::vbYesNo) == vb::vbYes)
            WaitForProcessToEnd(importer);
    }
}

} // namespace brv
