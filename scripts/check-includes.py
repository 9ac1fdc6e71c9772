#!/usr/bin/env python3
"""Checks that every file of src/ includes only what its library's CMake dependencies name.

A file of an area may include the platform, app and its own area; the common layer in its
windows; the requests (what the areas hand each other) in its windows, and in its data when
the area names brevane_requests in DATA_DEPS; a data header of
another area only when the area's CMakeLists.txt names that area's data or window library; and
a window header of another area only when it names that window library and the header is one
of the windows many areas share (SHARED); the main window, the top area, is held to the same
rule (the areas place their pieces in it by registration). A data file never includes a window header, of its own area or another's. An area
names only areas listed before it in BREVANE_AREAS.
The lower layers keep their order: platform sees only itself, app the platform, requests
both, common all three; the windowed part of the requests (its files named *Ui.*) is seen only
by windows. The files at the top of src/ are the programs' own: DeskTables sees the platform,
app and the areas' table declarations, InstallAreas the platform and app, main.cpp everything
but another area's windows, which it opens through the launcher (the main window's excepted).
A data file (every file of a data library: an area's files but its windows, the platform's
core, app, the requests without their windowed part and the files at the top of src/ but the
program's own) includes no header of Qt's widget modules either, by its module
(<QtWidgets/QLabel>, <QtWidgets>) or by its class name (<QWidget>, <QLabel>): the link check
(scripts/check-widget-free.cmake) sees only what a library links, not what a file includes.
Every file under src/ is read, and every quoted include: one written relative to its file
("../rentals/frmRental1.h") would bypass the include folders the build gives each library, so a
relative include that leaves its own folder is refused, and every other one is checked as the
file it names.
Run from anywhere; prints each fault and exits 1 when there is one.
"""
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

