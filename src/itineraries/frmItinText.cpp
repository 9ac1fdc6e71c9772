/*
 * Edits the header, footer and confirmation footer texts kept for each language, plus one option
 * that sets whether itineraries use the header and footer by default. The constructor builds the
 * window, connects the signals and loads the program's language; choosing another language loads
 * that language's three texts. Each load also fills m_loaded, which Save hands back so that a
 * change made elsewhere can be detected. The option does not depend on the language and has its
 * own baseline, m_loadedHeadFoot. Save and Delete act on the language selected in the list, and
 * both leave the window open.
 */
#include "itineraries/frmItinText.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "common/ChangedElsewhere.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/TextBoxes.h"
#include "common/frmAbout.h"
#include "common/modCommon.h"
#include "itineraries/ItineraryData.h"
#include "platform/Characters.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "security/modCommonCards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// The minimum width of 1 lets the layout shrink the label and wrap its text, so a long note does
// not dictate the window's width.
QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setMinimumWidth(1);
    return l;
}

} // namespace

frmItinText::frmItinText(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmItinText"));
    setWindowTitle(QStringLiteral("  Maintain Itinerary Header and Footer Text"));
    resize(640, 600);
    cboLanguage = named(new QComboBox(this), QStringLiteral("cboLanguage"));
    // The ids are not list positions: Spanish is at index 5 with id 6, and User Defined is at
    // index 6 with id 4. Each id therefore travels as item data, and the code looks it up with
    // findData and currentData. The rows can be reordered freely, but the ids must stay paired
    // with their names.
    const std::pair<const char*, int> languages[] = {{"English", 0}, {"French", 1},     {"German", 2},      {"Italian", 3},
                                                     {"Portuguese", 5}, {"Spanish", 6}, {"User Defined", 4}};
    for (const auto& [text, id] : languages) cboLanguage->addItem(QString::fromLatin1(text), id);
    auto box = [this](const QString& name) {
        auto* t = named(new PlainTextBox(this), name);
        t->setMinimumHeight(50);
        return t;
    };
    txtHeader = box(QStringLiteral("txtHeader"));
    txtFooter = box(QStringLiteral("txtFooter"));
    txtConfFoot = box(QStringLiteral("txtConfFoot"));
    lblCounterHead = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblCounterHead"));
    lblCounterFoot = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblCounterFoot"));
    lblConfFoot = named(new QLabel(QStringLiteral("0"), this), QStringLiteral("lblConfFoot"));
    chkUseHeadFoot = named(new QCheckBox(QStringLiteral("Default is to Use Header and Footer Text When Printing Itinerary"), this),
                           QStringLiteral("chkUseHeadFoot"));
    cmdSave = named(new QPushButton(QStringLiteral("Save"), this), QStringLiteral("cmdSave"));
    cmdDelete = named(new QPushButton(QStringLiteral("Delete"), this), QStringLiteral("cmdDelete"));
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdClose"));
    QToolButton* logos[2];
    for (int i = 0; i < 2; ++i) {
        logos[i] = named(new QToolButton(this), QStringLiteral("imgLogo(%1)").arg(i));
        logos[i]->setText(QStringLiteral("?"));
        ShowPicture(logos[i], Picture::About, QStringLiteral("About Brevane"));
        connect(logos[i], &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    }

    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(logos[0]);
    auto* title = new QLabel(QStringLiteral("Maintain Itinerary Header and Footer Text"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    top->addWidget(title, 1);
    top->addWidget(new QLabel(QStringLiteral("Language:"), this));
    top->addWidget(cboLanguage);
    l->addLayout(top);
    l->addWidget(wrapped(QStringLiteral("(Note:  You may elect to use this Header and Footer Text when printing \n"
                                        "intineraries, this option sets the Default State of the CheckBox.)"),
                         this));
    // Puts the caption and its counter on one row with the text box below. The three boxes get the
    // same stretch of 1, so they share the spare height.
    auto counted = [&](const QString& caption, QPlainTextEdit* text, QLabel* counter) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, this), 1);
        row->addWidget(counter);
        l->addLayout(row);
        l->addWidget(text, 1);
    };
    counted(QStringLiteral("Itinerary Header Text:"), txtHeader, lblCounterHead);
    counted(QStringLiteral("Itinerary Footer Text:"), txtFooter, lblCounterFoot);
    l->addWidget(chkUseHeadFoot);
    auto* conf = new QLabel(QStringLiteral("Maintain Confirmation Footer Text"), this);
    conf->setFont(bold);
    l->addWidget(conf);
    l->addWidget(wrapped(QStringLiteral("Note:  This text will print on single confirmation forms after the additional "
                                        "information and before the valediction."),
                         this));
    counted(QStringLiteral("Confirmation Footer Text:"), txtConfFoot, lblConfFoot);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(logos[1]);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    l->addLayout(buttons);

    // Connected before the first load, so that filling the boxes also moves the counters off their
    // initial "0".
    for (auto [text, counter] : {std::pair{txtHeader, lblCounterHead}, std::pair{txtFooter, lblCounterFoot},
                                 std::pair{txtConfFoot, lblConfFoot}})
        connect(text, &QPlainTextEdit::textChanged, this,
                [text, counter] { counter->setText(QString::number(CharacterCount(text->toPlainText()))); });
    // The activated signal comes from a user's choice only, not from setCurrentIndex. That is why
    // the constructor calls loadTexts and languageChosen itself further down.
    connect(cboLanguage, &QComboBox::activated, this, &frmItinText::cboLanguage_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmItinText::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmItinText::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        App().LastActivityTime = Clock::now();
        reject();
    });

    // Load: the option's box as stored, and the texts of the program's language where the
    // list holds it.
    chkUseHeadFoot->setChecked(GetOption(opt::UseHeadFoot));
    m_loadedHeadFoot = chkUseHeadFoot->isChecked();
    // For an id that is not in the list findData gives -1, which leaves the list with no
    // selection; languageChosen then disables Save and Delete.
    cboLanguage->setCurrentIndex(cboLanguage->findData(App().Options.CurrentLanguageID));
    loadTexts(App().Options.CurrentLanguageID);
    languageChosen();
}

