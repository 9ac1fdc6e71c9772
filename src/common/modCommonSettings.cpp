// The per-user settings file, the data folders and window placement.
#include "common/modCommon.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Vb.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace brv {

namespace {

// Sizes cross between pixels and twips at this one fixed rate, whatever the screen's own scale.
// CenterForm multiplies by it going in and divides by it coming out, so both sides must use the
// same value.
constexpr int kTwipsPerPixel = 15;
// The profile-string read of the desk has always used a 255-character buffer.
constexpr int kMaxValueLength = 254;

ProcError fileAccessError() { return ProcError(vberr::PathFileAccess, QStringLiteral("Path/File access error")); }

// No value for text that is not a number. The limit is tested before the cast, because casting a
// double outside the int range is undefined. Commas are dropped first, so "1,200" gives 1200.
std::optional<int> wholeNumber(const QString& text) {
    if (!vb::isNumeric(text)) return std::nullopt;
    const double value = text.trimmed().remove(',').toDouble();
    if (std::fabs(value) > 2147483647.0) return std::nullopt;
    return int(vb::roundHalfEven(value));
}

} // namespace

// The default passes through the same cut as a stored value. After an exception the answer is an
// empty text, not the default, so a caller cannot take it for the fallback.
QString INIRead(const QString& section, const QString& key, const QString& file, const QString& defaultValue) {
    try {
        return IniFile(file).read(section, key, defaultValue).left(kMaxValueLength);
    } catch (const std::exception& e) {
        ShowProcedureError("INIRead", kModCommon, asProcError(e));
        return QString();
    }
}

// No value removes the key, whereas an empty text is written as an empty value. Callers must keep
// the two apart.
bool INIWrite(const QString& section, const QString& key, const std::optional<QString>& value, const QString& file) {
    try {
        IniFile ini(file);
        // A write that did not reach the file is reported, not answered as done.
        const bool written = value ? ini.write(section, key, *value) : ini.removeKey(section, key);
        // Thrown into the catch below, so a refused write and an exception from the file object
        // end alike: a message and false.
        if (!written) throw fileAccessError();
        return true;
    } catch (const std::exception& e) {
        ShowProcedureError("INIWrite", kModCommon, asProcError(e));
        return false;
    }
}

QString ReadSettingsFile(const SettingsFileKey& key, const QString& file) {
    return INIRead(QString::fromLatin1(key.section), QString::fromLatin1(key.key), file, QString::fromLatin1(key.fallback));
}

bool WriteSettingsFile(const SettingsFileKey& key, const std::optional<QString>& value, const QString& file) {
    return INIWrite(QString::fromLatin1(key.section), QString::fromLatin1(key.key), value, file);
}

namespace {

// The id follows the stem in plain decimal without padding: a stem "Col" with id 12 gives "Col12".
// Changing this form would orphan the values already stored.
QString familyKey(const SettingsFileKeyFamily& family, qint32 id) {
    return QString::fromLatin1(family.stem) + QString::number(id);
}

} // namespace

// A family has no fallback of its own, so a key that is absent reads as an empty text.
QString ReadSettingsFile(const SettingsFileKeyFamily& family, qint32 id, const QString& file) {
    return INIRead(QString::fromLatin1(family.section), familyKey(family, id), file, QString());
}

bool WriteSettingsFile(const SettingsFileKeyFamily& family, qint32 id, const std::optional<QString>& value,
                       const QString& file) {
    return INIWrite(QString::fromLatin1(family.section), familyKey(family, id), value, file);
}

// True only for an existing directory; a plain file of that name gives false.
bool IsFolder(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isDir();
}

// The user folder has to be stored in the application state before the last line, because
// SettingsFilePath builds its answer from it.
QString SetDataFolders() {
    AppState& app = App();
    app.UserDataFolder = Folders::userData();
    if (!IsFolder(app.UserDataFolder)) Folders::ensure(app.UserDataFolder);
    app.CommonDataFolder = Folders::commonData();
    // The all-users folder may be read-only for this user; the skins are then simply absent.
    if (!IsFolder(app.CommonDataFolder)) Folders::ensure(app.CommonDataFolder);
    return SettingsFilePath();
}

// Also works before SetDataFolders has run: while the stored folder is empty, the platform's user
// folder is asked for directly.
QString SettingsFilePath() {
    const QString folder = App().UserDataFolder.isEmpty() ? Folders::userData() : App().UserDataFolder;
    return Folders::withSlash(folder) + "BvSettings.ini";
}

// True only when the file was absent and its first value was written. False therefore means either
// that it already existed or that the write failed; an existing file is never touched.
bool CreateSettingsFile(const QString& file) {
    if (QFileInfo::exists(file)) return false;
    return WriteSettingsFile(ini::Skin, QStringLiteral("WinXPLuna"), file);
}

// The revision is padded to three digits but not cut: major 4 with revision 27 gives
// "4.0.027(C15)", and revision 1234 stays whole.
QString BvVersionText(int major, int revision) {
    return QStringLiteral("%1.0.%2(C15)").arg(major).arg(revision, 3, 10, QChar('0'));
}

