/*
 * Settles what the main window needs at load and at logon: startup settings, tab access, the size
 * of the personal message page, the opening position and the list columns' widths. The functions
 * share no state and can be called in any order. Only the startup settings are written back to
 * storage; placement, tab access and column widths are worked out from the arguments alone and
 * returned to the caller.
 */
#include "mainwindow/MainWindowRules.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "platform/Vb.h"
#include "security/Logon.h"
#include "security/MessageCenterPage.h"
#include "security/Rights.h"

#include <algorithm>
#include <QFileInfo>

namespace brv {

namespace {

bool within16Bits(qint64 value) { return value >= -32768 && value <= 32767; }

} // namespace

StartupSettings ApplyStartupSettings() {
    // Each early return hands back what was read so far with complete still false, and defaults
    // already written stay written.
    StartupSettings s;
    const auto ods = ReadSetting(setting::OdsLimoInterface);
    if (!ods) return s;
    s.odsLimoInterface = *ods;

    const auto provider = ReadSetting(setting::MapProvider);
    if (!provider) return s;
    // A new site opens the web map page; the choice made on the Mapping Options tab stays.
    if (provider->trimmed().isEmpty()) SetSettingWhereEmpty(setting::MapProvider, "Google");

    // The map page's address has no default: the route page is set up by each site.
    if (!ReadSetting(setting::MapURL)) return s;

    const auto property = ReadSetting(setting::PropertyID);
    if (!property) return s;
    if (property->isEmpty()) SetSetting(setting::PropertyID, "0");

    const auto tutorial = ReadSetting(setting::TutorialURL);
    if (!tutorial) return s;
    s.tutorialURL = tutorial->trimmed();
    const auto home = ReadSetting(setting::HomePageURL);
    if (!home) return s;
    s.homePageURL = home->trimmed();
    s.complete = true;
    return s;
}

bool MayOpenTab(MainList list, const UserState& user, const std::function<bool(int position)>& holdsTabsRight) {
    const bool guest = user.CurrentConcierge == kGuestViewer;
    // The refusals must precede the next line, which would let the guest and the restricted user
    // through. The comparisons rely on the order of MainList's values.
    if ((list >= MainList::Messages && guest) || (list >= MainList::Others && user.IsRestricted)) return false;
    if (user.CurrentConcierge.isEmpty() || user.IsAuthorized || user.IsRestricted || guest) return true;
    // Without a callback to ask, an ordinary user is refused.
    return holdsTabsRight && holdsTabsRight(MainListRightPosition(list));
}

qint64 PersonalPageLength(const QString& initials) {
    const QFileInfo page(PersonalMessagePagePath(initials));
    // A missing page, or a folder of that name, counts as 0 and so stays under any size limit.
    return page.isFile() ? page.size() : 0;
}

PlacementPlan PlanPlacement(const StoredPlacement& stored, bool newSettingsFile, const QRect& designTwips,
                            const QList<QRect>& screensTwips) {
    PlacementPlan plan;
    plan.rect = designTwips;
    if (newSettingsFile) {
        plan.rect.setSize({kFirstStartWidth, kFirstStartHeight});
        plan.centred = true;
        return plan;
    }
    bool skipped = false;
    // A missing value keeps the design value silently; one outside 16 bits also keeps it but sets
    // skipped, which centres the window. The range is tested before the narrowing to int.
    auto apply = [&](const std::optional<qint64>& value, auto set) {
        if (!value) return;
        if (within16Bits(*value)) set(int(*value));
        else skipped = true;
    };
    apply(stored.top, [&](int v) { plan.rect.moveTop(v); });
    apply(stored.left, [&](int v) { plan.rect.moveLeft(v); });
    // A stored height of 3000 becomes 5000; resizing leaves the top edge where it was set.
    apply(stored.height, [&](int v) { plan.rect.setHeight(std::max(v, kMinimumHeight)); });
    apply(stored.width, [&](int v) { plan.rect.setWidth(std::max(v, kMinimumWidth)); });

    // With no screens given, the place counts as visible; otherwise overlapping one screen in part
    // is enough.
    bool onScreen = screensTwips.isEmpty();
    for (const QRect& screen : screensTwips) onScreen = onScreen || screen.intersects(plan.rect);
    plan.centred = skipped || !onScreen || (!stored.top && !stored.left);
    plan.maximized = stored.windowState == 2;
    return plan;
}

std::vector<int> FitColumnWidths(int gridWidth, const std::vector<int>& widths, const std::vector<int>& leastWidths) {
    auto least = [&](size_t i) { return i < leastWidths.size() ? leastWidths[i] : 0; };
    // A held column stays held, so each repeated pass holds at least one more and the loop ends.
    // Grid 100, widths 50, 50, 100, least 40, 0, 0: the first share of 25 is too small, then the
    // remaining 60 splits into 20 and 40.
    std::vector<bool> held(widths.size(), false); // the columns that take their least width
    for (;;) {
        qint64 total = 0, room = gridWidth;
        for (size_t i = 0; i < widths.size(); ++i) {
            if (held[i]) room -= least(i);
            else total += std::max(widths[i], 0);
        }
        std::vector<int> fitted = widths;
        bool more = false;
        for (size_t i = 0; i < widths.size(); ++i) {
            if (widths[i] <= 1) continue;
            if (held[i]) {
                fitted[i] = least(i);
                continue;
            }
            // Shares start from the original widths each pass, so rounding doesn't build up. Room
            // below zero counts as zero.
            const double share = total > 0 ? double(std::max<qint64>(room, 0)) * double(widths[i]) / double(total) : 0.0;
            fitted[i] = int(vb::roundHalfEven(share));
            if (fitted[i] < least(i)) {
                held[i] = true;
                more = true;
            }
        }
        // A pass that held a new column is discarded, because its other shares were taken from too
        // much room.
        if (!more) return fitted;
    }
}

std::vector<int> FitColumnWidths(int gridWidth, const std::vector<int>& widths) {
    std::vector<int> listed;
    qint64 total = 0;
    for (int w : widths) {
        total += std::max(w, 0);
        // A hidden column is listed as 1, so that it is passed over below.
        listed.push_back(w <= 0 ? 1 : w);
    }
    std::vector<int> fitted = widths;
    if (total <= 0) return fitted;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i] <= 1) continue;
        const double share = double(gridWidth) * double(listed[i]) / double(total);
        // Each column is rounded alone, so the sum can miss the grid width: 5 over two equal
        // columns gives 2 and 2.
        fitted[i] = int(vb::roundHalfEven(share));
    }
    return fitted;
}

} // namespace brv
