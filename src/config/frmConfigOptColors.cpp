#include "config/frmConfigOptColors.h"

#include "app/AppState.h"
#include "app/GridColors.h"
#include "app/MainConnection.h"
#include "app/Settings.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "platform/Db.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>
#include <tuple>

namespace brv {

namespace {

// One row of colours: its pickers, its swap button (the row's index), its sample and the two
// colours it holds.
struct Row {
    const char* picker;   // the pickers' name; the sample's follows from it
    const char* caption;  // "" where the on-hold name stands in its place
    qint32 GridColorSet::*fore;
    qint32 GridColorSet::*back;
    bool sample;
};

// By swap-button index.
const Row kRows[] = {
    {"cpIncomplete", "Incomplete:", &GridColorSet::IncompleteForeColor, &GridColorSet::IncompleteBackColor, true},
    {"cpOnHold", "", &GridColorSet::OnHoldForeColor, &GridColorSet::OnHoldBackColor, true},
    {"cpPending", "Pending:", &GridColorSet::PendingForeColor, &GridColorSet::PendingBackColor, true},
    {"cpCancelled", "Cancelled:", &GridColorSet::CancelledForeColor, &GridColorSet::CancelledBackColor, true},
    {"cpComplete", "Complete:", &GridColorSet::CompleteForeColor, &GridColorSet::CompleteBackColor, true},
    {"cpAllOthers", "", &GridColorSet::AllOthersForeColor, &GridColorSet::AllOthersBackColor, true},
    {"cpAltGrid", "", &GridColorSet::GridSearchAltColor1, &GridColorSet::GridSearchAltColor2, false},
};
constexpr int kRowCount = int(std::size(kRows));
constexpr int kAllOthers = 5;
constexpr int kAltGrid = 6;
// The statuses in the order their frame shows them.
constexpr int kStatusOrder[] = {4, 2, 0, 3, 1};

const QString kSampleText = QStringLiteral(" Sample Text");

QString pickerName(int row, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(kRows[row].picker)).arg(index); }

} // namespace

ColorPicker::ColorPicker(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setColor(Qt::white);
}

void ColorPicker::setColor(const QColor& color) {
    m_color = color;
    QPixmap swatch(16, 16);
    swatch.fill(color);
    QPainter frame(&swatch);
    frame.setPen(Qt::gray);
    frame.drawRect(0, 0, 15, 15);
    frame.end();
    setIcon(QIcon(swatch));
}

ConfigColorsPage::ConfigColorsPage(QWidget* parent, std::function<void()> changed)
    : QWidget(parent), m_changed(std::move(changed)) {
    setObjectName("ConfigColorsPage");
    m_pickers.resize(size_t(kRowCount));
    std::array<QPushButton*, kRowCount> swaps{};
    std::array<QLineEdit*, kRowCount> samples{};
    const QIcon swapIcon = style()->standardIcon(QStyle::SP_BrowserReload);
    txtOnHold = named(new QLineEdit(this), "txtOnHold");
    LimitToColumn(txtOnHold, QStringLiteral("BvSettings"), QStringLiteral("Value"));
    txtOnHold->setMaximumWidth(120);
    // Controls in the order the page tabs through them: the statuses, the flag, the rest.
    auto makeRow = [&](int r) {
        const bool alternating = r == kAltGrid;
        for (int i = 0; i < 2; ++i) {
            const QString caption = alternating ? QStringLiteral("Back Color %1").arg(i + 1)
                                                : QString::fromLatin1(i == 0 ? "Font Color" : "Back Color");
            m_pickers[size_t(r)][size_t(i)] = named(new ColorPicker(caption, this), pickerName(r, i));
            connect(m_pickers[size_t(r)][size_t(i)], &QPushButton::clicked, this, [this, r, i] { picker_Click(r, i); });
        }
        swaps[size_t(r)] = named(new QPushButton(swapIcon, QStringLiteral("Switch Font Color with Back Color"), this),
                                 QStringLiteral("pbSwitch(%1)").arg(r));
        swaps[size_t(r)]->setAutoDefault(false);
        connect(swaps[size_t(r)], &QPushButton::clicked, this, [this, r] { pbSwitch_Click(r); });
        if (!kRows[r].sample) return;
        auto* sample = named(new QLineEdit(kSampleText, this),
                             QStringLiteral("txtSample") + QLatin1String(kRows[r].picker).mid(2));
        sample->setReadOnly(true);
        sample->setFocusPolicy(Qt::NoFocus);
        sample->setMaximumWidth(120);
        samples[size_t(r)] = sample;
    };

    auto* statuses = new QGroupBox(QStringLiteral("Show Logbook Entries in Selected Color:"), this);
    auto* statusGrid = new QGridLayout(statuses);
    int line = 0;
    for (int r : kStatusOrder) {
        makeRow(r);
        if (r == 1) statusGrid->addWidget(txtOnHold, line, 0);
        else statusGrid->addWidget(new QLabel(QString::fromLatin1(kRows[r].caption), statuses), line, 0);
        statusGrid->addWidget(m_pickers[size_t(r)][0], line, 1);
        statusGrid->addWidget(m_pickers[size_t(r)][1], line, 2);
        statusGrid->addWidget(swaps[size_t(r)], line, 3);
        statusGrid->addWidget(samples[size_t(r)], line, 4);
        ++line;
    }
    chkUseAlt = named(new QCheckBox(QStringLiteral("Use the Alternating Grid colors shown below"), statuses), "chkUseAlt");
    connect(chkUseAlt, &QCheckBox::clicked, this, [this] { chkUseAlt_Click(); });
    auto* note = new QLabel(QStringLiteral("If you select to use the Alternating Grid color then the Brevane will "
                                           "ignore the Back Colors you have selected above."),
                            statuses);
    note->setWordWrap(true);
    statusGrid->addWidget(chkUseAlt, line++, 0, 1, 5);
    statusGrid->addWidget(note, line, 0, 1, 5);
    statusGrid->setColumnStretch(5, 1);

    auto* others = new QGroupBox(QStringLiteral("Other Color Options"), this);
    auto* otherGrid = new QGridLayout(others);
    makeRow(kAllOthers);
    makeRow(kAltGrid);
    otherGrid->addWidget(new QLabel(QStringLiteral("Show All Other Color Coded Entries in Selected Color:"), others),
                         0, 0, 1, 4);
    otherGrid->addWidget(new QLabel(QStringLiteral("Alternating Color for All Other Grid Search Results"), others), 2,
                         0, 1, 4);
    for (int r : {kAllOthers, kAltGrid}) {
        const int at = r == kAllOthers ? 1 : 3;
        otherGrid->addWidget(m_pickers[size_t(r)][0], at, 1);
        otherGrid->addWidget(m_pickers[size_t(r)][1], at, 2);
        otherGrid->addWidget(swaps[size_t(r)], at, 3);
        if (samples[size_t(r)]) otherGrid->addWidget(samples[size_t(r)], at, 4);
    }
    otherGrid->setColumnMinimumWidth(0, 12);
    otherGrid->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(statuses);
    layout->addWidget(others);
    layout->addStretch();
}