// Replaces the baseline and all three boxes together. They must stay in step, because Save passes
// m_loaded as the state the edits started from.
void frmItinText::loadTexts(qint32 languageId) {
    m_loaded = GetItineraryTexts(languageId);
    txtHeader->setPlainText(m_loaded.header);
    txtFooter->setPlainText(m_loaded.footer);
    txtConfFoot->setPlainText(m_loaded.confirmationFooter);
}

// Save and Delete work on the chosen language, so they wait for one.
void frmItinText::languageChosen() {
    // An index of -1 means that no language is selected.
    const bool chosen = cboLanguage->currentIndex() >= 0;
    cmdSave->setEnabled(chosen);
    cmdDelete->setEnabled(chosen);
}

void frmItinText::cboLanguage_Click() {
    if (cboLanguage->currentIndex() >= 0) loadTexts(cboLanguage->currentData().toInt());
    languageChosen();
}

void frmItinText::cmdSave_Click() {
    // Without a selection currentData is invalid and toInt gives 0, which is the id of English, so
    // going on would write to the wrong language.
    if (cboLanguage->currentIndex() < 0) return;
    App().LastActivityTime = Clock::now();
    QPlainTextEdit* boxes[] = {txtHeader, txtFooter, txtConfFoot};
    // Runs before the cleaning loop, which reads the boxes again, so what is stored comes from the
    // text as rewritten here.
    if (FollowCardProtection())
        for (QPlainTextEdit* b : boxes) {
            QString text = b->toPlainText(), found;
            if (CheckForCCNumber(text, false, &found)) b->setPlainText(CreditCardISM(b->toPlainText(), found, false));
        }
    // Stored as cleaned: trimmed, "|" as "!" and "&" as "and"; apostrophes as typed.
    QString cleaned[3];
    // CleanText works in place, and the result goes back into the box so that the user sees the
    // text as it is sent to be stored. For example, "Tea & cake | daily " becomes "Tea and cake !
    // daily".
    for (int i = 0; i < 3; ++i) {
        cleaned[i] = boxes[i]->toPlainText();
        CleanText(cleaned[i], false);
        boxes[i]->setPlainText(cleaned[i]);
    }
    // The box's default is stored only when this window changed it.
    const bool useHeadFoot = chkUseHeadFoot->isChecked();
    const qint32 language = cboLanguage->currentData().toInt();
    // The option goes along only if the tick differs from m_loadedHeadFoot: loaded ticked and
    // still ticked passes nullopt, loaded ticked and now cleared passes false.
    const db::SaveResult saved =
        SaveItineraryTexts(language, {cleaned[0], cleaned[1], cleaned[2]}, &m_loaded,
                           useHeadFoot != m_loadedHeadFoot ? std::optional<bool>(useHeadFoot) : std::nullopt);
    // Tested ahead of the general failure below, which returns without offering a reload.
    if (saved.changedElsewhere()) {
        // Another desk saved this language's texts since they were loaded: nothing is written.
        if (AskReloadChangedElsewhere(QStringLiteral("set of itinerary texts"))) {
            // Reloading replaces the typed texts and renews both baselines. If the user declines,
            // the edits and the old baselines stay as they are.
            chkUseHeadFoot->setChecked(GetOption(opt::UseHeadFoot));
            m_loadedHeadFoot = chkUseHeadFoot->isChecked();
            loadTexts(language);
        }
        return;
    }
    // After any other failure the option in memory and its baseline keep their old values,
    // matching what was not stored.
    if (!saved) return;
    App().Options.UseHeadFootFlag = useHeadFoot;
    // Moves the baseline to the saved state, so a second Save with the tick untouched passes
    // nullopt for the option.
    m_loadedHeadFoot = useHeadFoot;
    cmdClose->setDefault(true);
    cmdClose->setFocus();
}

void frmItinText::cmdDelete_Click() {
    if (cboLanguage->currentIndex() < 0) return;
    App().LastActivityTime = Clock::now();
    // Nothing is deleted without a Yes. A return of 0 resets m_loaded to empty texts, so the next
    // Save starts from an empty set; any other result keeps the baseline. The focus moves to Close
    // whatever the answer.
    if (Ui().msgBox(QStringLiteral("Do you wish to Delete the Itinerary/Confirmation Heading and Footing Text Entries?"),
                    vb::vbYesNo | vb::vbQuestion) == vb::vbYes)
        if (DeleteItineraryTexts(cboLanguage->currentData().toInt()) == 0) m_loaded = {};
    cmdClose->setDefault(true);
    cmdClose->setFocus();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmItinText.cpp"
