/*
 * Makes the controls a tab page is built from, each a child of the page and carrying the object
 * name passed in. Most makers stop there, leaving the layout and the signal connections to the
 * derived page. Two go further: the grid maker also enters its grid in MainWindowLists, and the
 * option maker lays out its buttons inside the frame it is given.
 */
#include "common/MainTabPage.h"

#include "common/MainIcons.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "requests/MainWindowListsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brv {

MainTabPage::MainTabPage(MainWindowHost& owner, const QString& objectName, const QString& caption)
    : MainTab(owner, objectName, caption) {}

QPushButton* MainTabPage::button(const QString& name, const QString& caption, int iconId) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Without this test the default id 0 would get MainIcon's grey tile for unknown ids.
    if (iconId > 0) b->setIcon(MainIcon(iconId));
    return b;
}

QLabel* MainTabPage::label(const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    return l;
}

QLineEdit* MainTabPage::lineEdit(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    return e;
}

QComboBox* MainTabPage::comboBox(const QString& name) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    // The width comes from the 12 characters set below, not from the longest entry, so long stored
    // texts cannot stretch the page.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

QCheckBox* MainTabPage::checkBox(const QString& name, const QString& caption) {
    auto* c = new QCheckBox(caption, this);
    c->setObjectName(name);
    return c;
}

QRadioButton* MainTabPage::option(const QString& name, const QString& caption) {
    auto* o = new QRadioButton(caption, this);
    o->setObjectName(name);
    return o;
}

// The frame must not have a layout yet, and perRow must be above 0 because it is a divisor. The
// returned map finds each button by its option index, which need not match its position.
std::map<int, QRadioButton*> MainTabPage::selectByOptions(QGroupBox* frame,
                                                          std::initializer_list<std::pair<int, const char*>> options,
                                                          int perRow) {
    auto* layout = new QGridLayout(frame);
    layout->setVerticalSpacing(2);
    std::map<int, QRadioButton*> made;
    int n = 0;
    for (const auto& [index, caption] : options) {
        QRadioButton* o = option(QStringLiteral("optAccess(%1)").arg(index), QString::fromLatin1(caption));
        // With perRow 3 the fifth option (n = 4) lands in row 1, column 1. Adding it also moves
        // the button from the page to the frame, so it excludes only the other options of that
        // frame.
        layout->addWidget(o, n / perRow, n % perRow);
        made[index] = o;
        ++n;
    }
    return made;
}

QDateEdit* MainTabPage::datePicker(const QString& name) {
    auto* d = new QDateEdit(Clock::today(), this);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    return d;
}

FlexGrid* MainTabPage::grid(MainWindowGrid which) {
    auto* g = new FlexGrid(this);
    g->setObjectName(which.name());
    // Registered under the same key that gave the grid its object name.
    MainWindowLists::registerGrid(which, g);
    return g;
}

QGroupBox* MainTabPage::frame(const QString& name, const QString& caption) {
    auto* f = new QGroupBox(caption, this);
    f->setObjectName(name);
    return f;
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_MainTabPage.cpp"
