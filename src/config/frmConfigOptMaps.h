// "Mapping Options" of the configuration window: where maps come from. The program alone
// chooses the page by the map provider: the web-map page's address, or the two registry keys
// by which a workstation finds MapPoint (with an example of each).
#pragma once
#include <QString>
#include <QWidget>
#include <array>

class QLineEdit;
class QTabWidget;

namespace brv {

class ConfigMapsPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigMapsPage(QWidget* parent = nullptr);

    // Chooses the page by the stored provider ("Google" in any letter case: the web map) and
    // fills what that page shows.
    void load();
    // Whether the MapPoint keys were read into their boxes: only then does the save write them
    // back, so a save that never showed them keeps the stored keys.
    bool mapPointLoaded() const { return m_mapPointLoaded; }
    // The class key and the data-path key as the boxes hold them.
    std::array<QString, 2> mapPointKeys() const;
    // Stores the web-map address (trimmed) inside the caller's transaction, only when the box
    // holds one other than the address loaded: an empty box keeps the stored address. Errors
    // reach the caller.
    void store();
    // After the save committed: what it stored counts as loaded.
    void committed();
    // The keys as loaded (none when they were not), for the save's comparison.
    std::array<QString, 2> loadedMapPointKeys() const { return m_loadedKeys; }

private:
    QWidget* buildMapPointPage();
    QWidget* buildGooglePage();

    QTabWidget* tcMapProviders = nullptr;
    std::array<QLineEdit*, 4> txtMapPoint{}; // 0, 1 the keys; 2, 3 their examples
    QLineEdit* txtGoogleURL = nullptr;
    bool m_mapPointLoaded = false;
    std::array<QString, 2> m_loadedKeys;
    QString m_loadedURL;
};

} // namespace brv
