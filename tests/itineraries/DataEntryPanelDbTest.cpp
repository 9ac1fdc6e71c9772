// The data-entry panel drawn from a category's design on windows of three shapes: with every
// control, without the contact search buttons, and with the boxes and captions alone.
#include "app/AppState.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryPanelUi.h"
#include "logbook/LogbookSeed.h"
#include "platform/Launcher.h"
#include "requests/frmGetContact.h"
#include "support/DeskFixture.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace brv {
namespace {

// A stand-in window holding the panel's controls; markers and contact buttons only when asked.
struct PanelWindow {
    QWidget window;
    DataEntryPanelRows rows;
    PanelWindow(bool markers, bool rolodex) {
        rows.lineCount = new QLabel(&window);
        for (size_t i = 0; i < kDataEntryRows; ++i) {
            rows.label[i] = new QLabel(&window);
            rows.box[i] = new NoteBox(&window);
            rows.c2de[i] = new QLabel(&window);
            if (markers) {
                rows.dnp[i] = new QLabel(&window);
                rows.encY[i] = new QLabel(&window);
                rows.encD[i] = new QLabel("x", &window);
            }
            if (rolodex) rows.rolodex[i] = new QPushButton("->", &window);
        }
    }
    int shownRows() const {
        int n = 0;
        for (size_t i = 0; i < kDataEntryRows; ++i) n += rows.box[i]->isHidden() ? 0 : 1;
        return n;
    }
};

class DataEntryPanelTest : public test::DeskFixture {
protected:
    qint32 dinner = 0, spa = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentInitials = "AB";
        test::LogbookSeed seed(conn);
        dinner = seed.category("Dinner");
        spa = seed.category("Spa");
        DataEntryDesign d;
        d[7] = {"Party & Guests", "", true, true, "1"};
        ASSERT_TRUE(UpdateDEDefinition(dinner, "Dinner", d, App().User));
        DataEntryDesign s;
        s[0] = {"Therapist", "", false, false, "0"};
        s[1] = {"Room", "", false, false, "3"};
        ASSERT_TRUE(UpdateDEDefinition(spa, "Spa", s, App().User));
    }
};

TEST_F(DataEntryPanelTest, OneSlotWithItsMarkersAndContactSearch) {
    Launcher::add(win::frmGetContact.name, [](const WindowRequest& r) { return new QDialog(r.owner); });
    PanelWindow w(true, true);
    w.rows.box[3]->setNote("left from before");
    EXPECT_EQ(LayOutDataEntryRows(w.rows, dinner, Qt::black), 1);
    EXPECT_EQ(w.shownRows(), 1);
    EXPECT_FALSE(w.rows.label[7]->isHidden());
    EXPECT_EQ(w.rows.label[7]->text(), "Party && Guests") << "an ampersand shows as itself";
    EXPECT_EQ(w.rows.c2de[7]->text(), "1");
    EXPECT_FALSE(w.rows.rolodex[7]->isHidden()) << "the contact search of a contact-name row";
    EXPECT_EQ(w.rows.encY[7]->text(), "0-9");
    EXPECT_EQ(w.rows.dnp[7]->text(), "DnP");
    EXPECT_EQ(w.rows.encD[7]->text(), "");
    EXPECT_EQ(w.rows.box[3]->note(), "");
    EXPECT_EQ(w.rows.lineCount->text(), "1");
    EXPECT_EQ(DataEntryPanelValues(w.rows)[7].caption, "Party & Guests");

    // Another category's design: the earlier slot and its contact search go.
    EXPECT_EQ(LayOutDataEntryRows(w.rows, spa, Qt::black), 2);
    EXPECT_TRUE(w.rows.box[7]->isHidden());
    EXPECT_TRUE(w.rows.rolodex[7]->isHidden());
    EXPECT_EQ(w.rows.dnp[7]->text(), "");
    EXPECT_TRUE(w.rows.rolodex[1]->isHidden()) << "code 3 has no contact search";
    EXPECT_EQ(w.rows.c2de[1]->text(), "3");
    EXPECT_EQ(w.rows.lineCount->text(), "2");

    // No design: every slot hidden, the count 0.
    EXPECT_EQ(LayOutDataEntryRows(w.rows, 999, Qt::black), 0);
    EXPECT_EQ(w.shownRows(), 0);
    EXPECT_EQ(w.rows.lineCount->text(), "0");
}

TEST_F(DataEntryPanelTest, WindowsWithoutMarkersOrContactSearch) {
    // The contact picker not offered: no contact search even for a contact-name row.
    PanelWindow full(true, true);
    LayOutDataEntryRows(full.rows, dinner, Qt::black);
    EXPECT_TRUE(full.rows.rolodex[7]->isHidden());

    PanelWindow bare(false, false);
    EXPECT_EQ(LayOutDataEntryRows(bare.rows, dinner, Qt::black), 1);
    EXPECT_FALSE(bare.rows.box[7]->isHidden());
    EXPECT_EQ(bare.rows.c2de[7]->text(), "1");
    // Without the numbers-only marker every key passes.
    EXPECT_TRUE(DataEntryKeyAllowed(bare.rows, 7, QChar('x')));
    EXPECT_FALSE(DataEntryKeyAllowed(full.rows, 7, QChar('x')));
    EXPECT_TRUE(DataEntryKeyAllowed(full.rows, 7, QChar('5')));
}

} // namespace
} // namespace brv
