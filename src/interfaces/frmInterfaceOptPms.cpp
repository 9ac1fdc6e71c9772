/*
 * Offers the eight date formats as buttons beside two checks, fills them from the stored options
 * and writes back what the concierge chose. loadOptions has to run before the first save, because
 * it ends by taking m_loaded from shown(), and a save hands both states to SavePmsOptions. The
 * format travels as text in PmsDateFormat, which a clicked button sets and shown() reads; the
 * buttons themselves are not asked at save time.
 */
#include "interfaces/frmInterfaceOptPms.h"

#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "interfaces/frmInterfaceOpt.h"
#include "platform/Clock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The formats the importers know, as the buttons show them and the option stores them.
const char* const kDateFormats[] = {"YYYY/MM/DD", "MM/DD/YY",   "DD/MM/YY",   "DD.MM.YY",
                                    "DD.MM.YYYY", "DD/MM/YYYY", "YY/MM/DD",   "MM/DD/YYYY"};

} // namespace

InterfacePmsPage::InterfacePmsPage(frmInterfaceOpt& window) : m_window(window) {
    auto* frame = new QGroupBox(QStringLiteral("Format of the Dates in the Interface File"), this);
    frame->setObjectName("fraFrame");
    m_dates = new QButtonGroup(this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < int(optDate.size()); ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(kDateFormats[i]), frame);
        button->setObjectName(QStringLiteral("optDate(%1)").arg(i));
        optDate[size_t(i)] = button;
        m_dates->addButton(button, i);
        // The buttons fill the grid column by column, four to a column: number 5 goes to row 1,
        // column 1. The same number is the button's id in the group, so optDate_Click can use it
        // as an index.
        grid->addWidget(button, i % 4, i / 4);
    }
    chkSalutation = new QCheckBox(QStringLiteral("Inclue Salutation in the Interface File"), this);
    chkSalutation->setObjectName("chkSalutation");
    chkScheduled = new QCheckBox(QStringLiteral("Run as Automatic Scheduled Job?"), this);
    chkScheduled->setObjectName("chkScheduled");
    cmdSavePMS = new QPushButton(QStringLiteral("Save"), this);
    cmdSavePMS->setObjectName("cmdSavePMS");
    cmdSavePMS->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkSalutation);
    layout->addWidget(chkScheduled);
    layout->addWidget(frame);
    layout->addWidget(cmdSavePMS, 0, Qt::AlignLeft);
    layout->addStretch(1);

    // idClicked comes from a user's click and not from setChecked, so loadOptions can check a
    // button without running optDate_Click.
    connect(m_dates, &QButtonGroup::idClicked, this, [this](int id) { optDate_Click(id); });
    // A changed option makes "Save" the button Enter presses.
    for (QCheckBox* box : {chkSalutation, chkScheduled})
        connect(box, &QCheckBox::clicked, this, [this] { cmdSavePMS->setDefault(true); });
    connect(cmdSavePMS, &QPushButton::clicked, this, [this] { cmdSavePMS_Click(); });
}

void InterfacePmsPage::loadOptions() {
    // The stored text is kept even when no button matches it, so a save without a new choice hands
    // the same format back.
    PmsDateFormat = GetOption(opt::PMSDateType);
    for (QRadioButton* button : optDate) {
        if (button->text() == PmsDateFormat) {
            button->setChecked(true);
            break;
        }
    }
    chkSalutation->setChecked(GetOption(opt::PMSSalutation));
    chkScheduled->setChecked(GetOption(opt::PMSSchedule));
    // Taken last, since shown() reads the controls filled above.
    m_loaded = shown();
}

PmsTabValues InterfacePmsPage::shown() const {
    return {chkSalutation->isChecked(), chkScheduled->isChecked(), PmsDateFormat};
}

void InterfacePmsPage::optDate_Click(int index) {
    if (index < 0 || index >= int(optDate.size())) return;
    PmsDateFormat = optDate[size_t(index)]->text();
}

void InterfacePmsPage::cmdSavePMS_Click() {
    App().LastActivityTime = Clock::now();
    const PmsTabValues values = shown();
    // m_loaded moves on only after a successful write; after a failed one the next save still
    // compares with the older state.
    if (SavePmsOptions(values, m_loaded)) m_loaded = values;
    // Saved without a word: Enter now closes the window.
    m_window.cmdExit->setDefault(true);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOptPms.cpp"