// A position or size that does not read as a number stays without a value, which lets the caller
// tell it from a real 0.
WindowPlacement ReadWindowPlacement(const QString& file) {
    WindowPlacement p;
    p.skin = ReadSettingsFile(ini::Skin, file);
    p.top = wholeNumber(ReadSettingsFile(ini::ScreenTop, file));
    p.left = wholeNumber(ReadSettingsFile(ini::ScreenLeft, file));
    p.height = wholeNumber(ReadSettingsFile(ini::ScreenHeight, file));
    p.width = wholeNumber(ReadSettingsFile(ini::ScreenWidth, file));
    const auto state = wholeNumber(ReadSettingsFile(ini::WindowState, file));
    // Only 2 (maximized) is taken over. A missing, unreadable or other value, 1 (minimized)
    // included, becomes 0, so a window never opens minimized.
    p.windowState = state && *state == 2 ? 2 : 0;
    p.toolbarSize = ReadSettingsFile(ini::ToolbarSize, file);
    p.tabSize = ReadSettingsFile(ini::TabSize, file);
    return p;
}

void SaveWindowPlacement(const QString& file, int windowState, int top, int left, int height, int width) {
    if (windowState == 1) return; // nothing is kept of a minimized window
    WriteSettingsFile(ini::WindowState, QString::number(windowState), file);
    // For a maximized window only the state is stored. The position and size of its last normal
    // state stay in the file, ready for when it is restored.
    if (windowState != 0) return;
    WriteSettingsFile(ini::ScreenTop, QString::number(top), file);
    WriteSettingsFile(ini::ScreenLeft, QString::number(left), file);
    WriteSettingsFile(ini::ScreenHeight, QString::number(height), file);
    WriteSettingsFile(ini::ScreenWidth, QString::number(width), file);
}

// The area's own origin is added, which matters on a second screen: left 1500, width 19200 and a
// window 9600 wide give 1500 + 4800 = 6300.
QPoint CenteredPosition(const QRect& workAreaTwips, int widthTwips, int heightTwips) {
    // Integer division drops the remainder toward zero, also for a window larger than the area.
    return {workAreaTwips.left() + (workAreaTwips.width() - widthTwips) / 2,
            workAreaTwips.top() + (workAreaTwips.height() - heightTwips) / 2};
}

void CenterForm(QWidget* window) {
    try {
        if (!window) return;
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QRect areaTwips(area.left() * kTwipsPerPixel, area.top() * kTwipsPerPixel,
                              area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel);
        // The frame's size is used because move() places the frame's corner, not the client
        // area's. On a 1920-pixel area a frame of 801 gives (28800 - 12015) / 2 = 8392 twips,
        // which is pixel 559.
        const QSize frame = window->frameGeometry().size();
        const QPoint at =
            CenteredPosition(areaTwips, frame.width() * kTwipsPerPixel, frame.height() * kTwipsPerPixel);
        window->move(at.x() / kTwipsPerPixel, at.y() / kTwipsPerPixel);
    } catch (const std::exception& e) {
        ShowProcedureError("CenterForm", kModCommon, asProcError(e));
    }
}

void SetWindowIcons(QWidget* window, const QString& iconName, bool includeOwner) {
    try {
        if (!window) return;
        // The program's own icons are resources named after the icon.
        const QIcon icon(QStringLiteral(":/icons/%1.png").arg(iconName));
        if (icon.isNull()) return;
        if (includeOwner) {
            QWidget* last = nullptr;
            // Climbs to the topmost parent; the last pass leaves that parent's window in last.
            // Without a parent it stays null and only the window itself gets the icon.
            for (QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget())
                last = owner->window();
            if (last) last->setWindowIcon(icon);
        }
        window->setWindowIcon(icon);
    } catch (const std::exception&) {
        // Icons already given stay; nothing is reported.
    }
}

// The measured width is rounded up and must be strictly smaller: 1500 twips are 100 pixels, so a
// text of 99.2 pixels counts as 100 and does not fit.
bool TextFitInView(const QString& text, int boxWidthTwips, const QFont& font) {
    const double measured = std::ceil(QFontMetricsF(font).horizontalAdvance(text));
    return double(boxWidthTwips) / kTwipsPerPixel > measured;
}

bool TextFitInView(const QWidget* textBox, const QWidget* form) {
    try {
        // A null argument is thrown into the catch below, so it is reported like other failures
        // and answered with false.
        if (!textBox || !form) throw ProcError(91, QStringLiteral("Object variable or With block variable not set"));
        // Multi-line editors expose their content as "plainText" and single-line boxes as "text",
        // so the second is asked only when the first does not exist. The measuring uses the form's
        // font, not the box's.
        QVariant text = textBox->property("plainText");
        if (!text.isValid()) text = textBox->property("text");
        return TextFitInView(text.toString(), textBox->width() * kTwipsPerPixel, form->font());
    } catch (const std::exception& e) {
        ShowModuleError("TextFitInView", kModCommon, asProcError(e));
        return false;
    }
}

} // namespace brv
