#!/usr/bin/python3
"""The matrix as a screen reader reads it over AT-SPI.

Starts the program (its accessibility on, as when a screen reader runs),
finds its window on the accessibility bus and reads the matrix's table:
four rows and four columns, described and headed by the matrix's own row and
column numbers 1-4, the headers on the screen beside their rows and above
their columns, and every cell where its description says it is; the fixed
header row and column of the grid add no cells. Then it moves the current
cell with the keyboard (xdotool) and follows the focus events a screen reader
announces: each names the cell the user reached. It types a number into a
cell off the diagonal and reads it back from that cell alone, both by the
cell's place in the table and by the point under a mouse pointer, as mouse
review asks. Last it tabs out of the grid to a button: then no cell says it
has the focus.
    ReadMatrixTable.py <program>
Needs a D-Bus session and an X server (DesktopSession.sh gives both).
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from AtSpiWaits import TIMEOUT, application_of, wait_for

failures = []


def check(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, expected {wanted!r}")


def matrix_of(app):
    return pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Матрица")


PROGRAM_WINDOW = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                              "..", "support", "ProgramWindow.sh")


def mapped_window_of(pid):
    """The program's window on the X server, found as every X server test finds it."""
    found = subprocess.run([PROGRAM_WINDOW, str(pid)], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else None


def focus_follows_the_keyboard(pid):
    """Focus events while the user moves right and down from the first cell."""
    window = wait_for("the program's window on the X server", lambda: mapped_window_of(pid))
    wanted = ["Строка 1, столбец 2", "Строка 2, столбец 2"]
    announced = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None \
                and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            announced.append(event.source.description)
            if announced[-len(wanted):] == wanted:
                pyatspi.Registry.stop()

    def press_keys():
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--delay", "100", "Right", "Down"], check=True)
        return False

    def give_up():
        failures.append(f"focus events within {TIMEOUT} s: got {announced!r}, "
                        f"expected them to end with {wanted!r}")
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(100, press_keys)
    timeout = GLib.timeout_add(int(TIMEOUT * 1000), give_up)
    pyatspi.Registry.start()
    if announced[-len(wanted):] == wanted:
        GLib.source_remove(timeout)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    for description in announced:
        if not description.startswith("Строка "):
            failures.append(f"focus announced a cell that is no matrix cell: {description!r}")


def extents_of(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def misplaced_headers(table):
    """What keeps a header from lying level with its row (in line with its
    column), outside it; nothing when every header does."""
    found = []

    def check_box(what, got, wanted):
        if got != wanted:
            found.append(f"{what}: got {got!r}, expected {wanted!r}")

    for k in range(4):
        row_header = table.getRowHeader(k)
        column_header = table.getColumnHeader(k)
        if row_header is None or column_header is None:
            continue  # already reported
        row_box = extents_of(row_header)
        column_box = extents_of(column_header)
        for across in range(4):
            in_row = extents_of(table.getAccessibleAt(k, across))
            check_box(f"top and height of the header of row {k} beside column {across}",
                      (row_box.y, row_box.height), (in_row.y, in_row.height))
            if row_box.x + row_box.width > in_row.x:
                found.append(f"the header of row {k} overlaps its cell in column {across}")
            in_column = extents_of(table.getAccessibleAt(across, k))
            check_box(f"left and width of the header of column {k} above row {across}",
                      (column_box.x, column_box.width), (in_column.x, in_column.width))
            if column_box.y + column_box.height > in_column.y:
                found.append(f"the header of column {k} overlaps its cell in row {across}")
    return found


def headers_flank_their_lines(table):
    """Each header lies level with its row (in line with its column), outside it.
    The boxes are in the desktop's coordinates, read one after another: while
    the window manager still places the window (its frame moves the window
    down by the title bar), a header and its cells can be read on either side
    of the move. So they are read again until they agree; a layout that never
    does fails, saying what it found."""
    last = []

    def agree():
        last[:] = misplaced_headers(table)
        return not last

    wait_for("every header level with its row and in line with its column", agree,
             lambda: "; ".join(last))


def focus_leaves_for_a_button(pid, table):
    """Tab past the last cell: a button has the focus, and no cell claims it."""
    window = wait_for("the program's window on the X server", lambda: mapped_window_of(pid))
    focused_button = []

    def on_focus(event):
        if event.detail1 == 1 and event.source is not None \
                and event.source.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            focused_button.append(event.source.name)
            pyatspi.Registry.stop()

    def press_keys():
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "--delay", "100", "ctrl+End", "Tab"], check=True)
        return False

    def give_up():
        failures.append(f"no button took the focus within {TIMEOUT} s")
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(100, press_keys)
    timeout = GLib.timeout_add(int(TIMEOUT * 1000), give_up)
    pyatspi.Registry.start()
    if focused_button:
        GLib.source_remove(timeout)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if not focused_button:
        return
    for row in range(4):
        for column in range(4):
            states = table.getAccessibleAt(row, column).getState()
            if states.contains(pyatspi.STATE_FOCUSED):
                failures.append(f"the cell at {row}, {column} says it has the focus while "
                                f"the button {focused_button[0]!r} has it")


