#include "interfaces/frmInterfaceOptVertilinc.h"

#include "app/AppState.h"
#include "app/SettingKeys.h"
#include "app/Settings.h"
#include "contacts/ContactItems.h"
#include "contacts/Keywords.h"
#include "interfaces/VertilincChoices.h"
#include "interfaces/frmInterfaceOpt.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace brv {

namespace {

// The column holding the name: 0 on the keyword grids, 1 on the type grids (after the order).
constexpr int kKeywordName = 0;
constexpr int kTypeName = 1;

void layOutInterfaceOptVertilinc(FlexGrid& grid, std::initializer_list<std::pair<const char*, int>> columns) {
    grid.setRows(1);
    grid.setCols(int(columns.size()));
    int c = 0;
    for (const auto& [header, width] : columns) {
        grid.setTextMatrix(0, c, QString::fromLatin1(header));
        grid.setColWidth(c, width);
        grid.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        ++c;
    }
}

FlexGrid* makeGrid(QWidget* parent, const char* name) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QLatin1String(name));
    return grid;
}

// Appends the double-clicked row's name to the chosen grid; the header or an empty grid adds
// nothing. The same name may be chosen twice.
void addChosen(FlexGrid& available, FlexGrid& chosen, int mouseRow, int nameColumn) {
    if (mouseRow < 1 || available.rows() < 2 || mouseRow >= available.rows()) return;
    available.setHighLight(true);
    available.setRow(mouseRow);
    available.setCol(0);
    available.setColSel(available.cols() - 1);
    chosen.setRows(chosen.rows() + 1);
    chosen.setTextMatrix(chosen.rows() - 1, nameColumn, available.textMatrix(mouseRow, nameColumn));
}

// Takes the double-clicked row out; the only row goes wherever the click landed.
void removeChosen(FlexGrid& chosen, int mouseRow) {
    chosen.setHighLight(false);
    const int dataRows = chosen.rows() - 1;
    if (mouseRow >= 1 && mouseRow < chosen.rows() && dataRows > 1) {
        chosen.setRow(mouseRow);
        chosen.setCol(0);
        chosen.setColSel(chosen.cols() - 1);
        chosen.removeItem(mouseRow);
    } else if (dataRows == 1) {
        chosen.setRows(1);
    }
}

QStringList names(const FlexGrid& grid, int nameColumn) {
    QStringList out;
    for (int r = 1; r < grid.rows(); ++r) out << grid.textMatrix(r, nameColumn);
    return out;
}

} // namespace

InterfaceVertilincPage::InterfaceVertilincPage(frmInterfaceOpt& window) : m_window(window) {
    chkEnableV = new QCheckBox(QStringLiteral("Enable the Vertilinc Interface"), this);
    chkEnableV->setObjectName("chkEnableV");
    grdKeywords = makeGrid(this, "grdKeywords");
    grdKeywordsS = makeGrid(this, "grdKeywordsS");
    grdTypes = makeGrid(this, "grdTypes");
    grdTypesS = makeGrid(this, "grdTypesS");
    cmdSaveV = new QPushButton(QStringLiteral("Save"), this);
    cmdSaveV->setObjectName("cmdSaveV");
    cmdSaveV->setAutoDefault(false);

    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(QStringLiteral("Double-Click to Select the Vertilinc Contact Keywords "), this), 0, 0, 1, 2);
    grids->addWidget(new QLabel(QStringLiteral("Available"), this), 1, 0);
    grids->addWidget(new QLabel(QStringLiteral("Selected"), this), 1, 1);
    grids->addWidget(grdKeywords, 2, 0);
    grids->addWidget(grdKeywordsS, 2, 1);
    grids->addWidget(new QLabel(QStringLiteral("Double-Click to Select the Vertilinc Contact Types "), this), 3, 0, 1, 2);
    grids->addWidget(new QLabel(QStringLiteral("Available"), this), 4, 0);
    grids->addWidget(new QLabel(QStringLiteral("Selected"), this), 4, 1);
    grids->addWidget(grdTypes, 5, 0);
    grids->addWidget(grdTypesS, 5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkEnableV);
    layout->addLayout(grids, 1);
    layout->addWidget(cmdSaveV, 0, Qt::AlignLeft);

    connect(grdKeywords, &FlexGrid::doubleClicked, this, [this] { grdKeywords_DblClick(grdKeywords->mouseRow()); });
    connect(grdKeywordsS, &FlexGrid::doubleClicked, this, [this] { grdKeywordsS_DblClick(grdKeywordsS->mouseRow()); });
    connect(grdTypes, &FlexGrid::doubleClicked, this, [this] { grdTypes_DblClick(grdTypes->mouseRow()); });
    connect(grdTypesS, &FlexGrid::doubleClicked, this, [this] { grdTypesS_DblClick(grdTypesS->mouseRow()); });
    connect(chkEnableV, &QCheckBox::clicked, this, [this] { cmdSaveV->setDefault(true); });
    connect(cmdSaveV, &QPushButton::clicked, this, [this] { cmdSaveV_Click(); });
}

