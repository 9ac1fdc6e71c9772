#include "config/frmConfigOptMaps.h"

#include "app/MainConnection.h"
#include "app/Settings.h"
#include "app/modDatabaseCommon.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/modCommonKeys.h"
#include "platform/Db.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brv {

namespace {

constexpr int kMapPointPage = 0;
constexpr int kGooglePage = 1;

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

ConfigMapsPage::ConfigMapsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ConfigMapsPage");
    tcMapProviders = named(new QTabWidget(this), "tcMapProviders");
    tcMapProviders->addTab(buildMapPointPage(), QStringLiteral("MapPoint"));
    tcMapProviders->addTab(buildGooglePage(), QStringLiteral("Google"));
    // The provider decides the page; the user cannot switch.
    tcMapProviders->tabBar()->hide();
    tcMapProviders->setDocumentMode(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tcMapProviders);
    layout->addStretch();
}

QWidget* ConfigMapsPage::buildMapPointPage() {
    auto* page = new QWidget;
    const char* examples[] = {"MapPoint.Application.13\\CLSID", "Software\\Microsoft\\MapPoint\\13.0\\USA"};
    for (int i = 0; i < 4; ++i) {
        txtMapPoint[size_t(i)] = named(new QLineEdit(page), QStringLiteral("txtMapPoint(%1)").arg(i));
        SelectAllOnFocus(txtMapPoint[size_t(i)]);
        if (i < 2) continue;
        txtMapPoint[size_t(i)]->setText(QString::fromLatin1(examples[i - 2]));
        txtMapPoint[size_t(i)]->setReadOnly(true);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Example from MapPoint 2006 (North American Version):"), page), 0, 1);
    const char* hints[] = {"This will be found at HKEY_CLASSES_ROOT",
                           "This will be found at HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(txtMapPoint[size_t(i)], 1 + 2 * i, 0);
        grid->addWidget(txtMapPoint[size_t(i + 2)], 1 + 2 * i, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(hints[i]), page), 2 + 2 * i, 0);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("MapPoint Registry Values"), page));
    layout->addWidget(new QLabel(QStringLiteral("If you have MapPoint installed, please verify the keys from the Registry."), page));
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

QWidget* ConfigMapsPage::buildGooglePage() {
    auto* page = new QWidget;
    txtGoogleURL = named(new QLineEdit(page), "txtGoogleURL");
    LimitToColumn(txtGoogleURL, QStringLiteral("BvSettings"), QStringLiteral("Value"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Google Maps Settings"), page));
    layout->addWidget(new QLabel(QStringLiteral("Enter the URL to the Orvenna Google Maps server location:"), page));
    layout->addWidget(txtGoogleURL);
    layout->addStretch();
    return page;
}

void ConfigMapsPage::load() {
    if (GetSetting(setting::MapProvider).toLower() == QLatin1String("google")) {
        tcMapProviders->setCurrentIndex(kGooglePage);
        txtGoogleURL->setText(GetSetting(setting::MapURL));
        m_loadedURL = txtGoogleURL->text().trimmed();
        return;
    }
    tcMapProviders->setCurrentIndex(kMapPointPage);
    // Keys that cannot be read leave their boxes as they are, and the save leaves them alone.
    if (const auto keys = GetMapPointSettings()) {
        txtMapPoint[0]->setText((*keys)[0]);
        txtMapPoint[1]->setText((*keys)[1]);
        m_loadedKeys = mapPointKeys();
        m_mapPointLoaded = true;
    }
}

std::array<QString, 2> ConfigMapsPage::mapPointKeys() const { return {txtMapPoint[0]->text(), txtMapPoint[1]->text()}; }

void ConfigMapsPage::store() {
    const QString url = txtGoogleURL->text().trimmed();
    if (url.isEmpty() || url == m_loadedURL) return;
    WriteSetting(RequireMainConnection(), setting::MapURL, url);
}

void ConfigMapsPage::committed() {
    if (const QString url = txtGoogleURL->text().trimmed(); !url.isEmpty()) m_loadedURL = url;
    if (m_mapPointLoaded) m_loadedKeys = mapPointKeys();
}

} // namespace brv
