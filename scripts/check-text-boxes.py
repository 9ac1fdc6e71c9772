#!/usr/bin/env python3
"""Checks that every text box of several lines the desk makes is one of its own (PlainTextBox,
RichTextBox or a class built on them, src/common/TextBoxes.h): those guard the insertion of
pasted data, which Qt's own boxes crash on when the clipboard's owner has quit. A file of src/
other than TextBoxes.* that makes a QPlainTextEdit, QTextEdit or QTextBrowser (new, make_unique,
a member or variable of the type itself) or derives a class from one is a fault.
Run from anywhere; prints each fault and exits 1 when there is one.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
QT_BOXES = r"Q(?:PlainTextEdit|TextEdit|TextBrowser)"
MADE = re.compile(
    r"new\s+" + QT_BOXES + r"\b"                      # new QTextEdit(...)
    r"|make_(?:unique|shared)<\s*" + QT_BOXES + r"\s*>"  # std::make_unique<QTextEdit>()
    r"|^\s*(?:static\s+)?" + QT_BOXES + r"\s+\w+\s*[;({]"  # QTextEdit box; / box(parent) / box{...}
    r"|(?:public|protected|private)\s+" + QT_BOXES + r"\b"  # class X : public QTextEdit
)
OWN = {SRC / "common" / "TextBoxes.h", SRC / "common" / "TextBoxes.cpp"}


def main() -> int:
    faults = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path in OWN:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            if MADE.search(code):
                faults.append(f"{path.relative_to(ROOT)}:{number}: a Qt text box of several lines; "
                              f"make a PlainTextBox or RichTextBox (common/TextBoxes.h): {line.strip()}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