void InterfaceVertilincPage::FormatGrids() {
    layOutInterfaceOptVertilinc(*grdKeywords, {{"Contact Keyword", 2350}, {"", 255}});
    layOutInterfaceOptVertilinc(*grdKeywordsS, {{"Contact Keyword", 2350}, {"", 255}});
    for (FlexGrid* grid : {grdTypes, grdTypesS})
        layOutInterfaceOptVertilinc(*grid, {{"Order", 0}, {"Contact Type", 2350}, {"", 255}, {"0", 0}, {"Type of Type", 0}});
}

void InterfaceVertilincPage::loadChoices() {
    chkEnableV->setChecked(GetSetting(setting::Vertilinc));
    grdTypes->setRows(1);
    for (const ContactTypeRow& type : GetContactTypes()) {
        const int r = grdTypes->rows();
        grdTypes->setRows(r + 1);
        grdTypes->setTextMatrix(r, 0, QString::number(type.sequence));
        grdTypes->setTextMatrix(r, kTypeName, type.description);
        grdTypes->setTextMatrix(r, 3, QString::number(type.typeId));
        grdTypes->setTextMatrix(r, 4, type.kind);
    }
    grdKeywords->setRows(1);
    for (const KeywordItem& keyword : GetAllKeywords()) {
        grdKeywords->setRows(grdKeywords->rows() + 1);
        grdKeywords->setTextMatrix(grdKeywords->rows() - 1, kKeywordName, keyword.keyword);
    }
    const VertilincValues chosen = GetVValues();
    grdKeywordsS->setRows(1);
    for (const QString& name : chosen.keywords) {
        grdKeywordsS->setRows(grdKeywordsS->rows() + 1);
        grdKeywordsS->setTextMatrix(grdKeywordsS->rows() - 1, kKeywordName, name);
    }
    grdTypesS->setRows(1);
    for (const QString& name : chosen.types) {
        grdTypesS->setRows(grdTypesS->rows() + 1);
        grdTypesS->setTextMatrix(grdTypesS->rows() - 1, kTypeName, name);
    }
    m_loaded = {chkEnableV->isChecked(), chosenKeywords(), chosenTypes()};
}

void InterfaceVertilincPage::grdKeywords_DblClick(int mouseRow) {
    addChosen(*grdKeywords, *grdKeywordsS, mouseRow, kKeywordName);
}
void InterfaceVertilincPage::grdKeywordsS_DblClick(int mouseRow) { removeChosen(*grdKeywordsS, mouseRow); }
void InterfaceVertilincPage::grdTypes_DblClick(int mouseRow) { addChosen(*grdTypes, *grdTypesS, mouseRow, kTypeName); }
void InterfaceVertilincPage::grdTypesS_DblClick(int mouseRow) { removeChosen(*grdTypesS, mouseRow); }

QStringList InterfaceVertilincPage::chosenKeywords() const { return names(*grdKeywordsS, kKeywordName); }
QStringList InterfaceVertilincPage::chosenTypes() const { return names(*grdTypesS, kTypeName); }

void InterfaceVertilincPage::cmdSaveV_Click() {
    App().LastActivityTime = Clock::now();
    // Only what the tab changed is stored. Switched off, the choices are emptied; the grids
    // keep showing them, so a save with the switch on again stores them anew.
    if (const auto stored = SaveVertilincChoices({chkEnableV->isChecked(), chosenKeywords(), chosenTypes()}, m_loaded))
        m_loaded = *stored;
    m_window.cmdExit->setFocus();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOptVertilinc.cpp"
