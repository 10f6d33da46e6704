#!/usr/bin/python3
"""Drives the real program through the accessibility stack, as an assistive tool would.

Usage (inside a D-Bus session): press_through_atspi.py PROGRAM DISPLAY STEP...
It starts an X server on DISPLAY and the program on it with accessibility on, then runs the steps in
order, each within a bounded wait: "tab:<name prefix>" selects a page tab, "press:<name prefix>"
presses a push button. Exits 0 when every step was done, 1 otherwise (and says which step failed)."""
import os
import subprocess
import sys
import time

import pyatspi

WAIT = 40.0


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def clean(name):
    return (name or "").replace("\r", "").replace("\n", "").replace("\u3000", "").strip()


def find(app, role, prefix):
    for node in walk(app):
        try:
            if node.getRole() == role and clean(node.name).startswith(prefix) and node.getState().contains(
                    pyatspi.STATE_SHOWING):
                return node
        except Exception:
            continue
    return None


def program_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and "Orvant" in (a.name or ""):
            return a
    return None


def main():
    program, display, steps = sys.argv[1], sys.argv[2], sys.argv[3:]
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"])
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    time.sleep(1.0)
    orvant = subprocess.Popen([program], env=env)
    try:
        app = None
        end = time.time() + WAIT
        while time.time() < end and app is None:
            app = program_app()
            time.sleep(0.3)
        if app is None:
            print("the program did not appear on the accessibility bus")
            return 1
        for step in steps:
            kind, prefix = step.split(":", 1)
            role = pyatspi.ROLE_PAGE_TAB if kind == "tab" else pyatspi.ROLE_PUSH_BUTTON
            node = None
            done = False
            end = time.time() + WAIT
            # The window tree settles while the program starts: a control found a moment ago may be
            # gone; it is looked up again until the step is done or the wait is over.
            while time.time() < end and not done:
                node = find(app, role, prefix)
                if node is not None:
                    try:
                        if kind == "tab":
                            node.parent.querySelection().selectChild(node.getIndexInParent())
                        else:
                            node.queryAction().doAction(0)
                        done = True
                    except Exception:
                        node = None
                if not done:
                    time.sleep(0.5)
                    # A modal window opened by the last step may stand under a fresh application node.
                    app = program_app() or app
            if not done:
                print(f"step {step}: not found; what shows:")
                for n in walk(app):
                    try:
                        if n.getState().contains(pyatspi.STATE_SHOWING) and n.getRole() in (
                                pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB_LIST):
                            print(" ", n.getRoleName(), repr(n.name))
                    except Exception:
                        continue
                return 1
            time.sleep(1.0)
        return 0
    finally:
        orvant.terminate()
        try:
            orvant.wait(10)
        except subprocess.TimeoutExpired:
            orvant.kill()
        xvfb.terminate()
        xvfb.wait(10)


if __name__ == "__main__":
    sys.exit(main())
