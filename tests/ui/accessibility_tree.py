#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real window's accessibility tree over AT-SPI, as a screen
reader does: the link is a link, the controls have names, and a failed
row says why in its description.

Run by accessibility_tree_test.sh inside a private D-Bus session, on a
display of its own: accessibility_tree.py VELMORA WORK_FOLDER BUS_LAUNCHER
"""
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError as error:
    print("FAIL: python3 cannot import pyatspi (%s): install python3-pyatspi, "
          "as scripts/install-deps.sh does" % error)
    sys.exit(1)

velmora, work, launcher = sys.argv[1:4]
failures = []

# Waiting for the program to get somewhere is no measure of its speed: the
# limit only turns a hang into a clear message before CTest's own.
WAIT_SECONDS = 60


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what)


def walk(node):
    """Every node under `node`, depth first; nodes that vanish are skipped."""
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def describe(node):
    return "%s %r (%r)" % (role(node), node.name, node.description)


def wait_for(what, find):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    check(False, "no %s within %d s" % (what, WAIT_SECONDS))
    return None


def the_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "velmora":
            return app
    return None


def first(root, test):
    for node in walk(root):
        try:
            if test(node):
                return node
        except Exception:
            continue
    return None


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i).lower() for i in range(actions.nActions)]


def press(node):
    names = action_names(node)
    check("press" in names, "%s offers no press action: %s" % (describe(node), names))
    if "press" in names:
        node.queryAction().doAction(names.index("press"))


def main():
    bus = subprocess.Popen([launcher, "--launch-immediately"])
    # A picture that is none: its job fails, and its row says why.
    picture = os.path.join(work, "pictures", "broken.jpg")
    os.makedirs(os.path.dirname(picture))
    with open(picture, "w") as f:
        f.write("not a picture")
    output = os.path.join(work, "out", "broken.jpg")
    os.makedirs(os.path.dirname(output))
    window = subprocess.Popen([velmora, picture])
    try:
        app = wait_for("application named Velmora on the accessibility bus", the_application)
        if app is None:
            return
        main_window = wait_for("main window", lambda: first(
            app, lambda n: role(n) == "frame" and n.name == "Velmora"))
        if main_window is None:
            return

        # The picture named on the command line asks where its result goes.
        dialog = wait_for("save dialog", lambda: first(
            app, lambda n: role(n) in ("dialog", "file chooser")))
        # An accessible object's truth is its number of children: compare
        # with None.
        field = save = None
        if dialog is not None:
            field = wait_for("file name field in the save dialog", lambda: first(
                dialog, lambda n: role(n) in ("text", "entry") and "file name" in n.name.lower()))
            save = first(dialog, lambda n: role(n) == "push button" and n.name.lower() == "save")
            check(save is not None, "the save dialog has no button named Save")
        if field is not None and save is not None:
            field.queryEditableText().setTextContents(output)
            press(save)
            row = wait_for("failed row with a description", lambda: first(
                main_window, lambda n: role(n) == "table cell" and n.name == "broken.jpg"
                and n.description != ""))
            if row is not None:
                print("row: " + describe(row))
                check(row.description.startswith("Could not be opened"),
                      "the failed row's description says: %r" % row.description)

        link = first(main_window, lambda n: n.name == "Link to Amazon Prints")
        check(link is not None, "no control is named Link to Amazon Prints")
        if link is not None:
            print("link: " + describe(link))
            check(role(link) == "link", "the print-service link is a %s" % role(link))
            names = action_names(link)
            check("press" in names, "the link offers no press action: %s" % names)
            check(link.description.startswith("https://"),
                  "the link's description is %r, not its address" % link.description)

        expected = {
            "Preview of the resized picture": ("image",),
            "Border color": ("image",),
            "Frame in inches": ("text", "entry"),
            "Threshold in percent": ("text", "entry"),
            "Set Border Color:": ("push button",),
            "Automatic Border Color": ("check box",),
            "Resized pictures": ("tree table", "tree", "table"),
        }
        for name, roles in expected.items():
            node = first(main_window, lambda n, name=name: n.name == name)
            check(node is not None, "no control is named %r" % name)
            if node is not None:
                print("control: " + describe(node))
                check(role(node) in roles, "%r is a %s, not a %s" % (name, role(node), roles[0]))
        if failures:
            print("The window's tree:")
            for node in walk(app):
                print("  " + describe(node))
    finally:
        window.terminate()
        window.wait()
        bus.terminate()
        bus.wait()


if __name__ == "__main__":
    main()
    if failures:
        sys.exit(1)
    print("The accessibility tree names every control checked.")
