#include "config/frmConfigOptMaps.h"

#include "app/Settings.h"
#include "common/ColumnLimits.h"
#include "common/NamedWidgets.h"
#include "common/modCommonKeys.h"
#include "config/RouteServiceChecks.h"
#include "platform/CAFileCheck.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brv {

namespace {

constexpr int kWebMapPage = 0;
constexpr int kRoutePage = 1;
const QString kTitle = QStringLiteral("Mapping Options");

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setMinimumWidth(1);
    return label;
}

QLineEdit* settingBox(QWidget* parent, const char* name) {
    auto* box = named(new QLineEdit(parent), QLatin1String(name));
    LimitToColumn(box, QStringLiteral("BvSettings"), QStringLiteral("Value"));
    SelectAllOnFocus(box);
    return box;
}

} // namespace

ConfigMapsPage::ConfigMapsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ConfigMapsPage");
    optMapProvider[0] = named(new QRadioButton(QStringLiteral("Open the web map page"), this), "optMapProvider(0)");
    optMapProvider[1] = named(new QRadioButton(QStringLiteral("Print directions and route maps from the route service"), this),
                              "optMapProvider(1)");
    auto* choice = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        choice->addButton(optMapProvider[size_t(i)], i);
        connect(optMapProvider[size_t(i)], &QRadioButton::clicked, this, [this, i] { optMapProvider_Click(i); });
    }
    tcMapProviders = named(new QTabWidget(this), "tcMapProviders");
    tcMapProviders->addTab(buildWebMapPage(), QStringLiteral("Google"));
    tcMapProviders->addTab(buildRoutePage(), QStringLiteral("Routes"));
    // The option buttons choose the page.
    tcMapProviders->tabBar()->hide();
    tcMapProviders->setDocumentMode(true);
    optMapProvider[0]->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(QStringLiteral("Maps and Directions"), this));
    layout->addWidget(optMapProvider[0]);
    layout->addWidget(optMapProvider[1]);
    layout->addSpacing(8);
    layout->addWidget(tcMapProviders);
    layout->addStretch();
}

QWidget* ConfigMapsPage::buildWebMapPage() {
    auto* page = new QWidget;
    txtGoogleURL = settingBox(page, "txtGoogleURL");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading(QStringLiteral("Google Maps Settings"), page));
    layout->addWidget(new QLabel(QStringLiteral("Enter the URL to the Orvenna Google Maps server location:"), page));
    layout->addWidget(txtGoogleURL);
    layout->addStretch();
    return page;
}

QWidget* ConfigMapsPage::buildRoutePage() {
    auto* page = new QWidget;
    txtGeocoderURL = settingBox(page, "txtGeocoderURL");
    txtRouterURL = settingBox(page, "txtRouterURL");
    txtTileURL = settingBox(page, "txtTileURL");
    txtRouteContact = settingBox(page, "txtRouteContact");
    txtRouteCAFile = settingBox(page, "txtRouteCAFile");
    txtGeocoderURL->setPlaceholderText(QStringLiteral("https://nominatim.example.org"));
    txtRouterURL->setPlaceholderText(QStringLiteral("https://router.example.org"));
    txtTileURL->setPlaceholderText(QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png"));
    txtRouteContact->setPlaceholderText(QStringLiteral("concierge@hotel.example"));
    cmdRouteCAFile = named(new QPushButton(QStringLiteral("Browse..."), page), "cmdRouteCAFile");
    cmdRouteCAFile->setAutoDefault(false);
    connect(cmdRouteCAFile, &QPushButton::clicked, this, [this] { cmdRouteCAFile_Click(); });

    auto* grid = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Address search service (Nominatim):", txtGeocoderURL},
        {"Route service (OSRM):", txtRouterURL},
        {"Map tiles (optional, with {z}, {x} and {y}):", txtTileURL},
        {"Contact for the services' operators:", txtRouteContact},
        {"Trusted certificates (optional CA file):", txtRouteCAFile},
    };
    int r = 0;
    for (const auto& [caption, box] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), page), r, 0);
        grid->addWidget(box, r++, 1);
    }
    grid->addWidget(cmdRouteCAFile, r - 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading(QStringLiteral("Route Service Settings"), page));
    layout->addWidget(note(QStringLiteral("Your own services, or public ones whose usage policies you keep.  The desk "
                                          "sends them addresses only, never the name of a guest, a contact or a place."),
                           page));
    layout->addLayout(grid);
    layout->addWidget(note(QStringLiteral("The contact (an e-mail address or web page) goes with every request, as "
                                          "the operators of public services ask.  Without a certificate file the "
                                          "system's certificates are trusted."),
                           page));
    layout->addStretch();
    return page;
}