# The windows of one area that other areas' windows use (docs/ARCHITECTURE.md, "Shared
# windows"): the card question and the card screening, the report registry and frame, the
# staff pick-list fillers, the data-entry panel's rows.
SHARED = {
    "security/frmCCQuery.h",
    "security/CardScreeningUi.h",
    "printing/PrintWindowUi.h",
    "staff/StaffListsUi.h",
    "logbook/DataEntryPanelUi.h",
    "contacts/ContactPickerUi.h",
}
LAYERS = {
    "platform": {"platform"},
    "app": {"platform", "app"},
    "requests": {"platform", "app", "requests"},
    "common": {"platform", "app", "requests", "common"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>', re.M)
# Qt's modules that are widgets or need them.
WIDGET_MODULES = ("QtWidgets", "QtPrintSupport", "QtCharts", "QtOpenGLWidgets")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx"}


def is_window(name):
    return name.startswith("frm") or re.search(r"Ui\.(cpp|h)$", name) is not None


def is_requests_window(name):
    """The windowed part of the requests (brevane_requests_ui): its files named *Ui.*; its
    frm*.h are request headers without widgets."""
    return re.search(r"Ui\.(cpp|h)$", name) is not None


def includes(f, faults):
    """The files of src/ that f includes, as (folder, header) with the folder "" for a file at
    the top of src/; includes of anything outside src/ are left out. A relative include that
    leaves the file's own folder is a fault of its own."""
    own = f.relative_to(SRC).parts[0] if len(f.relative_to(SRC).parts) > 1 else ""
    found = []
    for text in INCLUDE.findall(f.read_text()):
        parts = text.split("/")
        relative = ".." in parts or parts[0] == "."
        if not relative and len(parts) > 1 and (SRC / parts[0]).is_dir():
            found.append((parts[0], "/".join(parts[1:])))
            continue
        # Looked for beside the including file first, as the compiler does.
        target = pathlib.Path(os.path.normpath(f.parent / text))
        if not relative and not target.is_file():
            continue
        if SRC not in target.parents:
            if relative:
                faults.append(f"{f.relative_to(ROOT)}: includes \"{text}\", outside src/")
            continue
        rel = target.relative_to(SRC).parts
        folder, header = (rel[0], "/".join(rel[1:])) if len(rel) > 1 else ("", rel[0])
        if relative and folder != own:
            faults.append(f"{f.relative_to(ROOT)}: includes \"{text}\", relative to its file and outside its "
                          f"folder; include {folder + '/' if folder else ''}{header} by its folder instead")
        found.append((folder, header))
    return found


def qt_header_folders():
    """The folders of Qt's own headers on this machine (Debian's multiarch folder or the plain one)."""
    found = sorted(pathlib.Path("/usr/include").glob("*/qt6")) + [pathlib.Path("/usr/include/qt6")]
    return [d for d in found if d.is_dir()]


def widget_headers():
    """The class headers of Qt's widget modules (<QLabel>, <QPrinter>, …) as found on this
    machine; every <QWidget…> counts even where Qt's headers are not installed."""
    names = set()
    for folder in qt_header_folders():
        for module in WIDGET_MODULES:
            if (folder / module).is_dir():
                names |= {p.name for p in (folder / module).iterdir() if p.suffix == ""}
    return names


def widget_includes(f, names):
    """The widget headers a file includes with angle brackets."""
    found = []
    for text in SYSTEM_INCLUDE.findall(f.read_text()):
        first = text.split("/")[0]
        if first in WIDGET_MODULES or text in names or text.startswith("QWidget"):
            found.append(text)
    return found


def platform_windows():
    """The platform's files built into its windowed library (brevane_platform), by stem."""
    text = re.sub(r"#.*", "", (SRC / "platform" / "CMakeLists.txt").read_text())
    m = re.search(r"brevane_library\(brevane_platform\s+SOURCES([^)]*?)DEPS", text, re.S)
    if not m:
        sys.exit("check-includes: no brevane_library(brevane_platform SOURCES ...) in src/platform/CMakeLists.txt")
    # The windowed libraries' precompiled header goes with them.
    return {pathlib.Path(name).stem for name in m.group(1).split()} | {"PchWidgets"}


def data_files(area_list):
    """Every file of src/ that a data library builds (module docstring)."""
    files = [f for f in SRC.iterdir() if f.is_file() and f.suffix in SOURCE_SUFFIXES and f.stem != "main"]
    windows = platform_windows()
    files += [f for f in sources(SRC / "platform") if f.stem not in windows]
    files += sources(SRC / "app")
    files += [f for f in sources(SRC / "requests") if not is_requests_window(f.name)]
    for area in area_list:
        files += [f for f in sources(SRC / area) if not is_window(f.name)]
    return files


def sources(folder):
    """Every source file in a folder of src/ and the folders below it."""
    return sorted(f for f in folder.rglob("*") if f.is_file() and f.suffix in SOURCE_SUFFIXES)


def area_call(area):
    """The arguments of brevane_area(...) in the area's CMakeLists.txt, by keyword."""
    text = (SRC / area / "CMakeLists.txt").read_text()
    text = re.sub(r"#.*", "", text)
    m = re.search(r"brevane_area\(\s*" + re.escape(area) + r"\b([^)]*)\)", text)
    if not m:
        sys.exit(f"check-includes: no brevane_area({area} ...) in src/{area}/CMakeLists.txt")
    args, key = {}, None
    for token in m.group(1).split():
        if re.fullmatch(r"[A-Z_]+", token):
            key = token
            args.setdefault(key, [])
        elif key:
            args[key].append(token)
    return args


def areas():
    text = re.sub(r"#.*", "", (SRC / "CMakeLists.txt").read_text())
    m = re.search(r"set\(BREVANE_AREAS([^)]*)\)", text)
    if not m:
        sys.exit("check-includes: no BREVANE_AREAS in src/CMakeLists.txt")
    return m.group(1).split() + ["mainwindow"]


def check_top(f, area_list, faults):
    """The files at the top of src/: the desk's list of tables, the list of installs, the program."""
    name = f.stem
    if name not in ("DeskTables", "InstallAreas", "main"):
        faults.append(f"{f.relative_to(ROOT)}: a file at the top of src/ without a rule in check-includes.py")
        return
    tables = {area: set(area_call(area).get("TABLES", [])) for area in area_list}
    for folder, header in includes(f, faults):
        target = f"{folder}/{header}" if folder else header
        where = f"{f.relative_to(ROOT)}: includes {target}"
        if folder == "" and header == f"{name}.h":
            continue
        if name == "DeskTables":
            # brevane_desk_tables: the app and the areas' table declarations, no more.
            if folder in ("platform", "app") or (folder in area_list and header in tables[folder]):
                continue
            faults.append(f"{where}: the desk's list of tables includes only table declarations")
        elif name == "InstallAreas":
            if folder not in ("platform", "app"):
                faults.append(f"{where}: the list of installs sees only the platform and app")
        else:
            # The program links every area; it opens other areas' windows through the launcher.
            if folder == "":
                if header not in ("DeskTables.h", "InstallAreas.h"):
                    faults.append(f"{where}: not a header of the top of src/")
            elif folder in area_list and folder != "mainwindow" and is_window(header):
                faults.append(f"{where}: a window of an area, which the program opens through the launcher")
            elif folder not in area_list and folder not in LAYERS:
                faults.append(f"{where}: {folder} is no layer and no area of src/CMakeLists.txt")


def main():
    faults = []
    area_list = areas()
    for f in sorted(p for p in SRC.iterdir() if p.is_file() and p.suffix in SOURCE_SUFFIXES):
        check_top(f, area_list, faults)
    for folder in sorted(p for p in SRC.iterdir() if p.is_dir()):
        if folder.name not in LAYERS and folder.name not in area_list:
            faults.append(f"{folder.relative_to(ROOT)}: no layer and no area of src/CMakeLists.txt")
    for layer, allowed in LAYERS.items():
        for f in sources(SRC / layer):
            for folder, header in includes(f, faults):
                target = f"{folder}/{header}" if folder else header
                if folder not in allowed:
                    faults.append(f"{f.relative_to(ROOT)}: includes {target}, above its layer")
                elif (layer == "requests" and folder == "requests" and is_requests_window(header)
                      and not is_requests_window(f.name)):
                    faults.append(f"{f.relative_to(ROOT)}: includes {target}: the requests without widgets include "
                                  "none of their windowed part")
    for index, area in enumerate(area_list):
        args = area_call(area)
        tables = set(args.get("TABLES", []))
        data_deps = set(args.get("DATA_DEPS", []))
        ui_deps = set(args.get("UI_DEPS", []))
        # The order of BREVANE_AREAS is the real one: an area names only areas before it.
        for dep in sorted(data_deps | ui_deps):
            m = re.fullmatch(r"brevane_([a-z]+?)(_data)?", dep)
            if m and m.group(1) in area_list and area_list.index(m.group(1)) >= index:
                faults.append(f"src/{area}/CMakeLists.txt: names {dep}, which is not an area before {area} "
                              "in BREVANE_AREAS")
        for f in sources(SRC / area):
            window = is_window(f.name)
            for folder, header in includes(f, faults):
                target = f"{folder}/{header}" if folder else header
                where = f"{f.relative_to(ROOT)}: includes {target}"
                if folder == "":
                    faults.append(f"{where}: a file of the top of src/, which only the programs see")
                    continue
                if folder in ("platform", "app") or not (SRC / folder).is_dir():
                    continue
                if folder == "common":
                    if not window:
                        faults.append(f"{where}: a data file includes the common layer's windows")
                    continue
                if folder == "requests":
                    if not window and is_requests_window(header):
                        faults.append(f"{where}: a data file includes a window header")
                    elif not window and "brevane_requests" not in data_deps:
                        faults.append(f"{where}, but src/{area}/CMakeLists.txt does not name "
                                      "brevane_requests in DATA_DEPS")
                    continue
                if folder == area:
                    if not window and is_window(header):
                        faults.append(f"{where}: a data file includes a window header")
                    elif f.name in tables and header not in tables:
                        faults.append(f"{where}: table declarations include only tables")
                    continue
                if folder not in area_list:
                    faults.append(f"{where}: {folder} is no area of src/CMakeLists.txt")
                    continue
                data_lib, ui_lib = f"brevane_{folder}_data", f"brevane_{folder}"
                # An area's table declarations link nothing but the app: any area may read them
                # (the columns of a table it reads) by naming brevane_<area>_tables.
                if header in area_call(folder).get("TABLES", []) and f"brevane_{folder}_tables" in (data_deps | ui_deps if window else data_deps):
                    continue
                if is_window(header):
                    if not window:
                        faults.append(f"{where}: a data file includes a window header")
                    elif target not in SHARED:
                        faults.append(f"{where}: a window of another area, not one of the shared windows")
                    elif ui_lib not in ui_deps:
                        faults.append(f"{where}, but src/{area}/CMakeLists.txt does not name {ui_lib} in UI_DEPS")
                elif window:
                    if not ({data_lib, ui_lib} & (data_deps | ui_deps)):
                        faults.append(f"{where}, but src/{area}/CMakeLists.txt names neither {data_lib} nor {ui_lib}")
                elif data_lib not in data_deps:
                    faults.append(f"{where}, but src/{area}/CMakeLists.txt does not name {data_lib} in DATA_DEPS")
    names = widget_headers()
    for f in data_files(area_list):
        for header in widget_includes(f, names):
            faults.append(f"{f.relative_to(ROOT)}: includes <{header}>: a data file includes no widget header")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-includes: {len(faults)} include(s) or dependencies out of the areas' order and CMake "
              "dependencies", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
