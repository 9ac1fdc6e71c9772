/*
 * Builds a modal box of program information and switches, and writes desktop entries that start
 * the program. A click on a logo leads through OpenAboutOnClick to ShowAboutBox, which builds a
 * new box each time. The constructor creates the controls, connects them and then calls Form_Load,
 * which fills them from the options and App(). The switches write straight back to App() as they
 * are clicked, so closing the box saves nothing further.
 */
#include "common/frmAbout.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "platform/SystemInfo.h"
#include "platform/UiService.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace brv {

namespace {

// The version this program was built as, when the application does not state one.
constexpr ProgramVersion kBuiltVersion{BREVANE_VERSION_MAJOR, BREVANE_VERSION_MINOR, BREVANE_VERSION_PATCH};

// A value of a desktop entry's Exec key: the program quoted, with the characters the
// quoting and the entry's own escaping give meaning to escaped.
QString desktopExecValue(const QString& program) {
    // Escapes in two layers, the quoting first and the entry's own second. A "$" becomes "\$" in
    // the loop and "\\$" once backslashes are doubled; a backslash in the path ends up as four.
    QString quoted;
    for (const QChar c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted = '"' + quoted + '"';
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    // A single percent sign would start a field code in an Exec value, so "50%" is written "50%%".
    quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return quoted;
}

// A line break inside a value would end its line in the entry and let the rest be read as another
// key.
QString singleLine(QString text) {
    text.replace('\n', ' ');
    text.replace('\r', ' ');
    return text;
}

} // namespace

ProgramVersion CurrentProgramVersion() {
    const QStringList parts = QCoreApplication::applicationVersion().split('.');
    if (parts.size() >= 3) {
        bool ok1 = false, ok2 = false, ok3 = false;
        ProgramVersion v{parts[0].toInt(&ok1), parts[1].toInt(&ok2), parts[2].toInt(&ok3)};
        if (ok1 && ok2 && ok3) return v;
    }
    return kBuiltVersion;
}

QString BuildTag() { return QStringLiteral("(") + QStringLiteral("C15") + QStringLiteral(")"); }

bool CreateDesktopShortcut(const QString& title, const QString& programFile) {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // mkpath also succeeds when the folder is already there.
    if (desktop.isEmpty() || !QDir().mkpath(desktop)) return false;
    QString fileName = title;
    // A slash would be taken as a folder in the path: "Front/Back" is stored as
    // "Front_Back.desktop", while the Name key keeps the title as given.
    fileName.replace('/', '_');
    QFile file(desktop + "/" + fileName + ".desktop");
    // Truncating means that installing again replaces the earlier entry of the same title.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    // The three texts go in with one arg call, which fills the places in a single pass; chained
    // calls would also replace a "%2" that stands in the title.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nPath=%3\nTerminal=false\n")
                              .arg(singleLine(title), desktopExecValue(singleLine(programFile)),
                                   singleLine(QFileInfo(programFile).absolutePath()));
    const bool written = file.write(entry.toUtf8()) >= 0;
    file.close();
    if (!written) return false;
    // Desktops start an entry only when it may be executed.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About The Brevane");
    auto* layout = new QVBoxLayout(this);

    lblTitle = new QLabel("The Brevane", this);
    lblTitle->setObjectName("lblTitle");
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 8);
    lblTitle->setFont(big);
    layout->addWidget(lblTitle);

    // Only these two entries get a label. The others stay null, so code that walks the array must
    // check for that.
    for (int i : {5, 25}) {
        lblCaption[i] = new QLabel(this);
        lblCaption[i]->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
    }
    lblPre = AddVersionLine(layout, lblCaption[5], this);
    layout->addWidget(lblCaption[25]);

    auto* hint = new QLabel("Hint:", this);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    layout->addWidget(hint);
    layout->addWidget(new QLabel("The following function keys are available from all forms:", this));
    auto* keys = new QGridLayout;
    static const char* const kKeys[] = {"F2 - Calculator",     "F3 - 3 Month Calendar", "F4 - Print Screen",
                                        "F5 - Language Skills", "F6 - Contact Search",   "F7 - Profile Search",
                                        "F8 - System Data",    "F9 - Military Time"};
    // Fills the grid column by column, four rows each: index 5, the F7 text, goes to row 1 of
    // column 1. The loop's 8 must match the number of texts above.
    for (int i = 0; i < 8; ++i) keys->addWidget(new QLabel(QString::fromLatin1(kKeys[i]), this), i % 4, i / 4);
    layout->addLayout(keys);

    cmdShortcut = new QPushButton("Install Shortcut", this);
    cmdShortcut->setObjectName("cmdShortcut");
    // The hint quotes the button's own text, so the button has to be created first.
    auto* shortcutHint =
        new QLabel("To install a shortcut for this program on your desktop press the \"" + cmdShortcut->text() +
                       "\" button.",
                   this);
    shortcutHint->setWordWrap(true);
    auto* shortcut = new QHBoxLayout;
    shortcut->addWidget(shortcutHint, 1);
    shortcut->addWidget(cmdShortcut);
    layout->addLayout(shortcut);

