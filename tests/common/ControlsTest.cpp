// The tests' way to a window's controls by object name: the control itself, or a failure
// that names what is missing or what it is instead.
#include "support/Controls.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using brv::test::control;
using brv::test::MissingControl;

namespace {

// The failure the helper records; the throw that stops the test is caught here.
#define EXPECT_CONTROL_FAILURE(statement, text)                                                                        \
    EXPECT_NONFATAL_FAILURE(                                                                                           \
        {                                                                                                              \
            try {                                                                                                      \
                statement;                                                                                             \
            } catch (const MissingControl&) {                                                                          \
            }                                                                                                          \
        },                                                                                                             \
        text)

// The two successful lookups come first, while each name is still unique; the failures follow, one
// for each reason: no such name, wrong type, name used twice. The widgets made with new belong to
// the dialog and go with it.
TEST(Controls, FindsByObjectNameAndType) {
    QDialog dlg;
    dlg.setObjectName("frmExample");
    // The box is a grandchild of the dialog, so a search among direct children alone would miss
    // it.
    auto* inner = new QWidget(&dlg);
    auto* box = new QLineEdit(inner);
    box->setObjectName("txtLastName");
    new QLabel("Last Name:", &dlg);
    // Found by type alone, which works because this is the only label. The parentheses are part of
    // the name and are looked up as they stand.
    dlg.findChild<QLabel*>()->setObjectName("lblCaption(0)");

    EXPECT_EQ(control<QLineEdit>(dlg, "txtLastName"), box) << "found below a panel too";
    // A pointer to the window serves as well as a reference, and asking for a base class of the
    // control counts as a match.
    EXPECT_EQ(control<QWidget>(&dlg, "txtLastName"), box);
    // The macro wants exactly one recorded failure that contains this text, so a lookup that
    // succeeds or reports twice fails the test.
    EXPECT_CONTROL_FAILURE(control<QLineEdit>(dlg, "txtFirstName"), "frmExample has no control named \"txtFirstName\"");
    EXPECT_CONTROL_FAILURE(control<QLineEdit>(dlg, "lblCaption(0)"),
                           "control \"lblCaption(0)\" of frmExample is a QLabel, not a QLineEdit");
    // From here the name is ambiguous, and the helper must report the count instead of returning
    // the first match.
    auto* twin = new QLineEdit(&dlg);
    twin->setObjectName("txtLastName");
    EXPECT_CONTROL_FAILURE(control<QLineEdit>(dlg, "txtLastName"), "frmExample has 2 controls named \"txtLastName\"");
}

} // namespace
