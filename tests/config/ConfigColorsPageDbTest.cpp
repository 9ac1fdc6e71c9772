// The colour tab of the configuration window: a picked colour holds at once and recolours its
// sample, the swap buttons, the alternating colours without a sample, and the store with the
// alternating flag inside the caller's transaction.
#include "app/AppState.h"
#include "app/GridColors.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "config/frmConfigOptColors.h"
#include "platform/Vb.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <stdexcept>

using namespace brv;
using namespace brv::test;

namespace {

class ConfigColorsTest : public DeskFixture {
protected:
    QDialog dlg;
    int changes = 0;
    ConfigColorsPage* page = nullptr;

    void SetUp() override {
        DeskFixture::SetUp();
        page = new ConfigColorsPage(&dlg, [this] { ++changes; });
        page->load();
    }
    ColorPicker* picker(const QString& name) { return control<ColorPicker>(dlg, name); }
    QLineEdit* sample(const QString& name) { return control<QLineEdit>(dlg, "txtSample" + name); }
    // A sample's fore and back colour as numbers.
    std::pair<qint64, qint64> shown(const QString& name) {
        const QPalette p = sample(name)->palette();
        return {vb::numberFromColor(p.color(QPalette::Text)), vb::numberFromColor(p.color(QPalette::Base))};
    }
};

const char* const kSamples[] = {"Complete", "Pending", "Incomplete", "Cancelled", "OnHold", "AllOthers"};

TEST_F(ConfigColorsTest, LoadShowsTheColoursTheFlagAndTheOnHoldName) {
    const GridColorSet& g = App().Options.GridColors;
    EXPECT_EQ(vb::numberFromColor(picker("cpPending(0)")->color()), g.PendingForeColor);
    EXPECT_EQ(vb::numberFromColor(picker("cpAltGrid(1)")->color()), g.GridSearchAltColor2);
    EXPECT_EQ(shown("OnHold"), std::make_pair(qint64(g.OnHoldForeColor), qint64(g.OnHoldBackColor)));
    EXPECT_EQ(sample("Complete")->text(), " Sample Text");
    EXPECT_EQ(page->FindSampleTextbox("cpAllOthers"), sample("AllOthers"));
    EXPECT_EQ(page->FindSampleTextbox("cpAltGrid"), nullptr) << "the alternating colours have no sample";
    EXPECT_TRUE(control<QCheckBox>(dlg, "chkUseAlt")->isChecked());
    EXPECT_EQ(control<QLineEdit>(dlg, "txtOnHold")->text(), "On Hold") << "nothing stored: the default name";

    setSetting(setting::OnHoldName, "Waiting");
    App().Options.GridColors.UseGridAltColor = false;
    page->load();
    EXPECT_EQ(control<QLineEdit>(dlg, "txtOnHold")->text(), "Waiting");
    EXPECT_FALSE(control<QCheckBox>(dlg, "chkUseAlt")->isChecked());
    EXPECT_EQ(changes, 0) << "loading changes nothing";
}

TEST_F(ConfigColorsTest, APickedColourHoldsAtOnceAndRecoloursItsSample) {
    struct Case {
        const char* picker;
        qint32 GridColorSet::*field;
        const char* sample; // "" without one
    };
    const Case cases[] = {
        {"cpPending(1)", &GridColorSet::PendingBackColor, "Pending"},
        {"cpComplete(0)", &GridColorSet::CompleteForeColor, "Complete"},
        {"cpOnHold(1)", &GridColorSet::OnHoldBackColor, "OnHold"},
        {"cpAllOthers(0)", &GridColorSet::AllOthersForeColor, "AllOthers"},
        {"cpAltGrid(0)", &GridColorSet::GridSearchAltColor1, ""},
    };
    const QColor picked(10, 20, 30);
    const qint64 number = vb::numberFromColor(picked);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        changes = 0;
        std::map<QString, std::pair<qint64, qint64>> before;
        for (const char* s : kSamples) before[s] = shown(s);
        ui->colorAnswers.push_back(picked);
        picker(c.picker)->click();
        EXPECT_EQ(App().Options.GridColors.*c.field, number);
        EXPECT_EQ(picker(c.picker)->color(), picked);
        EXPECT_EQ(changes, 1) << "Save becomes the default button";
        for (const char* s : kSamples) {
            if (QLatin1String(s) != QLatin1String(c.sample)) {
                EXPECT_EQ(shown(s), before[s]) << s;
            }
        }
        if (*c.sample) {
            const bool fore = QString(c.picker).endsWith("(0)");
            EXPECT_EQ(fore ? shown(c.sample).first : shown(c.sample).second, number);
        }
    }
    // A cancelled dialog changes nothing.
    const GridColorSet kept = App().Options.GridColors;
    changes = 0;
    ui->colorAnswers.push_back(QColor());
    picker("cpPending(0)")->click();
    EXPECT_EQ(App().Options.GridColors.PendingForeColor, kept.PendingForeColor);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(storedSetting(setting::PendingBackColor).isValid()) << "nothing is stored before the save";
}

