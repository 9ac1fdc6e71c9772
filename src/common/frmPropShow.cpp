/*
 * Builds a dialog that shows report heading texts beside facts about the installation. The
 * constructor creates the widgets and then calls Form_Load, which fills them from the application
 * state, the options and the settings. The connection string passes through
 * ConnectStringForDisplay first, so the login part does not reach the screen. A click on the path
 * box arrives through the event filter, which hands it to txtPath_Click.
 */
#include "common/frmPropShow.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "platform/Db.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

QString ConnectStringForDisplay(const QString& connectionString) {
    QString shown = connectionString;
    const int uid = int(shown.toLower().indexOf(QLatin1String("uid")));
    // The character before the key goes too. In "Server=S;UID=x;PWD=y" the key is at 9, so left(8)
    // keeps "Server=S" and drops all that follows. A key at position 0 would give -1, which max
    // raises to 0, leaving an empty text.
    if (uid >= 0) shown = shown.left(std::max(0, uid - 1));
    // Still needed after the cut: a password may stand ahead of the uid key, or the string may
    // have no uid at all.
    return db::blankPassword(shown);
}

frmPropShow::frmPropShow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPropShow");
    setWindowTitle("Report Heading Information");
    auto* layout = new QVBoxLayout(this);
    for (int k = 0; k < 3; ++k) {
        txtData[k] = new QLineEdit(this);
        txtData[k]->setObjectName(QStringLiteral("txtData(%1)").arg(k));
        layout->addWidget(txtData[k]);
    }
    // Captions 0, 1 and 4 name the rows of the form, while 2 and 3 hold values that Form_Load
    // fills in.
    for (int i = 0; i < 5; ++i) {
        lblCaption[i] = new QLabel(this);
        lblCaption[i]->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
    }
    lblCaption[1]->setText("Database Update Level:");
    lblCaption[4]->setText("SQL Connect String:");
    txtPath = new QLineEdit(this);
    txtPath->setObjectName("txtPath");
    txtPath->setReadOnly(true);
    txtPath->installEventFilter(this);
    lblConnectString = new QLabel(this);
    lblConnectString->setObjectName("lblConnectString");
    lblConnectString->setWordWrap(true);
    lblConnectString->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* form = new QFormLayout;
    form->addRow(lblCaption[0], txtPath);
    form->addRow(lblCaption[4], lblConnectString);
    form->addRow(lblCaption[1], lblCaption[2]);
    layout->addLayout(form);
    lblPre = AddVersionLine(layout, lblCaption[3], this);
    layout->addStretch();
    cmdExit = new QPushButton("Close", this);
    cmdExit->setObjectName("cmdExit");
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    resize(520, 100);
    // Must come last, since it writes to widgets created above, including the lblPre that
    // AddVersionLine returns.
    Form_Load();
}

void frmPropShow::Form_Load() {
    const AppState& app = App();
    lblPre->setText(BuildTag());
    const TextOption texts[] = {opt::ConfirmationText1, opt::ConfirmationText2, opt::ConfirmationText3};
    for (int k = 0; k < 3; ++k) {
        // Language 0 takes the heading lines from the options; another language takes them from
        // the settings stored under its ID. Both arrays must keep the order of txtData, because k
        // indexes all three.
        if (app.Options.CurrentLanguageID != 0)
            txtData[k]->setText(GetSetting(setting::ConfirmationTexts[k], app.Options.CurrentLanguageID));
        else
            txtData[k]->setText(GetOption(texts[k]));
    }
    // 5805 twips at 15 to the pixel make 387 pixels, which replaces the height of 100 set in the
    // constructor; the width stays.
    resize(width(), 5805 / 15);
    lblCaption[0]->setText("Work Area Path:");
    txtPath->setText(app.DatabaseFolder);
    lblConnectString->setText(ConnectStringForDisplay(app.DbConnectionString));
    lblCaption[2]->setText(QString::number(GetOption(opt::DBUpdateLevel)));
    const ProgramVersion v = CurrentProgramVersion();
    // The revision is padded to three digits, so 4, 0 and 15 read "4.0.015".
    QString line = QStringLiteral("SQL Server Version %1.%2.%3")
                       .arg(v.major)
                       .arg(v.minor)
                       .arg(v.revision, 3, 10, QLatin1Char('0'));
    // The enhanced mark wins: with both options on, only "ve" is added.
    if (GetOption(opt::EnhancedEncryption)) line += "  -  ve";
    else if (app.Options.CardProtectionOn) line += "  -  e";
    lblCaption[3]->setText(line);
}

void frmPropShow::txtPath_Click() {
    if (App().User.IsAuthorized) OpenWithShell(txtPath->text());
}

void frmPropShow::cmdExit_Click() { accept(); }

bool frmPropShow::eventFilter(QObject* watched, QEvent* event) {
    // QLineEdit has no clicked signal, hence the filter. The type is tested before the cast, as
    // only mouse events may be cast to QMouseEvent.
    if (watched == txtPath && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        txtPath_Click();
    // The event is passed on rather than consumed, so the box still handles the release itself.
    return QDialog::eventFilter(watched, event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmPropShow.cpp"
