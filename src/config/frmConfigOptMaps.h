// "Mapping Options" of the configuration window: what the desk's map buttons give. Two option
// buttons choose between the web map page and the route service (stored in "MapProvider" as
// "Google" or "Routes"), and bring forward the page of the choice: the web map page's address,
// or the route service's settings (the address search service, the route service, the map
// tiles' address pattern, the contact the services' operators ask for and a file of trusted
// certificates). The MapPoint keys of older installations are neither shown nor written.
#pragma once
#include "app/SettingKeys.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace brv {

class ConfigMapsPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigMapsPage(QWidget* parent = nullptr);

    // Fills the tab from the stored settings: the web map page is chosen when the provider
    // reads "Google" in any letter case, the route service otherwise.
    void load();
    // The settings as a save stores them, in order: the provider, the web map page's address
    // (only while its box is not empty, so an empty box keeps the stored address) and the
    // route service's five settings, trimmed. The window's save writes those that differ
    // from what it loaded.
    void putSettings(std::vector<std::pair<TextSetting, QString>>& settings) const;
    // The checks before a save: false after the message, with `showTab` run and the box at
    // fault shown and focused. The route service without both services' addresses is refused
    // only where this window chose it or changed an address: a save of other tabs is not held
    // up by what it found stored.
    bool checkBeforeSave(const std::function<void()>& showTab);
    // After the save committed: what it stored counts as loaded.
    void committed();

    void optMapProvider_Click(int index);
    void cmdRouteCAFile_Click();

private:
    QWidget* buildWebMapPage();
    QWidget* buildRoutePage();
    bool routesChosen() const;
    // The choice and the two services' addresses as loaded or last stored.
    struct Services {
        bool routes = false;
        QString geocoder, router;
        bool operator==(const Services&) const = default;
    };
    Services services() const;
    Services m_loaded;
    // Shows the message, the tab, the page and the box.
    void refuse(const QString& message, QLineEdit* box, const std::function<void()>& showTab);

    std::array<QRadioButton*, 2> optMapProvider{}; // 0 the web map page, 1 the route service
    QTabWidget* tcMapProviders = nullptr;
    QLineEdit* txtGoogleURL = nullptr;
    QLineEdit* txtGeocoderURL = nullptr;
    QLineEdit* txtRouterURL = nullptr;
    QLineEdit* txtTileURL = nullptr;
    QLineEdit* txtRouteContact = nullptr;
    QLineEdit* txtRouteCAFile = nullptr;
    QPushButton* cmdRouteCAFile = nullptr;
};

} // namespace brv
