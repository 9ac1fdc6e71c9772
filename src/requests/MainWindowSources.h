// Lists the main window's logbook tab shows that other areas provide: the group names of the
// "Group" option and the data-entry element labels of the "Element" filter. An area registers
// its reader at start; until then the tab hides the control that would show the list.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

struct GroupName {
    QString name;
    qint32 id = 0;
};

class MainWindowSources {
public:
    static void setGroupNames(std::function<std::vector<GroupName>()> reader);
    static void setElementLabels(std::function<QStringList()> reader);
    static bool hasGroupNames();
    static bool hasElementLabels();
    // The current rows, read anew on every call; nothing while no area registered a reader.
    static std::optional<std::vector<GroupName>> groupNames();
    static std::optional<QStringList> elementLabels();
    static void reset();
};

} // namespace brv
