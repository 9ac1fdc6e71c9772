#include "config/frmInternational.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "common/ChangedElsewhere.h"
#include "common/ColumnLimits.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/frmAbout.h"
#include "common/modCommonKeys.h"
#include "config/PrintOptions.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

const char* const kTitles[] = {"Itinerary:",
                               "Confirmation Form:",
                               "Common to Itinerary and Confirmation Forms:",
                               "Other, Signature and Salutation Lines:",
                               "Common to Service Request Forms:",
                               "",
                               "Rental Forms:"};
constexpr int kCardSentence = 11;

} // namespace

frmInternational::frmInternational(QWidget* owner) : QDialog(owner) {
    setObjectName("frmInternational");
    setWindowTitle(QStringLiteral("  Internationalize Guest Forms"));
    imgLogo = named(new QLabel(this), "imgLogo");
    ShowPicture(imgLogo, Picture::About, QStringLiteral("About Brevane"));
    OnPictureClick(imgLogo, [this] { ShowAboutBox(this); });
    cboLanguage = named(new QComboBox(this), "cboLanguage");
    for (const PrintLanguage& l : kPrintLanguages) cboLanguage->addItem(QString::fromLatin1(l.name), l.id);
    const auto& captions = GuestTextCaptions();
    for (int n = 0; n < kGuestTextCount; ++n) {
        auto* box = named(new QLineEdit(this), QStringLiteral("txtInternational(%1)").arg(n));
        // A text is one row of the text store, which holds 255 characters.
        LimitLength(box, 255);
        SelectAllOnFocus(box);
        connect(box, &QLineEdit::textChanged, this, [this] { cmdSave->setDefault(true); });
        txtInternational[size_t(n)] = box;
        lblCaption[size_t(n)] = named(new QLabel(captions[size_t(n)], this), QStringLiteral("lblCaption(%1)").arg(n));
    }
    lblCaption[kCardSentence]->setWordWrap(true);
    lblCaption[kCardSentence]->setMinimumWidth(1);
    cmdSave = named(new QPushButton(QStringLiteral("Save"), this), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    cmdSave->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo);
    auto* header = named(new QLabel(QStringLiteral("Rename Selected Items to Internationalize Itinerary, Confirmation, "
                                                   "Rental and Guest Service Forms"),
                                    this),
                         "lblHeader");
    header->setWordWrap(true);
    header->setMinimumWidth(1);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    top->addWidget(header, 1);
    top->addWidget(named(new QLabel(QStringLiteral("Language:"), this), "lblLanguage"));
    top->addWidget(cboLanguage);
    auto* columns = new QGridLayout;
    columns->addWidget(buildGroup(0, {0, 1}), 0, 0);
    columns->addWidget(buildGroup(1, {2, 3}), 0, 1);
    columns->addWidget(buildGroup(2, {4, 5, 6, 7, 8}), 1, 0);
    columns->addWidget(buildGroup(4, {12, 13, 14, 15, 16}), 1, 1);
    columns->addWidget(buildGroup(3, {27, 10, 30, 9, 17, 18, 28, 29}), 2, 0);
    columns->addWidget(buildGroup(6, {19, 20, 21, 22, 23, 24, 25, 26}), 2, 1);
    // The card sentence: its caption at the foot of the left column, its box of the right.
    columns->addWidget(lblCaption[kCardSentence], 3, 0);
    columns->addWidget(txtInternational[kCardSentence], 3, 1);
    auto* note = named(new QLabel(QStringLiteral("Please Note:  If you wish to NOT print the selected item key @~~ in "
                                                 "the text box. "),
                                  this),
                       "lblNote");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(cboLanguage, &QComboBox::activated, this, &frmInternational::cboLanguage_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmInternational::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmInternational::cmdClose_Click);
    Form_Load();
}

QWidget* frmInternational::buildGroup(int title, const std::initializer_list<int>& numbers) {
    auto* group = named(new QGroupBox(QString::fromLatin1(kTitles[title]), this), QStringLiteral("lblTitle(%1)").arg(title));
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (int n : numbers) {
        grid->addWidget(lblCaption[size_t(n)], row, 0);
        grid->addWidget(txtInternational[size_t(n)], row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return group;
}

void frmInternational::Form_Load() {
    cboLanguage->setCurrentIndex(cboLanguage->findData(App().Options.CurrentLanguageID));
    cboLanguage_Click();
    // Without a language there is nowhere to save.
    cmdSave->setEnabled(cboLanguage->currentIndex() >= 0);
    cmdClose->setDefault(true);
}

void frmInternational::cboLanguage_Click() {
    if (cboLanguage->currentIndex() < 0) return;
    m_loaded = LoadGuestTexts(cboLanguage->currentData().toInt());
    for (size_t n = 0; n < m_loaded.size(); ++n) txtInternational[n]->setText(m_loaded[n]);
    cmdSave->setEnabled(true);
}

void frmInternational::cmdSave_Click() {
    if (cboLanguage->currentIndex() < 0) return;
    // A box left empty takes its English text; any other text is stored as typed.
    std::array<QString, kGuestTextCount> texts;
    for (size_t n = 0; n < texts.size(); ++n) {
        if (txtInternational[n]->text().trimmed().isEmpty()) txtInternational[n]->setText(GuestTextDefaults()[n]);
        texts[n] = txtInternational[n]->text();
    }
    const db::SaveResult saved = SaveGuestTexts(cboLanguage->currentData().toInt(), texts, &m_loaded);
    if (saved.changedElsewhere()) {
        // Another desk saved this language's texts since they were loaded: nothing is written.
        if (AskReloadChangedElsewhere(QStringLiteral("set of guest texts"))) cboLanguage_Click();
        return;
    }
    if (!saved) return;
    m_loaded = texts;
    cmdClose->setDefault(true);
    App().LastActivityTime = Clock::now();
    cmdClose->setFocus();
}

void frmInternational::cmdClose_Click() {
    App().LastActivityTime = Clock::now();
    reject();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInternational.cpp"
