/*
 * Builds the page on which contact keywords are listed, added, replaced and deleted, and carries
 * its clicks to the keyword functions. A click in the list sets the name box, KeywordID and
 * ChosenKeyword together, while typing changes only the box; namedKeyword therefore decides, when
 * a command runs, whether the choice still counts. The commands first pass mayChange, and replace
 * and delete then stop at a keyword that applyVertilinc reports as the interface's. After a
 * reported change the choice is dropped and the list read again, so no outdated ID is kept.
 */
#include "contacts/AdminKeywordsPageUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "common/clsMousePtr.h"
#include "common/modCommonKeys.h"
#include "contacts/Keywords.h"
#include "platform/SqliteText.h"
#include "requests/MainTabsUi.h"
#include "platform/UiService.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
const QString kAddCaptionAdminKeywordsPage = QStringLiteral("Add Keyword");
// Also tells the mode: cmdAddKeyword_Click compares the button's text with this constant to choose
// between replacing and adding.
const QString kReplaceCaptionAdminKeywordsPage = QStringLiteral("Replace");
const QString kMissing = QStringLiteral("The Search Keyword does not exist\rin the list of available keywords.");
} // namespace

AdminKeywordsPage::AdminKeywordsPage(QWidget* parent) : AdminPageContent(parent) {
    setObjectName("tabControlPageAdmin(7)");
    // Returns the same pointer with its type kept, so each widget can be created, named and
    // assigned in one expression.
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    lvwKeywords = named(new QListWidget(this), "lvwKeywords");
    txtKeyword = named(new QLineEdit(this), "txtKeyword");
    txtReplaceKeyword = named(new QLineEdit(this), "txtReplaceKeyword");
    LimitToColumn(txtKeyword, QStringLiteral("Keyword"), QStringLiteral("Keyword"));
    LimitToColumn(txtReplaceKeyword, QStringLiteral("Keyword"), QStringLiteral("Keyword"));
    cmdAddKeyword = named(new QPushButton(kAddCaptionAdminKeywordsPage, this), "cmdAddKeyword");
    cmdDeleteKeyword = named(new QPushButton(QStringLiteral("Delete"), this), "cmdDeleteKeyword");

    picKeywordMsg = named(new QFrame(this), "picKeywordMsg");
    picKeywordMsg->setFrameShape(QFrame::StyledPanel);
    lblKeywordCount = named(new QLabel(QStringLiteral("0"), picKeywordMsg), "lblKeywordCount");
    auto* found = new QHBoxLayout;
    found->addWidget(new QLabel(QStringLiteral("We found"), picKeywordMsg));
    found->addWidget(lblKeywordCount);
    found->addWidget(new QLabel(QStringLiteral("Contact entries using this Keyword."), picKeywordMsg));
    found->addStretch();
    auto* message = new QVBoxLayout(picKeywordMsg);
    message->addLayout(found);
    auto* advice = new QLabel(
        QStringLiteral("We will Not Delete this Contact Keyword.  You may wish to Replace these entries with another keyword."),
        picKeywordMsg);
    advice->setWordWrap(true);
    message->addWidget(advice);
    // Stays hidden until a delete reports how many entries use the keyword.
    picKeywordMsg->hide();

    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(QStringLiteral("Contact Keywords:"), this));
    list->addWidget(lvwKeywords, 1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Keyword:"), this), 0, 0);
    boxes->addWidget(txtKeyword, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Replace With:"), this), 1, 0);
    boxes->addWidget(txtReplaceKeyword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddKeyword);
    buttons->addWidget(cmdDeleteKeyword);
    buttons->addStretch();
    auto* edit = new QVBoxLayout;
    edit->addLayout(boxes);
    edit->addLayout(buttons);
    edit->addWidget(picKeywordMsg);
    edit->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(list, 1);
    layout->addLayout(edit, 1);

    connect(lvwKeywords, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        lvwKeywords_ItemClick(lvwKeywords->row(item));
    });
    // textChanged also fires when the code sets or clears a box, not just on typing. The click and
    // clean-up methods below count on these handlers running then.
    connect(txtKeyword, &QLineEdit::textChanged, this, [this] { txtKeyword_Change(); });
    connect(txtReplaceKeyword, &QLineEdit::textChanged, this, [this] { txtReplaceKeyword_Change(); });
    connect(cmdAddKeyword, &QPushButton::clicked, this, &AdminKeywordsPage::cmdAddKeyword_Click);
    connect(cmdDeleteKeyword, &QPushButton::clicked, this, &AdminKeywordsPage::cmdDeleteKeyword_Click);
    // Entering a box selects its whole text.
    for (QWidget* box : {static_cast<QWidget*>(txtKeyword), static_cast<QWidget*>(txtReplaceKeyword)})
        box->installEventFilter(this);
}