bool ConfigMapsPage::routesChosen() const { return optMapProvider[1]->isChecked(); }

ConfigMapsPage::Services ConfigMapsPage::services() const {
    return {routesChosen(), txtGeocoderURL->text().trimmed(), txtRouterURL->text().trimmed()};
}

void ConfigMapsPage::load() {
    const bool web = GetSetting(setting::MapProvider).toLower() == QLatin1String("google");
    optMapProvider[web ? 0 : 1]->setChecked(true);
    tcMapProviders->setCurrentIndex(web ? kWebMapPage : kRoutePage);
    txtGoogleURL->setText(GetSetting(setting::MapURL));
    const std::pair<QLineEdit*, TextSetting> boxes[] = {
        {txtGeocoderURL, setting::RouteGeocoderURL}, {txtRouterURL, setting::RouteRouterURL},
        {txtTileURL, setting::RouteTileURL},         {txtRouteContact, setting::RouteContact},
        {txtRouteCAFile, setting::RouteCAFile},
    };
    for (const auto& [box, key] : boxes) box->setText(GetSetting(key));
    m_loaded = services();
}

void ConfigMapsPage::committed() { m_loaded = services(); }

void ConfigMapsPage::putSettings(std::vector<std::pair<TextSetting, QString>>& settings) const {
    settings.push_back({setting::MapProvider, routesChosen() ? QStringLiteral("Routes") : QStringLiteral("Google")});
    if (const QString url = txtGoogleURL->text().trimmed(); !url.isEmpty()) settings.push_back({setting::MapURL, url});
    settings.push_back({setting::RouteGeocoderURL, txtGeocoderURL->text().trimmed()});
    settings.push_back({setting::RouteRouterURL, txtRouterURL->text().trimmed()});
    settings.push_back({setting::RouteTileURL, txtTileURL->text().trimmed()});
    settings.push_back({setting::RouteContact, txtRouteContact->text().trimmed()});
    settings.push_back({setting::RouteCAFile, txtRouteCAFile->text().trimmed()});
}

void ConfigMapsPage::refuse(const QString& message, QLineEdit* box, const std::function<void()>& showTab) {
    Ui().msgBox(message, vb::vbExclamation, kTitle);
    if (showTab) showTab();
    tcMapProviders->setCurrentIndex(box == txtGoogleURL ? kWebMapPage : kRoutePage);
    box->setFocus();
    box->selectAll();
}

bool ConfigMapsPage::checkBeforeSave(const std::function<void()>& showTab) {
    const std::pair<QLineEdit*, QString> checks[] = {
        {txtGeocoderURL, ServiceAddressProblem(txtGeocoderURL->text(), QStringLiteral("address search service's address"),
                                               QStringLiteral("https://nominatim.example.org"))},
        {txtRouterURL, ServiceAddressProblem(txtRouterURL->text(), QStringLiteral("route service's address"),
                                             QStringLiteral("https://router.example.org"))},
        {txtTileURL, TilePatternProblem(txtTileURL->text())},
        {txtRouteCAFile, CAFileProblem(txtRouteCAFile->text())},
    };
    for (const auto& [box, problem] : checks) {
        if (problem.isEmpty()) continue;
        refuse(problem, box, showTab);
        return false;
    }
    if (!routesChosen() || services() == m_loaded) return true;
    for (QLineEdit* box : {txtGeocoderURL, txtRouterURL}) {
        if (!box->text().trimmed().isEmpty()) continue;
        refuse(QStringLiteral("The route service needs the addresses of both the address search service and the "
                              "route service.  Please enter them, or choose the web map page."),
               box, showTab);
        return false;
    }
    return true;
}

void ConfigMapsPage::optMapProvider_Click(int index) {
    tcMapProviders->setCurrentIndex(index == 1 ? kRoutePage : kWebMapPage);
}

void ConfigMapsPage::cmdRouteCAFile_Click() {
    const QString current = txtRouteCAFile->text().trimmed();
    const QString file = Ui().getOpenFileName(QStringLiteral("Trusted Certificates"),
                                              current.isEmpty() ? QString() : QFileInfo(current).absolutePath(),
                                              QStringLiteral("Certificates (*.pem *.crt *.cer);;All files (*)"));
    if (!file.isEmpty()) txtRouteCAFile->setText(file);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmConfigOptMaps.cpp"
