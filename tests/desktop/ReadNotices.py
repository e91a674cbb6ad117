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
4. Ctrl+Z back to the computed matrix: both go again;
5. one row chosen and "Вычислить": the error box opens with no notification
   beside it, and once it is closed a notification says to choose a second
   row;
6. a cell typed "x" and "Вычислить" along two rows: after the box, a
   notification names the cell's row and column, and the cell has the focus.
    ReadNotices.py <program>
Needs a D-Bus session and an X server (DesktopSession.sh gives both).
"""
import os
import subprocess
import sys

import pyatspi

from AtSpiWaits import TIMEOUT, application_of, named, press, text_of, wait_for

OLD = "Решение относится к прежней матрице"
CHOOSE_ROWS = "Выберите две строки кнопками «=>»"
CHOOSE_SECOND_ROW = "Выберите вторую строку кнопкой «=>»"
CELL_IS_NO_NUMBER = "Ячейка в строке 1, столбце 1 — не число"


def shown_notifications(app):
    """The names of the notifications that show, as a screen reader finds them."""
    found = pyatspi.findAllDescendants(
        app, lambda a: a.getRole() == pyatspi.ROLE_NOTIFICATION
        and a.getState().contains(pyatspi.STATE_SHOWING))
    return sorted(a.name for a in found)


def expect_notices(app, wanted, what):
    wait_for(f"no notices {wanted!r} {what}", lambda: shown_notifications(app) == wanted,
             lambda: f"shown: {shown_notifications(app)!r}")


def box_button(app):
    """The button of the error box that shows, if one does."""
    for window in app:
        if window is not None and window.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) \
                and window.getState().contains(pyatspi.STATE_SHOWING):
            return pyatspi.findDescendant(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    return None


def run_into_the_box(app, what):
    """Presses "Вычислить", which stops at a cell: no notification shows
    while the error box is open; the box is closed with its button."""
    press(app, "Вычислить")
    button = wait_for(f"no error box {what}", lambda: box_button(app))
    expect_notices(app, [], f"while the error box is open {what}")
    button.queryAction().doAction(0)
    wait_for(f"the error box did not close {what}", lambda: box_button(app) is None)


def focused_cell(app):
    return pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE_CELL
                                  and a.getState().contains(pyatspi.STATE_FOCUSED))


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

        # The third press clears both rows, the fourth chooses one.
        press(app, "Выбрать строку 3")
        expect_notices(app, [OLD], "after the rows were cleared")
        press(app, "Выбрать строку 3")
        run_into_the_box(app, "with one row")
        expect_notices(app, [CHOOSE_SECOND_ROW], "after the box of a run with one row")

        press(app, "Выбрать строку 1")
        expect_notices(app, [OLD], "after the second row")
        # The press gave the grid the focus, on the cell of row 1, column 1.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--delay", "50", "x", "Return"], check=True)
        wait_for("no x in the first cell", lambda: named(app, pyatspi.ROLE_TABLE_CELL, "x"))
        run_into_the_box(app, "with a cell that is no number")
        expect_notices(app, [CELL_IS_NO_NUMBER], "after the box of a cell that is no number")
        wait_for("the cell is not the focused one", lambda: focused_cell(app)
                 and focused_cell(app).name == "x",
                 lambda: f"focused: {focused_cell(app) and focused_cell(app).name!r}")
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)

    print("the hints, the failed cell and the old answer's mark show and go as a screen reader "
          "reads them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