// The filter is installed on the two text boxes alone, which is what makes the cast valid. The
// event is passed on, so the box still handles its focus as usual.
bool AdminKeywordsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) SelectAllText(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

// Each row carries its ID under UserRole and its keyword under UserRole + 1; lvwKeywords_ItemClick
// reads both. The list is cleared first, so a repeated call does not double the rows, and each
// item adds itself to the list given as its parent.
void AdminKeywordsPage::GetMntKeywords() {
    lvwKeywords->clear();
    for (const KeywordItem& k : GetAllKeywords()) {
        auto* item = new QListWidgetItem(k.keyword, lvwKeywords);
        item->setData(Qt::UserRole, k.id);
        item->setData(Qt::UserRole + 1, k.keyword);
    }
}

void AdminKeywordsPage::Empty() {
    lvwKeywords->clear();
    txtKeyword->clear();
    txtReplaceKeyword->clear();
    picKeywordMsg->hide();
    KeywordID = 0;
    ChosenKeyword.clear();
    // A chosen interface keyword may have left both buttons disabled; with the choice gone they
    // must work again.
    cmdAddKeyword->setEnabled(true);
    cmdDeleteKeyword->setEnabled(true);
}

// Shows the refusal itself, so a caller only has to return on false.
bool AdminKeywordsPage::mayChange() {
    if (HoldsRight(App().User, right::administration::MaintainContactKeywords)) return true;
    Ui().msgBox(RightRefusal(right::administration::MaintainContactKeywords));
    return false;
}

// Sets the two buttons and also answers whether the keyword belongs to the interface. The list
// click uses the first effect; the commands stop when the answer is true.
bool AdminKeywordsPage::applyVertilinc(const QString& keyword) {
    const bool interfaceKeyword = IsInVLKeywords(keyword);
    cmdAddKeyword->setEnabled(!interfaceKeyword);
    cmdDeleteKeyword->setEnabled(!interfaceKeyword);
    return interfaceKeyword;
}

qint32 AdminKeywordsPage::namedKeyword() {
    const QString name = txtKeyword->text().trimmed();
    if (name.isEmpty()) return 0;
    // The chosen row wins while the box still names it, ignoring case and outer spaces. With
    // "Florist" chosen under ID 7, a box holding " florist " gives 7 without a lookup, while
    // "Bakery" is looked up by name. An unknown name gives 0.
    if (KeywordID > 0 && db::EqualIgnoringCase(name, ChosenKeyword.trimmed())) return KeywordID;
    return GetKeywordID(name).value_or(0);
}

void AdminKeywordsPage::lvwKeywords_ItemClick(int row) {
    QListWidgetItem* item = lvwKeywords->item(row);
    if (!item) return;
    lvwKeywords->setCurrentRow(row);
    // The row's own keyword and ID, not its shown text.
    ChosenKeyword = item->data(Qt::UserRole + 1).toString();
    // Setting the text can run txtKeyword_Change, which leaves KeywordID alone, so the ID may be
    // set afterwards.
    txtKeyword->setText(ChosenKeyword);
    picKeywordMsg->hide();
    KeywordID = item->data(Qt::UserRole).toInt();
    applyVertilinc(ChosenKeyword);
}

void AdminKeywordsPage::txtKeyword_Change() {
    // The message counted the uses of the keyword named before, so it goes as soon as the name
    // changes.
    picKeywordMsg->hide();
    host().setDefaultButton(cmdAddKeyword);
}

void AdminKeywordsPage::txtReplaceKeyword_Change() {
    // Spaces alone count as empty, so the button stays at "Add Keyword" and no replacement by a
    // blank name is offered.
    if (txtReplaceKeyword->text().trimmed().isEmpty()) {
        cmdAddKeyword->setText(kAddCaptionAdminKeywordsPage);
        return;
    }
    cmdAddKeyword->setText(kReplaceCaptionAdminKeywordsPage);
    host().setDefaultButton(cmdAddKeyword);
}

// Brings the page back to its state before a choice. Clearing the replace box also turns the
// button's caption back to "Add Keyword", through txtReplaceKeyword_Change.
void AdminKeywordsPage::afterChange() {
    txtKeyword->clear();
    txtReplaceKeyword->clear();
    KeywordID = 0;
    ChosenKeyword.clear();
    cmdAddKeyword->setEnabled(true);
    cmdDeleteKeyword->setEnabled(true);
    GetMntKeywords();
}

void AdminKeywordsPage::cmdAddKeyword_Click() {
    if (!mayChange()) return;
    clsMousePtr hourglass;
    KeywordPageResult result;
    if (cmdAddKeyword->text() == kReplaceCaptionAdminKeywordsPage) {
        if (txtKeyword->text().trimmed().isEmpty()) {
            Ui().msgBox(QStringLiteral("Cannot Replace a Blank Contact Keyword."));
            txtKeyword->setFocus();
            return;
        }
        const qint32 id = namedKeyword();
        if (id <= 0) {
            Ui().msgBox(kMissing);
            return;
        }
        // The interface's keywords keep their names, chosen in the list or typed.
        if (applyVertilinc(GetKeywordText(id).value_or(QString()))) return;
        result = KeywordPageReplace(id, txtReplaceKeyword->text());
    } else {
        result = KeywordPageAdd(txtKeyword->text());
    }
    // Adding and replacing share this ending. Without a change the boxes keep what was typed, so
    // the user can correct it.
    if (result.focusKeyword) txtKeyword->setFocus();
    if (result.changed) afterChange();
}

void AdminKeywordsPage::cmdDeleteKeyword_Click() {
    if (!mayChange()) return;
    const qint32 id = namedKeyword();
    if (id <= 0) {
        Ui().msgBox(kMissing);
        txtKeyword->setFocus();
        return;
    }
    if (applyVertilinc(GetKeywordText(id).value_or(QString()))) return;
    const KeywordPageResult result = KeywordPageDelete(id);
    // A use count explains a refused delete. The name box keeps its text then, so the user can
    // enter a replacement straight away.
    if (result.useCount) {
        lblKeywordCount->setText(QString::number(*result.useCount));
        picKeywordMsg->show();
    }
    if (!result.changed) return;
    // Clearing the name box also hides the message panel. The buttons need no enabling here, as
    // applyVertilinc has just enabled both; a text in the replace box is kept.
    txtKeyword->clear();
    KeywordID = 0;
    ChosenKeyword.clear();
    GetMntKeywords();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_AdminKeywordsPageUi.cpp"