void ConfigColorsPage::load() {
    for (int r = 0; r < kRowCount; ++r) showRow(r);
    chkUseAlt->setChecked(App().Options.GridColors.UseGridAltColor);
    txtOnHold->setText(GetSetting(setting::OnHoldName));
    m_loaded = App().Options.GridColors;
    m_loadedOnHold = txtOnHold->text();
}

void ConfigColorsPage::showRow(int r) {
    const GridColorSet& colors = App().Options.GridColors;
    const Row& row = kRows[r];
    m_pickers[size_t(r)][0]->setColor(vb::colorFromNumber(colors.*row.fore));
    m_pickers[size_t(r)][1]->setColor(vb::colorFromNumber(colors.*row.back));
    if (row.sample) SetSampleTextColors(QLatin1String(row.picker), colors.*row.fore, colors.*row.back);
}

namespace {

OptionColors foreColors(const GridColorSet& g) {
    auto text = [](qint32 color) { return QString::number(color); };
    return {text(g.CancelledForeColor), text(g.CompleteForeColor),   text(g.OnHoldForeColor),
            text(g.PendingForeColor),   text(g.IncompleteForeColor), text(g.AllOthersForeColor)};
}

} // namespace

OptionColors ConfigColorsPage::colors() const { return foreColors(App().Options.GridColors); }

OptionColors ConfigColorsPage::loadedColors() const { return foreColors(m_loaded); }

void ConfigColorsPage::store() {
    GridColorSet colors = App().Options.GridColors;
    colors.UseGridAltColor = chkUseAlt->isChecked();
    db::Connection& c = RequireMainConnection();
    db::inTransaction(c, [&] {
        WriteGridColors(c, colors, &m_loaded);
        if (txtOnHold->text() != m_loadedOnHold) WriteSetting(c, setting::OnHoldName, txtOnHold->text());
    });
    m_storedFlag = colors.UseGridAltColor;
    m_stored = {colors, txtOnHold->text()};
}

void ConfigColorsPage::applyStored() {
    if (m_stored) {
        std::tie(m_loaded, m_loadedOnHold) = *m_stored;
        m_stored.reset();
    }
    if (!m_storedFlag) return;
    GridColorSet& colors = App().Options.GridColors;
    colors.UseGridAltColor = *m_storedFlag;
    KeepBackColorsVisible(colors);
    m_storedFlag.reset();
}

QLineEdit* ConfigColorsPage::FindSampleTextbox(const QString& pickerName) const {
    const QString name = QStringLiteral("txtSample") + pickerName.mid(2);
    return findChild<QLineEdit*>(name);
}

void ConfigColorsPage::SetSampleTextColors(const QString& pickerName, qint32 foreColor, qint32 backColor) {
    QLineEdit* sample = FindSampleTextbox(pickerName);
    if (!sample) return;
    QPalette colors = sample->palette();
    colors.setColor(QPalette::Text, vb::colorFromNumber(foreColor));
    colors.setColor(QPalette::Base, vb::colorFromNumber(backColor));
    sample->setPalette(colors);
}

void ConfigColorsPage::picker_Click(int row, int index) {
    if (row < 0 || row >= kRowCount || index < 0 || index > 1) return;
    ColorPicker* picker = m_pickers[size_t(row)][size_t(index)];
    const QColor picked = Ui().chooseColor(picker->color());
    if (!picked.isValid()) return;
    GridColorSet& colors = App().Options.GridColors;
    colors.*(index == 0 ? kRows[row].fore : kRows[row].back) = qint32(vb::numberFromColor(picked));
    showRow(row);
    if (m_changed) m_changed();
}

void ConfigColorsPage::pbSwitch_Click(int index) {
    if (index < 0 || index >= kRowCount) return;
    GridColorSet& colors = App().Options.GridColors;
    std::swap(colors.*kRows[index].fore, colors.*kRows[index].back);
    showRow(index);
    if (m_changed) m_changed();
}

void ConfigColorsPage::chkUseAlt_Click() {
    if (m_changed) m_changed();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptColors.cpp"
