// The partner settings tab of "Interface Options": what a new window shows of the stored
// settings (the partner number's default, an unknown category, a caption that differs in
// letter case, a number without a value), what "Save" stores (blank numbers, the order of the
// element lists), the category's field captions, and the keys the number boxes take.
#include "app/AppState.h"
#include "app/UserState.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptPartner.h"
#include "logbook/LogbookSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

const QStringList kDiningFields{"Restaurant:", "Guests:", "Time:", "Confirmation:", "Notes:", "Phone:"};

class PartnerSettingsTab : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.IsAuthorized = true;
        LogbookSeed seed(conn);
        seed.category("Spa");
        const qint32 dining = seed.category("Dining");
        // Written out of slot order: the lists show them by slot.
        for (int i = int(kDiningFields.size()) - 1; i >= 0; --i)
            seed.designField(dining, kDiningFields[i], {{"SequenceNo", i + 1}});
        seed.designField(seed.category("Limousine"), "Car:", {{"SequenceNo", 1}});
    }
    void storeSettings(const QString& category, const QStringList& elements) {
        setOption(opt::OTHotelID, 5.0);
        setOption(opt::OTPartnerID, 31);
        setOption(opt::OTAreaID, 12.0);
        setOption(opt::MetroArea, "Bay Area");
        setOption(opt::OTCategory, category);
        const TextOption keys[] = {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation, opt::OTNotes, opt::OTPhone};
        for (int i = 0; i < 6; ++i) setOption(keys[i], elements.value(i));
    }
    QString text(const char* name) { return control<QLineEdit>(*window, name)->text(); }
    QComboBox* list(const QString& name) { return control<QComboBox>(*window, name); }
    QComboBox* element(int i) { return list(QString("cboDEElement(%1)").arg(i)); }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // The chosen text of each element list ("" for none).
    QStringList chosenElements() {
        QStringList out;
        for (int i = 0; i < 6; ++i) out << (element(i)->currentIndex() < 0 ? QString() : element(i)->currentText());
        return out;
    }
    void open() { window = std::make_unique<frmInterfaceOpt>(); }
    std::unique_ptr<frmInterfaceOpt> window;
};

} // namespace

