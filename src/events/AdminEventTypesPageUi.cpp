/*
 * Builds and runs a page that keeps the list of event types, with one box for the type worked on
 * and one for its replacement. A click on a list row copies the type into the first box, and the
 * buttons then act on the boxes' text, not on the selected row. Each command first asks mayChange,
 * then leaves the work to the event type functions and turns their outcome into a message, a
 * notice on the page or a refreshed list. After a successful change the list is read again and the
 * Events tab is told.
 */
#include "events/AdminEventTypesPageUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/ColumnLimits.h"
#include "events/EventTypes.h"
#include "requests/MainTabsUi.h"
#include "platform/UiService.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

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
// The button's caption is also its state: cmdAddType_Click compares it with the replace caption to
// choose between adding and replacing, so the two places must keep sharing these constants.
const QString kAddCaptionAdminEventTypesPage = QStringLiteral("Add Type");
const QString kReplaceCaptionAdminEventTypesPage = QStringLiteral("Replace");
} // namespace

AdminEventTypesPage::AdminEventTypesPage(QWidget* parent) : AdminPageContent(parent) {
    setObjectName("tabControlPageAdmin(1)");
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    lvwEventTypes = named(new QListWidget(this), "lvwEventTypes");
    txtType = named(new QLineEdit(this), "txtType");
    txtReplaceType = named(new QLineEdit(this), "txtReplaceType");
    // Both boxes take the same limit, since the text of either can end up as a type's name.
    LimitToColumn(txtType, QStringLiteral("EventType"), QStringLiteral("EventType"));
    LimitToColumn(txtReplaceType, QStringLiteral("EventType"), QStringLiteral("EventType"));
    cmdAddType = named(new QPushButton(kAddCaptionAdminEventTypesPage, this), "cmdAddType");
    cmdDeleteType = named(new QPushButton(QStringLiteral("Delete"), this), "cmdDeleteType");
    lblTypeID = named(new QLabel(QStringLiteral("0"), this), "lblTypeID");
    lblTypeID->hide();

    picTypeMessage = named(new QFrame(this), "picTypeMessage");
    picTypeMessage->setFrameShape(QFrame::StyledPanel);
    lblTypeCount = named(new QLabel(QStringLiteral("0"), picTypeMessage), "lblTypeCount");
    auto* found = new QHBoxLayout;
    found->addWidget(new QLabel(QStringLiteral("We found"), picTypeMessage));
    found->addWidget(lblTypeCount);
    found->addWidget(new QLabel(QStringLiteral("Event entries using this Event Type."), picTypeMessage));
    found->addStretch();
    auto* message = new QVBoxLayout(picTypeMessage);
    message->addLayout(found);
    auto* advice = new QLabel(
        QStringLiteral("We will Not Delete this Event Type.  You may wish to Replace these entries with another type."),
        picTypeMessage);
    advice->setWordWrap(true);
    message->addWidget(advice);
    picTypeMessage->hide();

    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel(QStringLiteral("Event Types:"), this));
    list->addWidget(lvwEventTypes, 1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Event Type:"), this), 0, 0);
    boxes->addWidget(txtType, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Replace With:"), this), 1, 0);
    boxes->addWidget(txtReplaceType, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddType);
    buttons->addWidget(cmdDeleteType);
    buttons->addStretch();
    auto* edit = new QVBoxLayout;
    edit->addLayout(boxes);
    edit->addLayout(buttons);
    edit->addWidget(picTypeMessage);
    edit->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(list, 1);
    layout->addLayout(edit, 1);

    connect(lvwEventTypes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lvwEventTypes_ItemClick(lvwEventTypes->row(item)); });
    // A count shown for one type says nothing about another, so editing the name takes the notice
    // away.
    connect(txtType, &QLineEdit::textChanged, this, [this] { picTypeMessage->hide(); });
    connect(txtReplaceType, &QLineEdit::textChanged, this, [this] { txtReplaceType_Change(); });
    connect(cmdAddType, &QPushButton::clicked, this, &AdminEventTypesPage::cmdAddType_Click);
    connect(cmdDeleteType, &QPushButton::clicked, this, &AdminEventTypesPage::cmdDeleteType_Click);
}