def value_reads_from_its_own_cell(pid, table_object, table):
    """Types 23 into row 2, column 3 (from row 2, column 2) and reads it back."""
    window = wait_for("the program's window on the X server", lambda: mapped_window_of(pid))
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "--delay", "100", "Right"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "100", "23"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    wait_for("23 in the cell at 1, 2", lambda: table.getAccessibleAt(1, 2).name == "23")
    # Its mirror image across the diagonal stays 0.
    check("text of the cell at 2, 1", table.getAccessibleAt(2, 1).name, "0")
    component = table_object.queryComponent()
    for row, column, wanted in [(1, 2, "23"), (2, 1, "0"), (0, 3, "0")]:
        extents = table.getAccessibleAt(row, column).queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS)
        x = extents.x + extents.width // 2
        y = extents.y + extents.height // 2
        found = component.getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        where = f"under the pointer at {x}, {y} (cell at {row}, {column})"
        if found is None:
            failures.append(f"{where}: nothing")
            continue
        check(f"{where} description", found.description,
              f"Строка {row + 1}, столбец {column + 1}")
        check(f"{where} text", found.name, wanted)


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: application_of(program.pid))
        table_object = wait_for("the matrix's table", lambda: matrix_of(app))
        table = table_object.queryTable()

        check("rows", table.nRows, 4)
        check("columns", table.nColumns, 4)
        check("children", table_object.childCount, 16)
        for k in range(table.nRows):
            header = table.getRowHeader(k)
            check(f"header of row {k}", header.name if header else None, str(k + 1))
            check(f"description of row {k}", table.getRowDescription(k), str(k + 1))
        for k in range(table.nColumns):
            header = table.getColumnHeader(k)
            check(f"header of column {k}", header.name if header else None, str(k + 1))
            check(f"description of column {k}", table.getColumnDescription(k), str(k + 1))
        headers_flank_their_lines(table)

        # Every cell the table holds is a matrix cell, where it says it is.
        for row in range(4):
            for column in range(4):
                cell = table.getAccessibleAt(row, column)
                where = f"cell at {row}, {column}"
                if cell is None:
                    failures.append(f"{where}: missing")
                    continue
                check(f"{where} role", cell.getRole(), pyatspi.ROLE_TABLE_CELL)
                check(f"{where} description", cell.description,
                      f"Строка {row + 1}, столбец {column + 1}")
                check(f"{where} text", cell.name, "0")
                index = table.getIndexAt(row, column)
                check(f"{where} index", table_object.getChildAtIndex(index).description,
                      cell.description)
                check(f"{where} row from its index", table.getRowAtIndex(index), row)
                check(f"{where} column from its index", table.getColumnAtIndex(index), column)
        for index in range(table_object.childCount):
            child = table_object.getChildAtIndex(index)
            if not child.description.startswith("Строка "):
                failures.append(f"child {index} is no matrix cell: {child.name!r}")

        focus_follows_the_keyboard(program.pid)
        value_reads_from_its_own_cell(program.pid, table_object, table)
        focus_leaves_for_a_button(program.pid, table)
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the matrix reads as a 4 x 4 table with rows and columns 1-4")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
