#!/usr/bin/env python3
"""Lists the functions of src/ longer than a limit (150 lines unless given).

A builder or handler that long wants splitting into named steps (docs/ARCHITECTURE.md, "A
large window: parts and shared forms"). A function body is found by counting braces with
comments, string, character and raw-string literals taken out: a brace block whose head ends
in a parameter list (and perhaps const, noexcept, override, a trailing return type or a
constructor's member initializers) is a function; namespace, class, struct, union and enum
bodies are looked into; a lambda or a local class counts toward its enclosing function. The
length is counted from the head's first line to the closing brace.

Functions that are data tables (a list of rows, not steps) are named in DATA_TABLES and
listed apart; they never fail the check.

  scripts/long-functions.py [--limit N] [--check] [paths...]   (default: src/)

Prints "lines path:line name" for each long function, longest first; with --check exits 1
when one that is not a data table is found.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Functions whose length is their rows: "path:qualified name".
DATA_TABLES = {
    "src/staff/RightsVocabulary.cpp:RightsVocabulary",
    "src/security/RightTexts.cpp:DeclaredRights",
}

SOURCE_SUFFIXES = {".cpp", ".h", ".hpp", ".cc", ".cxx"}


def blank_literals(text):
    """Returns text with comments and literals replaced by spaces, newlines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and re.match(r'R"([^()\\ ]{0,16})\(', text[i:i + 20]) and \
                (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_") or text[i - 1] in "uL8"):
            m = re.match(r'R"([^()\\ ]{0,16})\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i + m.end())
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A quote after a digit or letter is a digit separator (1'000), not a literal.
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


SCOPE_HEAD = re.compile(r"\b(namespace|class|struct|union|enum)\b[^()]*$|^\s*extern\s*$", re.S)
# What may stand between a function's parameter list and its body.
AFTER_PARAMS = re.compile(
    r"\)\s*(?:const\b|noexcept\b(?:\s*\([^()]*\))?|override\b|final\b|mutable\b|volatile\b|&&?|"
    r"->\s*[\w:<>,\s*&]+?|\s)*$", re.S)


def head_name(head):
    """The function's name in its head, or None when the block is no function."""
    h = head.strip()
    if not h or h.endswith(("=", ",", "(", "[", "return", "{")):
        return None
    if SCOPE_HEAD.search(h):
        return None
    # A constructor's member initializers: cut at the ':' after the parameter list.
    depth, cut = 0, None
    for k, ch in enumerate(h):
        if ch in "([<":
            depth += 1
        elif ch in ")]>":
            depth -= 1
        elif ch == ":" and depth == 0 and h[k - 1:k] != ":" and h[k + 1:k + 2] != ":" and \
                re.search(r"\)\s*(?:noexcept\s*)?$", h[:k]):
            cut = k
            break
    if cut is not None:
        h = h[:cut]
    if not AFTER_PARAMS.search(h):
        return None
    # The name is what stands before the parameter list's opening parenthesis.
    depth = 0
    for k in range(len(h) - 1, -1, -1):
        if h[k] == ")":
            depth += 1
        elif h[k] == "(":
            depth -= 1
            if depth == 0:
                m = re.search(r"([~\w:]+(?:operator\s*\S+?)?)\s*$", h[:k])
                if not m:
                    return None
                name = m.group(1)
                if name in {"if", "for", "while", "switch", "catch", "return"} or name.endswith("]"):
                    return None
                return name
    return None


def head_brace(head):
    """Whether a brace opened after this head is a value inside it: within an open parenthesis,
    or a member's braced initializer after a constructor's ':'."""
    if head.count("(") > head.count(")"):
        return True
    m = re.search(r"\)\s*(?:noexcept\s*)?:(?!:)(.*)$", head, re.S)
    return bool(m and re.search(r"[\w>]\s*$", m.group(1)))


def functions(path):
    """Yields (first line, last line, qualified name) for each function of the file."""
    text = blank_literals(path.read_text(encoding="utf-8", errors="replace"))
    # Preprocessor lines take no part in the structure.
    text = re.sub(r"(?m)^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    line_of = [0] * (len(text) + 1)
    line = 1
    for k, ch in enumerate(text):
        line_of[k] = line
        if ch == "\n":
            line += 1
    line_of[len(text)] = line

    # A stack of open blocks: (kind, name, start offset); kind is "scope", "function" or "other".
    stack = []
    head_start = 0
    for k, ch in enumerate(text):
        if ch == "{":
            in_function = any(kind == "function" for kind, _, _ in stack)
            head = text[head_start:k]
            if in_function:
                stack.append(("other", None, k))
            elif head_brace(head):
                # A braced value inside a head (a constructor's initializers): the head goes on.
                stack.append(("head", None, k))
                continue
            else:
                name = head_name(head)
                if name is not None:
                    scope = "::".join(n for kind, n, _ in stack if kind == "scope" and n)
                    qualified = f"{scope}::{name}" if scope else name
                    start = head_start + len(head) - len(head.lstrip())
                    stack.append(("function", qualified, start))
                elif SCOPE_HEAD.search(head.strip()):
                    m = re.search(r"\b(?:namespace|class|struct|union)\s+(?:\w+\s+)*?(\w+)\s*(?:final\s*)?(?::[^{]*)?$",
                                  head.strip())
                    stack.append(("scope", m.group(1) if m else None, k))
                else:
                    stack.append(("other", None, k))
            head_start = k + 1
        elif ch == "}":
            if stack:
                kind, name, start = stack.pop()
                if kind == "function":
                    yield line_of[start], line_of[k], name
                elif kind == "head":
                    continue
            head_start = k + 1
        elif ch == ";":
            head_start = k + 1
        elif ch == ":" and not any(kind == "function" for kind, _, _ in stack):
            # An access label (public:, signals:) ends the head before it.
            if re.search(r"(?:^|\n|\s)(?:public|private|protected|signals|slots|Q_SLOTS|Q_SIGNALS)(?:\s+\w+)?\s*$",
                         text[head_start:k]) and text[k + 1:k + 2] != ":":
                head_start = k + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--limit", type=int, default=150)
    parser.add_argument("--check", action="store_true", help="exit 1 on a long function that is no data table")
    parser.add_argument("paths", nargs="*", default=[str(ROOT / "src")])
    args = parser.parse_args()

    files = []
    for p in map(pathlib.Path, args.paths):
        files += [f for f in sorted(p.rglob("*")) if f.suffix in SOURCE_SUFFIXES] if p.is_dir() else [p]

    long_ones, tables = [], []
    for f in files:
        rel = f.resolve().relative_to(ROOT).as_posix() if f.resolve().is_relative_to(ROOT) else str(f)
        for first, last, name in functions(f):
            lines = last - first + 1
            if lines > args.limit:
                short = name.split("brv::", 1)[-1] if name.startswith("brv::") else name
                row = (lines, f"{rel}:{first}", short)
                (tables if f"{rel}:{short}" in DATA_TABLES else long_ones).append(row)

    for lines, where, name in sorted(long_ones, reverse=True):
        print(f"{lines:5} {where} {name}")
    for lines, where, name in sorted(tables, reverse=True):
        print(f"{lines:5} {where} {name} (data table)")
    if args.check and long_ones:
        print(f"{len(long_ones)} function(s) over {args.limit} lines", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