void AdminEventTypesPage::GetMntEventTypes() {
    lvwEventTypes->clear();
    // The brv:: prefix is needed: the bare name would find this method instead of the function
    // that reads the types. When that function gives nothing, the list stays empty.
    if (const auto types = brv::GetMntEventTypes())
        for (const EventTypeItem& t : *types) {
            // Passing the list as parent appends the item and hands over its ownership, so the
            // next clear deletes it.
            auto* item = new QListWidgetItem(t.name, lvwEventTypes);
            item->setData(Qt::UserRole, t.typeId);
            item->setData(Qt::UserRole + 1, t.name);
        }
}

// Clearing a filled replace box also brings the button back to "Add Type" through textChanged. The
// notice is hidden explicitly because a type box that is already empty sends no such signal.
void AdminEventTypesPage::Empty() {
    lvwEventTypes->clear();
    txtType->clear();
    txtReplaceType->clear();
    picTypeMessage->hide();
    lblTypeID->setText(QStringLiteral("0"));
}

bool AdminEventTypesPage::mayChange() {
    if (HoldsRight(App().User, right::administration::MaintainEventTypes)) return true;
    Ui().msgBox(RightRefusal(right::administration::MaintainEventTypes));
    return false;
}

void AdminEventTypesPage::lvwEventTypes_ItemClick(int row) {
    // A row outside the list gives null, and the boxes then stay as they are.
    QListWidgetItem* item = lvwEventTypes->item(row);
    if (!item) return;
    lvwEventTypes->setCurrentRow(row);
    // The row's own type name and ID, not its shown text.
    txtType->setText(item->data(Qt::UserRole + 1).toString());
    lblTypeID->setText(item->data(Qt::UserRole).toString());
    // Clicking the same type again sets the same text, which sends no textChanged, so the notice
    // has to be hidden here as well.
    picTypeMessage->hide();
}

void AdminEventTypesPage::txtReplaceType_Change() {
    // Spaces alone count as no replacement, so the button then still adds.
    cmdAddType->setText(txtReplaceType->text().trimmed().isEmpty() ? kAddCaptionAdminEventTypesPage : kReplaceCaptionAdminEventTypesPage);
}

void AdminEventTypesPage::afterChange() {
    txtType->clear();
    txtReplaceType->clear();
    GetMntEventTypes();
    // The Events tab's type filter offers the types as they now are.
    if (MainTab* events = host().tab(MainList::Events)) events->FiltersChanged();
}

void AdminEventTypesPage::cmdAddType_Click() {
    if (!mayChange()) return;
    const bool replace = cmdAddType->text() == kReplaceCaptionAdminEventTypesPage;
    const EventTypeOutcome outcome =
        replace ? ReplaceEventType(txtType->text(), txtReplaceType->text()) : AddEventType(txtType->text());
    // A refusal keeps both boxes as typed so that the user can correct them. An outcome that is
    // neither Refused nor Done ends without a message from here and without a refresh.
    if (outcome.kind == EventTypeOutcome::Kind::Refused) {
        Ui().msgBox(outcome.message);
        txtType->setFocus();
        return;
    }
    if (outcome.kind == EventTypeOutcome::Kind::Done) afterChange();
}

// Checks, asks, then deletes. The check comes first so that the question appears only for a type
// that can go: with 3 events using it, the notice shows 3 and nothing is asked.
void AdminEventTypesPage::cmdDeleteType_Click() {
    if (!mayChange()) return;
    const EventTypeOutcome check = CheckEventTypeDelete(txtType->text());
    switch (check.kind) {
    case EventTypeOutcome::Kind::Refused:
        Ui().msgBox(check.message, vb::vbExclamation, QStringLiteral("Selection Needed"));
        return;
    case EventTypeOutcome::Kind::InUse:
        lblTypeCount->setText(QString::number(check.inUse));
        picTypeMessage->show();
        return;
    case EventTypeOutcome::Kind::Failed:
        return;
    // Done means here that the check found no obstacle; nothing has been deleted yet.
    case EventTypeOutcome::Kind::Done:
        break;
    }
    if (Ui().msgBox(QStringLiteral("Press <Yes> to DELETE this Event Type.\rPress <No> if you DO NOT wish to delete."),
                    vb::vbYesNo) != vb::vbYes)
        return;
    if (DeleteTypeByCategory(txtType->text()) != 0) return;
    // Unlike afterChange, this leaves the replace box, and with it the button's caption, as the
    // user had them.
    txtType->clear();
    GetMntEventTypes();
    if (MainTab* events = host().tab(MainList::Events)) events->FiltersChanged();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_AdminEventTypesPageUi.cpp"
