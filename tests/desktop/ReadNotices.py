#!/usr/bin/python3
"""The window's notices as a screen reader reads them over AT-SPI.

Starts the program (its accessibility on, as when a screen reader runs) and
works it as a user does, with xdotool as the keyboard and the buttons'
actions as a screen reader presses them:
1. "Вычислить" with no row chosen: a notification shows that says to choose
   two rows, and the panes keep their text;
2. rows 1 and 2 and "Вычислить": the notification goes;
3. a number typed into a cell: a notification shows that the answer
   describes an earlier matrix, and the answer pane's description says so;
4. Ctrl+Z back to the computed matrix: both go again.
    ReadNotices.py <program>
Needs a D-Bus session and an X server (DesktopSession.sh gives both).
"""
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30.0
OLD = "Решение относится к прежней матрице"
CHOOSE_ROWS = "Выберите две строки кнопками «=>»"
failures = []


def wait_for(what, probe):
    """probe() until it returns something true; a failure after TIMEOUT seconds."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            failures.append(f"no {what} within {TIMEOUT} s")
            return None
        time.sleep(0.05)


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def named(app, role, name):
    return pyatspi.findDescendant(app, lambda a: a.getRole() == role and a.name == name)


def shown_notifications(app):
    """The names of the notifications that show, as a screen reader finds them."""
    found = pyatspi.findAllDescendants(
        app, lambda a: a.getRole() == pyatspi.ROLE_NOTIFICATION
        and a.getState().contains(pyatspi.STATE_SHOWING))
    return sorted(a.name for a in found)


def press(app, name):
    """Presses the named button through its action, as a screen reader does."""
    button = wait_for(f"button {name}", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, name))
    if button is not None:
        button.queryAction().doAction(0)


def expect_notices(app, wanted, what):
    if wait_for(f"notices {wanted!r} {what}", lambda: shown_notifications(app) == wanted) is None:
        failures[-1] += f" (shown: {shown_notifications(app)!r})"


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = wait_for("program on the accessibility bus", lambda: application_of(program.pid))
        answer = app and wait_for("answer pane", lambda: named(
            app, pyatspi.ROLE_TEXT, "Сумма произведений и определитель"))
        if answer is None:
            return 1
        expect_notices(app, [], "at the start")

        press(app, "Вычислить")
        expect_notices(app, [CHOOSE_ROWS], "after Вычислить without rows")
        press(app, "Выбрать строку 1")
        press(app, "Выбрать строку 2")
        press(app, "Вычислить")
        expect_notices(app, [], "after the run")
        if answer.description != "":
            failures.append(f"answer pane after the run: described {answer.description!r}")

        # A row press gave the grid the focus; the keys go to its cell.
        window = subprocess.run(
            [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                          "ProgramWindow.sh"), str(program.pid)],
            capture_output=True, text=True).stdout.strip()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--delay", "50", "7", "Return"], check=True)
        expect_notices(app, [OLD], "after a cell edit")
        if wait_for("answer pane described as old", lambda: answer.description == OLD) is None:
            failures[-1] += f" (described {answer.description!r})"

        subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
        expect_notices(app, [], "after undo back to the computed matrix")
        if wait_for("answer pane no more old", lambda: answer.description == "") is None:
            failures[-1] += f" (described {answer.description!r})"
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the hint and the old answer's mark show and go as a screen reader reads them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