TEST_F(PartnerSettingsTab, ShowsTheStoredSettings) {
    const QStringList stored{"Restaurant:", "Guests:", "Time:", "Confirmation:", "Notes:", "Phone:"};
    const struct {
        const char* label;
        QString category;
        QStringList elements;
        QString chosenCategory;
        QStringList chosen;
    } cases[] = {
        {"every setting found", "Dining", stored, "Dining", stored},
        {"a caption in other letters is not chosen", "Dining",
         {"restaurant:", "Guests:", "TIME:", "Confirmation:", "Notes:", "Phone"}, "Dining",
         {"", "Guests:", "", "Confirmation:", "Notes:", ""}},
        {"a category no longer offered chooses nothing", "Golf", stored, "", {"", "", "", "", "", ""}},
        {"a category's name in other letters is another", "dining", stored, "", {"", "", "", "", "", ""}},
    };
    setSetting(setting::OTResPhone, "415 555 0100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        storeSettings(c.category, c.elements);
        open();
        EXPECT_EQ(text("txtOTHotelID"), "5");
        EXPECT_EQ(text("txtOTPartnerID"), "31");
        EXPECT_EQ(text("txtOTAreaID"), "12");
        EXPECT_EQ(text("txtOTMetroName"), "Bay Area");
        EXPECT_EQ(text("txtPhone"), "415 555 0100");
        EXPECT_EQ(items(list("cboCategory(0)")), (QStringList{"Dining", "Limousine", "Spa"}));
        EXPECT_EQ(list("cboCategory(0)")->currentIndex() < 0 ? QString() : list("cboCategory(0)")->currentText(),
                  c.chosenCategory);
        EXPECT_EQ(chosenElements(), c.chosen);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(items(element(i)), c.chosenCategory.isEmpty() ? QStringList() : kDiningFields);
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
}

TEST_F(PartnerSettingsTab, ANumberWithoutValueIsReportedAndWithoutAStoredRowTheBoxesKeepTheirDefaults) {
    storeSettings("Dining", kDiningFields);
    storeOption(opt::OTHotelID, QVariant());
    open();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetOpenTableA")) << ui->messages[0].text.toStdString();
    ui->messages.clear();

    execute("DELETE FROM GlobalValues");
    open();
    EXPECT_EQ(text("txtOTPartnerID"), "29");
    EXPECT_EQ(text("txtOTHotelID"), "");
    EXPECT_EQ(list("cboCategory(0)")->currentIndex(), -1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(PartnerSettingsTab, SaveStoresEveryBoxBlankNumbersAsTheirDefaults) {
    storeSettings("Spa", {});
    open();
    // Blank numbers, blanks only included.
    control<QLineEdit>(*window, "txtOTHotelID")->setText("");
    control<QLineEdit>(*window, "txtOTPartnerID")->setText("  ");
    control<QLineEdit>(*window, "txtOTAreaID")->setText("");
    control<QLineEdit>(*window, "txtOTMetroName")->setText("O'Hare Area");
    control<QLineEdit>(*window, "txtPhone")->setText("312 555 0199");
    list("cboCategory(0)")->setCurrentIndex(list("cboCategory(0)")->findText("Dining"));
    // Each list its own caption: the lists feed the settings in their own order.
    for (int i = 0; i < 6; ++i) element(i)->setCurrentIndex(i);
    window->partnerPage->cmdSaveOptions_Click();

    EXPECT_EQ(text("txtOTHotelID"), "0");
    EXPECT_EQ(text("txtOTPartnerID"), "29");
    EXPECT_EQ(text("txtOTAreaID"), "0");
    EXPECT_EQ(storedOption(opt::OTHotelID).toDouble(), 0.0);
    EXPECT_EQ(storedOption(opt::OTPartnerID).toInt(), 29);
    EXPECT_EQ(storedOption(opt::OTAreaID).toDouble(), 0.0);
    EXPECT_EQ(storedOption(opt::MetroArea).toString(), "O'Hare Area");
    EXPECT_EQ(storedOption(opt::OTCategory).toString(), "Dining");
    const TextOption keys[] = {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation, opt::OTNotes, opt::OTPhone};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(storedOption(keys[i]).toString(), kDiningFields[i]) << i;
    EXPECT_EQ(storedSetting(setting::OTResPhone).toString(), "312 555 0199");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // Numbers as typed; a window opened afterwards shows what was stored.
    control<QLineEdit>(*window, "txtOTHotelID")->setText("1,234");
    control<QLineEdit>(*window, "txtOTPartnerID")->setText("7");
    window->partnerPage->cmdSaveOptions_Click();
    open();
    EXPECT_EQ(text("txtOTHotelID"), "1234");
    EXPECT_EQ(text("txtOTPartnerID"), "7");
    EXPECT_EQ(chosenElements(), kDiningFields);
}

TEST_F(PartnerSettingsTab, ChoosingACategoryOffersItsCaptionsInEveryElementList) {
    storeSettings("Dining", kDiningFields);
    open();
    App().LastActivityTime = {};
    list("cboCategory(0)")->setCurrentIndex(list("cboCategory(0)")->findText("Limousine"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(items(element(i)), QStringList{"Car:"}) << i;
        EXPECT_EQ(element(i)->currentIndex(), -1) << i << " nothing chosen";
    }
    EXPECT_TRUE(App().LastActivityTime.isValid());
    // A category without fields empties them.
    list("cboCategory(0)")->setCurrentIndex(list("cboCategory(0)")->findText("Spa"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(element(i)->count(), 0) << i;
}

TEST_F(PartnerSettingsTab, TheNumberBoxesTakeDigitsAndNumberSignsOnly) {
    open();
    for (const char* name : {"txtOTHotelID", "txtOTPartnerID", "txtOTAreaID", "txtOTMetroName", "txtPhone"}) {
        auto* box = control<QLineEdit>(*window, name);
        box->clear();
        for (const QChar ch : QStringLiteral("1a2-3.,4 x")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(box, &key);
        }
        const bool numeric = QByteArray(name) != "txtOTMetroName" && QByteArray(name) != "txtPhone";
        EXPECT_EQ(box->text(), numeric ? QString("12-3.,4") : QString("1a2-3.,4 x")) << name;
    }
}
