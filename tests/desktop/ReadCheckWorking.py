#!/usr/bin/python3
"""«Проверить моё решение» as a screen reader reads it over AT-SPI.

Starts the program (its accessibility on, as when a screen reader runs) and
works it as a user does, with xdotool as the keyboard and the buttons'
actions as a screen reader presses them:
1. rows 1 and 2 chosen and the worked example typed into the grid;
2. Ctrl+Shift+K: the check's window opens, each field named for what it is
   ("Минор M(12|13)");
3. a hand solution typed with Enter from field to field, the minor of
   columns 1 и 3 with its diagonals swapped, and Enter on Δ, which checks:
   each field's description is its mark and reason, the minor's saying it is
   the first slip, the product and Δ saying they are right for the student's
   value; the mark's label reads the field's name with its mark; the focus
   is on the slip; the summary names it;
4. the minor's «Показать верное» pressed: its description adds the right
   value, and no other field's does.
    ReadCheckWorking.py <program>
Needs a D-Bus session and an X server (DesktopSession.sh gives both).
"""
import os
import subprocess
import sys

import pyatspi

from AtSpiWaits import TIMEOUT, application_of, named, press, text_of, wait_for

SLIP = ("Неверно: первая ошибка: произведения диагоналей переставлены: вычислено 3·5 − 1·7 "
        "вместо 1·7 − 3·5")


def field(app, name):
    return named(app, pyatspi.ROLE_TEXT, name)


def expect_description(app, name, wanted, what):
    wait_for(f"{name} not described as {wanted!r} {what}",
             lambda: field(app, name) and field(app, name).description == wanted,
             lambda: f"described {field(app, name) and field(app, name).description!r}")


def focused_name(app):
    found = pyatspi.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
    return found and (found.name, text_of(found) if found.getRole() == pyatspi.ROLE_TEXT else "")


def keys(*pressed):
    subprocess.run(["xdotool", "key", "--delay", "50", *pressed], check=True)


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = wait_for("no program on the accessibility bus", lambda: application_of(program.pid))
        wait_for("no matrix", lambda: named(app, pyatspi.ROLE_TABLE, "Матрица"))
        press(app, "Выбрать строку 1")
        press(app, "Выбрать строку 2")
        # The row presses gave the grid the focus, on row 1, column 1; each
        # cell typed, Tab goes on to the next.
        window = subprocess.run(
            [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                          "ProgramWindow.sh"), str(program.pid)],
            capture_output=True, text=True).stdout.strip()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        for value in ["1", "2", "3", "4", "5", "6", "7", "8", "2", "6", "4", "8", "3", "1", "1",
                      "2"]:
            keys(value, "Tab")
        wait_for("the last cell is not 2", lambda: pyatspi.findDescendant(
            app, lambda a: a.getRole() == pyatspi.ROLE_TABLE_CELL and a.name == "2"
            and a.description.endswith("4, столбец 4")))

        keys("ctrl+shift+k")
        dialog = wait_for("no check window", lambda: named(app, pyatspi.ROLE_DIALOG,
                                                            "Проверить моё решение"))
        first = wait_for("no field of the minor M(12|12)", lambda: field(app, "Минор M(12|12)"))
        wait_for("the first field has not the focus",
                 lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
        # The check's window: the program's visible window that is not the
        # main one.
        dialog_window = wait_for("no X window of the check", lambda: next(
            (w for w in subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid), "--name", "."],
                capture_output=True, text=True).stdout.split() if int(w) != int(window, 0)),
            None))
        subprocess.run(["xdotool", "windowfocus", "--sync", dialog_window], check=True)
        # Columns 1 и 2 left empty, then columns 1 и 3: M, M′, the exponent,
        # A, M·A; then Enter on to Δ through the empty fields.
        keys(*["Return"] * 5)
        for value in ["8", "4", "7", "minus 4", "minus 3 2"]:
            keys(*value.split(), "Return")
        keys(*["Return"] * 20)
        delta = field(app, "Определитель Δ")
        wait_for("Δ has not the focus", lambda: delta.getState().contains(pyatspi.STATE_FOCUSED),
                 lambda: f"focused: {focused_name(app)!r}")
        keys("8", "Return")

        expect_description(app, "Минор M(12|13)", SLIP, "after the check")
        expect_description(app, "Дополнительный минор M′(12|13)", "Верно", "after the check")
        expect_description(app, "Знак ε(12|13)", "Верно", "after the check")
        expect_description(app, "Произведение M(12|13)·A(12|13)",
                           "Верно для вашего значения M(12|13) = 8", "after the check")
        expect_description(app, "Определитель Δ",
                           "Верно для вашего значения M(12|13)·A(12|13) = −32", "after the check")
        expect_description(app, "Минор M(12|12)", "", "of a field not written")
        wait_for("the slip's mark is not read with its field",
                 lambda: named(app, pyatspi.ROLE_LABEL, "Минор M(12|13): " + SLIP))
        slip = field(app, "Минор M(12|13)")
        wait_for("the slip has not the focus",
                 lambda: slip.getState().contains(pyatspi.STATE_FOCUSED))
        wait_for("no summary naming the slip", lambda: pyatspi.findDescendant(
            app, lambda a: a.getRole() == pyatspi.ROLE_LABEL
            and a.name.startswith("Первая ошибка — Минор M(12|13): ")))

        press(app, "Показать верное значение: Минор M(12|13)")
        expect_description(app, "Минор M(12|13)", SLIP + "; Верное значение: −8",
                           "after «Показать верное»")
        expect_description(app, "Определитель Δ",
                           "Верно для вашего значения M(12|13)·A(12|13) = −32",
                           "after «Показать верное» of another field")
        if "8" != text_of(delta):
            sys.exit(f"FAIL: Δ holds {text_of(delta)!r}")
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)

    print("each field of the check is read with its name, its mark and its reason, and its right "
          "value only when asked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