    chkStopMessenger = new QCheckBox("  <--   Hold Presentation of Messages Until I Uncheck This Checkbox", this);
    chkStopMessenger->setObjectName("chkStopMessenger");
    chkStopPrintPreview = new QCheckBox("  <--   Stop the Print Preview Feature Until I Uncheck This Checkbox", this);
    chkStopPrintPreview->setObjectName("chkStopPrintPreview");
    chkUseAltLogo = new QCheckBox("  <--   Use the Alternate Logo (picBVLogo1)  Until I Uncheck This Checkbox", this);
    chkUseAltLogo->setObjectName("chkUseAltLogo");
    layout->addWidget(chkStopMessenger);
    layout->addWidget(chkStopPrintPreview);
    layout->addWidget(chkUseAltLogo);
    layout->addStretch();

    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    // The clicked signal comes from the user's action and not from setChecked, so Form_Load can
    // set the boxes without running these handlers.
    connect(chkStopMessenger, &QCheckBox::clicked, this, [this] { chkStopMessenger_Click(); });
    connect(chkStopPrintPreview, &QCheckBox::clicked, this, [this] { chkStopPrintPreview_Click(); });
    connect(chkUseAltLogo, &QCheckBox::clicked, this, [this] { chkUseAltLogo_Click(); });
    connect(cmdShortcut, &QPushButton::clicked, this, [this] { cmdShortcut_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Comes last because it writes to the labels and check boxes created above.
    Form_Load();
}

void frmAbout::Form_Load() {
    const AppState& app = App();
    lblPre->setText(BuildTag());
    lblCaption[25]->setText("Database Level: " + QString::number(GetOption(opt::DBUpdateLevel)));
    const ProgramVersion v = CurrentProgramVersion();
    QString line = QStringLiteral("SQL Server Version: %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    // Only one suffix is shown; the option is asked first and wins when both conditions hold.
    if (GetOption(opt::EnhancedEncryption)) line += " - ve";
    else if (app.Options.CardProtectionOn) line += " - e";
    lblCaption[5]->setText(line);
    // The switches show the state as it is when the box is built; a later change made elsewhere
    // does not reach an open box.
    chkStopMessenger->setChecked(app.User.MessengerPaused);
    chkStopPrintPreview->setChecked(app.Options.NoPrintPreviewFlag);
    chkUseAltLogo->setChecked(app.Options.UseAltLogoFlag);
}

void frmAbout::chkStopMessenger_Click() { App().User.MessengerPaused = chkStopMessenger->isChecked(); }

void frmAbout::chkStopPrintPreview_Click() { App().Options.NoPrintPreviewFlag = chkStopPrintPreview->isChecked(); }

// The logo's placement values are held in App() beside the flag, so both change together here. If
// only the flag changed, the placement read for the other logo would stay in force.
void frmAbout::chkUseAltLogo_Click() {
    AppState& app = App();
    app.Options.UseAltLogoFlag = chkUseAltLogo->isChecked();
    const bool alt = app.Options.UseAltLogoFlag;
    app.Options.LogoPlacement.left = GetOption(alt ? opt::Logo1LeftMargin : opt::LogoLeftMargin);
    app.Options.LogoPlacement.top = GetOption(alt ? opt::Logo1RightMargin : opt::LogoRightMargin);
    app.Options.LogoPlacement.aspect = GetOption(alt ? opt::Logo1Aspect : opt::LogoAspect);
}

void frmAbout::cmdShortcut_Click() {
    const ProgramIdentity& program = SystemInfo::program();
    // The full path is passed because CreateDesktopShortcut also takes the entry's Path, the
    // folder the program starts in, from it.
    if (CreateDesktopShortcut(QStringLiteral("The Brevane"), program.folder + "/" + program.fileName))
        Ui().msgBox("The Shortcut has been installed.  Thank you.");
    else
        Ui().msgBox("Unable to install shortcuts.");
}

// Hides the dialog and ends its modal run; the object itself goes when ShowAboutBox returns.
void frmAbout::cmdClose_Click() { accept(); }

// The caller creates the caption and adds no row for it, as this puts it in one. The returned
// label is still empty, and its text is the caller's to set, as Form_Load does for the About box.
QLabel* AddVersionLine(QBoxLayout* layout, QLabel* caption, QWidget* owner) {
    auto* pre = new QLabel(owner);
    pre->setObjectName("lblPre");
    auto* line = new QHBoxLayout;
    line->setSpacing(6); // the build tag stands 90 twips right of the version line
    line->addWidget(caption);
    line->addWidget(pre);
    // Takes up the spare width, so the two labels stay together at the left.
    line->addStretch();
    layout->addLayout(line);
    return pre;
}

void ShowAboutBox(QWidget* parent) {
    // The box lives on the stack and is destroyed as soon as showModal returns, so no pointer to
    // it or its controls may be kept.
    frmAbout about(parent);
    Ui().showModal(&about);
}

void OpenAboutOnClick(QWidget* logo) {
    // The window is looked up at the click, not now, so a logo placed into its window later still
    // gets the right parent. The bare pointer is captured, so the logo must exist whenever the
    // handler runs.
    const auto show = [logo] { ShowAboutBox(logo->window()); };
    // Buttons and labels are handled apart; a widget of another kind, or a null pointer, gets no
    // click handler.
    if (auto* button = qobject_cast<QAbstractButton*>(logo)) OnPictureClick(button, show);
    else if (auto* label = qobject_cast<QLabel*>(logo)) OnPictureClick(label, show);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmAbout.cpp"
