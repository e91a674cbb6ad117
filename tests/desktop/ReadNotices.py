#!/usr/bin/python3
"""The window's notices as a screen reader reads them over AT-SPI.

Starts the program (its accessibility on, as when a screen reader runs) and
works it as a user does, with xdotool as the keyboard and the buttons'
actions as a screen reader presses them:
1. "Вычислить" with no row chosen: a notification shows that says to choose
   two rows, and the panes keep their text;
2. rows 1 and 2 and "Вычислить": the answer pane gets the determinant and
   the notification goes;
3. a number typed into a cell: a notification shows that the answer
   describes an earlier matrix, and the answer pane's description says so;
4. Ctrl+Z back to the computed matrix: both go again.
    ReadNotices.py <program>
Needs a D-Bus session and an X server (DesktopSession.sh gives both).
"""
import os
import subprocess
import sys

import pyatspi

from AtSpiWaits import TIMEOUT, application_of, wait_for

OLD = "Решение относится к прежней матрице"
CHOOSE_ROWS = "Выберите две строки кнопками «=>»"


def named(app, role, name):
    return pyatspi.findDescendant(app, lambda a: a.getRole() == role and a.name == name)


def shown_notifications(app):
    """The names of the notifications that show, as a screen reader finds them."""
    found = pyatspi.findAllDescendants(
        app, lambda a: a.getRole() == pyatspi.ROLE_NOTIFICATION
        and a.getState().contains(pyatspi.STATE_SHOWING))
    return sorted(a.name for a in found)


def press(app, name):
    """Presses the named button through its action, as a screen reader does.
    The button goes down at once and clicks a moment later, when the window
    gets round to it: the caller waits for what the click does."""
    button = wait_for(f"no button {name}", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, name))
    button.queryAction().doAction(0)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def expect_notices(app, wanted, what):
    wait_for(f"no notices {wanted!r} {what}", lambda: shown_notifications(app) == wanted,
             lambda: f"shown: {shown_notifications(app)!r}")


def expect_description(pane, wanted, what):
    wait_for(f"no answer pane described as {wanted!r} {what}", lambda: pane.description == wanted,
             lambda: f"described {pane.description!r}")


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = wait_for("no program on the accessibility bus", lambda: application_of(program.pid))
        answer = wait_for("no answer pane", lambda: named(
            app, pyatspi.ROLE_TEXT, "Сумма произведений и определитель"))
        expect_notices(app, [], "at the start")

        press(app, "Вычислить")
        expect_notices(app, [CHOOSE_ROWS], "after Вычислить without rows")
        press(app, "Выбрать строку 1")
        press(app, "Выбрать строку 2")
        press(app, "Вычислить")
        # The rows' clicks take the hint away before the run's click comes:
        # the run is over once the answer pane has the determinant. A key
        # typed before that would edit the matrix the run then computes.
        wait_for("no determinant in the answer pane", lambda: text_of(answer).endswith("= 0"),
                 lambda: f"the pane holds {text_of(answer)!r}")
        expect_notices(app, [], "after the run")
        expect_description(answer, "", "after the run")

        # A row press gave the grid the focus; the keys go to its cell.
        window = subprocess.run(
            [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                          "ProgramWindow.sh"), str(program.pid)],
            capture_output=True, text=True).stdout.strip()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--delay", "50", "7", "Return"], check=True)
        expect_notices(app, [OLD], "after a cell edit")
        expect_description(answer, OLD, "after a cell edit")

        subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
        expect_notices(app, [], "after undo back to the computed matrix")
        expect_description(answer, "", "after undo back to the computed matrix")
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)

    print("the hint and the old answer's mark show and go as a screen reader reads them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