TEST_F(ConfigColorsTest, SwappingTwiceGivesBackTheColoursAndTheAlternatingRowHasNoSample) {
    struct Row {
        const char* picker;
        qint32 GridColorSet::*fore;
        qint32 GridColorSet::*back;
        const char* sample;
    };
    const Row rows[] = {
        {"cpIncomplete", &GridColorSet::IncompleteForeColor, &GridColorSet::IncompleteBackColor, "Incomplete"},
        {"cpOnHold", &GridColorSet::OnHoldForeColor, &GridColorSet::OnHoldBackColor, "OnHold"},
        {"cpPending", &GridColorSet::PendingForeColor, &GridColorSet::PendingBackColor, "Pending"},
        {"cpCancelled", &GridColorSet::CancelledForeColor, &GridColorSet::CancelledBackColor, "Cancelled"},
        {"cpComplete", &GridColorSet::CompleteForeColor, &GridColorSet::CompleteBackColor, "Complete"},
        {"cpAllOthers", &GridColorSet::AllOthersForeColor, &GridColorSet::AllOthersBackColor, "AllOthers"},
        {"cpAltGrid", &GridColorSet::GridSearchAltColor1, &GridColorSet::GridSearchAltColor2, ""},
    };
    for (int i = 0; i < 7; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.picker);
        GridColorSet& g = App().Options.GridColors;
        const qint32 fore = g.*r.fore, back = g.*r.back;
        std::map<QString, std::pair<qint64, qint64>> before;
        for (const char* s : kSamples) before[s] = shown(s);
        auto* swap = control<QPushButton>(dlg, QString("pbSwitch(%1)").arg(i));
        changes = 0;

        swap->click();
        EXPECT_EQ(g.*r.fore, back);
        EXPECT_EQ(g.*r.back, fore);
        EXPECT_EQ(vb::numberFromColor(picker(QString(r.picker) + "(0)")->color()), back);
        EXPECT_EQ(vb::numberFromColor(picker(QString(r.picker) + "(1)")->color()), fore);
        for (const char* s : kSamples) {
            if (QLatin1String(s) == QLatin1String(r.sample)) {
                EXPECT_EQ(shown(s), std::make_pair(qint64(back), qint64(fore)));
            } else {
                EXPECT_EQ(shown(s), before[s]) << s;
            }
        }
        swap->click();
        EXPECT_EQ(g.*r.fore, fore);
        EXPECT_EQ(g.*r.back, back);
        for (const char* s : kSamples) EXPECT_EQ(shown(s), before[s]) << s;
        EXPECT_EQ(changes, 2);
    }
}

TEST_F(ConfigColorsTest, StoreWritesInsideTheCallersTransactionAndTheFlagFollowsTheCommit) {
    GridColorSet& g = App().Options.GridColors;
    page->load();
    // Colours picked after the page loaded (a picker sets the application state at once).
    g.CancelledForeColor = 11;
    g.CompleteForeColor = 12;
    g.OnHoldForeColor = 13;
    g.PendingForeColor = 14;
    g.IncompleteForeColor = 15;
    g.AllOthersForeColor = 16;
    g.PendingBackColor = 0;
    control<QCheckBox>(dlg, "chkUseAlt")->click();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(g.UseGridAltColor) << "the flag waits for the save";
    control<QLineEdit>(dlg, "txtOnHold")->setText("Parked ");

    const OptionColors six = page->colors();
    EXPECT_EQ(QStringList({six.cancelled, six.complete, six.onHold, six.pending, six.incomplete, six.allOthers}),
              QStringList({"11", "12", "13", "14", "15", "16"}));

    // A caller's transaction that fails after the store keeps nothing, and the flag stays.
    db::Connection& c = RequireMainConnection();
    EXPECT_THROW(db::inTransaction(c,
                                   [&] {
                                       page->store();
                                       throw std::runtime_error("a later step failed");
                                   }),
                 std::runtime_error);
    EXPECT_FALSE(storedSetting(setting::OnHoldName).isValid());
    EXPECT_FALSE(storedSetting(setting::UseGridAltColor).isValid());
    EXPECT_TRUE(g.UseGridAltColor);

    db::inTransaction(c, [&] { page->store(); });
    EXPECT_TRUE(g.UseGridAltColor) << "the application state changes only once the caller applies it";
    page->applyStored();
    EXPECT_FALSE(g.UseGridAltColor);
    EXPECT_EQ(g.PendingBackColor, 1) << "a black back colour is kept as 1";
    EXPECT_EQ(storedSetting(setting::OnHoldName).toString(), "Parked ") << "as typed";
    EXPECT_EQ(storedSetting(setting::UseGridAltColor).toString(), "False");
    EXPECT_EQ(storedSetting(setting::PendingBackColor).toString(), "1");

    // What was stored loads back as the application state holds it.
    const GridColorSet saved = g;
    App().Options.GridColors = GridColorSet{};
    LoadGridColors();
    EXPECT_EQ(App().Options.GridColors.CompleteForeColor, saved.CompleteForeColor);
    EXPECT_EQ(App().Options.GridColors.PendingBackColor, 1);
    EXPECT_EQ(App().Options.GridColors.AllOthersForeColor, 16);
    EXPECT_FALSE(App().Options.GridColors.UseGridAltColor);
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
