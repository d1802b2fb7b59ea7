#!/usr/bin/python3
"""Prints what a screen reader finds in the running calculator's windows: each object's role and
name, the text or value it holds, whether the keyboard reaches it, the label it is labelled by
and its description.

Usage: dump-tree.py [application name, default mirsekdof]
"""
import sys

import pyatspi


def held_text(accessible):
    """The text of a field, or the value of a bar."""
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        return str(accessible.queryValue().currentValue)
    except NotImplementedError:
        return None


def describe(accessible):
    states = accessible.getState()
    line = f"{accessible.getRoleName()} '{accessible.name}'"
    held = held_text(accessible)
    if held and held != accessible.name:
        line += f" = '{held}'"
    if states.contains(pyatspi.STATE_FOCUSABLE):
        line += " [focusable]"
    labelled_by = [target.name for relation in accessible.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                   for target in (relation.getTarget(k) for k in range(relation.getNTargets()))]
    if labelled_by:
        line += f" (labelled by '{labelled_by[0]}')"
    if accessible.description:
        line += f": {accessible.description}"
    return line


# A list's entries past the first few are counted, not printed.
SHOWN_ENTRIES = 3


def walk(accessible, depth=0):
    print("  " * depth + describe(accessible))
    entries = 0
    for child in accessible:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL):
            entries += 1
            if entries > SHOWN_ENTRIES:
                continue
        walk(child, depth + 1)
    if entries > SHOWN_ENTRIES:
        print("  " * (depth + 1) + f"... {entries - SHOWN_ENTRIES} more entries")


def main():
    wanted = sys.argv[1] if len(sys.argv) > 1 else "mirsekdof"
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == wanted:
            walk(application)
            return 0
    print(f"no application '{wanted}' on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
