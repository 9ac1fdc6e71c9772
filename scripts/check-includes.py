#!/usr/bin/env python3
"""Checks that every file of src/ includes only what its library's CMake dependencies name.

A file of an area may include the platform, app and its own area; the common layer in its
windows; the requests (what the areas hand each other) in its windows, and in its data when
the area names brevane_requests in DATA_DEPS; a data header of
another area only when the area's CMakeLists.txt names that area's data or window library; and
a window header of another area only when it names that window library and the header is one
of the windows many areas share (SHARED), or, for the main window, one of the pieces it hosts
(HOSTED). A data file never includes a window header, of its own area or another's. An area
names only areas listed before it in BREVANE_AREAS.
The lower layers keep their order: platform sees only itself, app the platform, requests
both, common all three.
Run from anywhere; prints each fault and exits 1 when there is one.
"""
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
}
# What the main window hosts of other areas' windows: their lists, the category boxes, the
# message cycle and card question of its composer.
HOSTED = {
    "logbook/CategoryListsUi.h",
    "logbook/LogbookListUi.h",
    "messaging/MessageCycleUi.h",
    "messaging/MessageScreeningUi.h",
}
LAYERS = {
    "platform": {"platform"},
    "app": {"platform", "app"},
    "requests": {"platform", "app", "requests"},
    "common": {"platform", "app", "requests", "common"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/([^"]+)"', re.M)


def is_window(name):
    return name.startswith("frm") or re.search(r"Ui\.(cpp|h)$", name) is not None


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


def main():
    faults = []
    area_list = areas()
    for layer, allowed in LAYERS.items():
        for f in sorted((SRC / layer).glob("*.[ch]*")):
            for folder, header in INCLUDE.findall(f.read_text()):
                if (SRC / folder).is_dir() and folder not in allowed:
                    faults.append(f"{f.relative_to(ROOT)}: includes {folder}/{header}, above its layer")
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
        for f in sorted((SRC / area).glob("*.[ch]*")):
            window = is_window(f.name)
            for folder, header in INCLUDE.findall(f.read_text()):
                target = f"{folder}/{header}"
                where = f"{f.relative_to(ROOT)}: includes {target}"
                if folder in ("platform", "app") or not (SRC / folder).is_dir():
                    continue
                if folder == "common":
                    if not window:
                        faults.append(f"{where}: a data file includes the common layer's windows")
                    continue
                if folder == "requests":
                    if not window and "brevane_requests" not in data_deps:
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
                if is_window(header):
                    if not window:
                        faults.append(f"{where}: a data file includes a window header")
                    elif target not in SHARED and not (area == "mainwindow" and target in HOSTED):
                        faults.append(f"{where}: a window of another area, not one of the shared windows")
                    elif ui_lib not in ui_deps:
                        faults.append(f"{where}, but src/{area}/CMakeLists.txt does not name {ui_lib} in UI_DEPS")
                elif window:
                    if not ({data_lib, ui_lib} & (data_deps | ui_deps)):
                        faults.append(f"{where}, but src/{area}/CMakeLists.txt names neither {data_lib} nor {ui_lib}")
                elif data_lib not in data_deps:
                    faults.append(f"{where}, but src/{area}/CMakeLists.txt does not name {data_lib} in DATA_DEPS")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-includes: {len(faults)} include(s) or dependencies out of the areas' order and CMake "
              "dependencies", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
