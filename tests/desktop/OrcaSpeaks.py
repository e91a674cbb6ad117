#!/usr/bin/python3
"""What the Orca screen reader says while a user works the window by keyboard.

Starts Orca on the session's accessibility bus, without a speech server: its
debug log names every utterance it would speak. Then starts the program and,
with xdotool as the user's keyboard:
1. types a value into every cell, ending it with Enter and moving on with Tab
   ("x" into the first);
2. walks on with Tab through every control and back to the grid: each is
   spoken by its Russian name, in the designed tab order;
3. walks the grid with the arrow keys, row by row: each cell reached is
   spoken with its value and "Строка r, столбец c", after the column's header
   on a move along a row, after the whole row's values on a move to another
   row (and on the first move, which Orca counts as one);
4. chooses rows 1 and 2 and presses "Вычислить": the error box opens, and its
   message is spoken.
With "click" after the program, it types "x" into the first cell and, with
xdotool as the user's mouse, clicks the "=>" buttons of rows 1 and 2 and then
"Вычислить", where AT-SPI says they are: the error box's message is spoken
as it is after the keyboard.
With "check", it chooses rows 1 and 2 of the matrix of zeros with the mouse,
opens «Проверить моё решение» with Ctrl+Shift+K, types a wrong minor into
the first field and moves on with Enter and Tab, each field spoken by its
name as the focus reaches it; «Проверить», pressed as a screen reader does,
takes the focus back to the minor, which is spoken with its name and its
mark: the first slip and why.
    OrcaSpeaks.py <program> [click|check]
Needs a D-Bus session and an X server (DesktopSession.sh gives both).
"""
import os
import re
import subprocess
import sys
import tempfile
import threading

from AtSpiWaits import wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
# The designed tab order of the controls after the grid, by the names a
# screen reader gives them; the order field's is its label's, "Ранг".
CONTROLS = ["Вычислить", "Зачистка", "Миноры", "Выбрать строку 1", "Ранг",
            "Выбрать строку 2", "Выбрать строку 3", "Выбрать строку 4",
            "Выбрать строку 5", "Выбрать строку 6", "Выбрать строку 8",
            "Выбрать строку 7", "Алгебраические дополнения",
            "Заполнить случайными цифрами", "Сумма произведений и определитель"]
MESSAGE = "'x' is not a valid floating point value."
failures = []


def fail(failure):
    """A wrong utterance: said at once, and the test goes on. A step that
    never comes stops the test where it waits (wait_for)."""
    print("FAIL:", failure, flush=True)
    failures.append(failure)


def value(row, column):
    return "x" if (row, column) == (1, 1) else f"{row}{column}"


class Speech:
    """The utterances of Orca's debug log, as Orca writes them, and the roles
    of the objects Orca moves its focus to."""
    # SPEECH OUTPUT: 'text' followed by the voice, as in {'established': False}
    LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{.*\}$")
    # ORCA: Changing locusOfFocus from [table | Матрица] to [text | ]. Notify: False
    FOCUS = re.compile(r"Changing locusOfFocus from .* to \[([\w ]+?) \|")
    # Orca queues the events of the window, then handles them one by one.
    QUEUED = "EVENT MANAGER: Queueing "
    DEQUEUED = "EVENT MANAGER: Dequeued "
    # Under a deluge of events (a window of many controls opening) Orca drops
    # those queued: "EVENT MANAGER: 101 events pruned. New size: 0".
    PRUNED = re.compile(r"EVENT MANAGER: (\d+) events pruned")
    HANDLED = re.compile(r"^\^\^\^\^\^ PROCESS OBJECT EVENT ")
    # ^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT: 'x' (53) ^^^^^ -- then Orca answers
    # the window of that key.
    RELEASED = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_RELEASED_EVENT: ")
    # EVENT MANAGER: Dequeued object:text-changed:insert [text | ] (1,1,2) from
    # [application | ...]: the editor's text got "2" at offset 1.
    INSERTED = re.compile(r"Dequeued object:text-changed:insert \[text \|.*?\] "
                          r"\((\d+),\d+,(.*)\) from \[")

    def __init__(self, fd):
        self.heard = []
        self.focused = []
        self.queued = 0
        self.dequeued = 0
        self.handling = False
        self.released = 0
        self.inserted = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, args=(fd,), daemon=True).start()

    def _read(self, fd):
        pending = b""
        while True:
            try:
                data = os.read(fd, 65536)
            except OSError:  # the terminal's other end closed
                return
            if not data:
                return
            pending += data
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace").rstrip("\r")
                match = self.LINE.search(text)
                if match:
                    with self.lock:
                        self.heard.append(match.group(1))
                match = self.FOCUS.search(text)
                if match:
                    with self.lock:
                        self.focused.append(match.group(1))
                with self.lock:
                    if self.QUEUED in text:
                        self.queued += 1
                    elif self.DEQUEUED in text:
                        self.dequeued += 1
                        self.handling = True
                        match = self.INSERTED.search(text)
                        if match:
                            self.inserted.append((int(match.group(1)), match.group(2)))
                    elif self.PRUNED.search(text):
                        self.dequeued += int(self.PRUNED.search(text).group(1))
                    elif self.HANDLED.search(text):
                        self.handling = False
                    elif self.RELEASED.search(text):
                        self.released += 1

    def since(self, start):
        with self.lock:
            return self.heard[start:]

    def mark(self):
        with self.lock:
            return len(self.heard)

    def focused_since(self, start):
        with self.lock:
            return self.focused[start:]

    def focus_mark(self):
        with self.lock:
            return len(self.focused)

    def keys_released(self):
        with self.lock:
            return self.released

    def insertions(self):
        with self.lock:
            return len(self.inserted)

    def inserted_since(self, start):
        with self.lock:
            return self.inserted[start:]

    def idle(self):
        """Whether Orca has handled every event it queued."""
        with self.lock:
            return self.dequeued >= self.queued and not self.handling


def presented(utterances):
    """Without the echo of the keys pressed ("tab ", "space "), which ends in a blank."""
    return [u for u in utterances if not u.endswith(" ")]


def key(speech, *keys):
    """Presses the keys one by one, each once Orca has answered the one
    before it and handled every event before it. Qt holds each key until
    Orca says whether it takes it and waits only 100 ms for the answer; a
    busy Orca misses that, and Qt's keys and answers then fall out of step,
    so that a later key can be lost. And a key Qt holds goes, once answered,
    to the control that had the focus when it came: a key pressed while the
    one before is held (the first digit, which opens a cell's editor) goes
    to the grid, not to the editor. Orca's queue alone does not show a key
    still held, as the key's events come only after it. A user, who listens
    before the next key, gives Orca that time."""
    for k in keys:
        wait_for(f"Orca to be idle before the key {k}", speech.idle)
        released = speech.keys_released()
        subprocess.run(["xdotool", "key", k], check=True)
        wait_for(f"Orca to answer the key {k}", lambda: speech.keys_released() > released)


def press(speech, keys, until, what):
    """Presses the keys and returns what was presented until an utterance
    satisfies until()."""
    start = speech.mark()
    key(speech, *keys)
    wait_for(what, lambda: any(until(u) for u in presented(speech.since(start))),
             lambda: f"heard {presented(speech.since(start))!r} "
                     f"(before: {speech.since(max(0, start - 20))[:20]!r})")
    heard = presented(speech.since(start))
    # Up to the utterance awaited, and no further.
    return heard[:next(k for k, u in enumerate(heard) if until(u)) + 1]


def position(row, column):
    return f"Строка {row}, столбец {column}."


def type_into_cell(speech, text, what):
    """Types the text into the grid's current cell and ends it with Enter,
    until the grid has the focus again and Orca has said so."""
    # Typing opens the cell's editor. Orca follows the focus there only when
    # it comes to the editor's events, which it may do after the editor has
    # closed again; its focus then stays on the grid, and the grid's focus
    # after Enter is no change to speak. So Enter waits, as a user's would,
    # until Orca is in the editor.
    # And each character waits, as a user watching the cell would, until
    # Orca has handled the editor's insertion of the one before. The window
    # inserts a character only once Orca has answered its key, and Orca,
    # idle until the insertion comes, would otherwise take the next key
    # (Enter, which closes the editor) first and only then come to the
    # editor's events: it then asks a closed editor of its text and, its
    # focus leaving that editor for the grid, speaks nothing of the grid.
    # Busy with those events, it also answers the next key late.
    start = speech.focus_mark()
    for offset, character in enumerate(text):
        inserted = speech.insertions()
        key(speech, character)
        wait_for(f"typing into {what}: Orca to handle the insertion of {character!r} "
                 f"at {offset}",
                 lambda o=offset, c=character: (
                     (o, c) in speech.inserted_since(inserted) and speech.idle()),
                 lambda: f"it handled {speech.inserted_since(inserted)!r}")
    wait_for(f"typing into {what}: Orca to go into the editor",
             lambda: "text" in speech.focused_since(start),
             lambda: f"its focus went to {speech.focused_since(start)!r}")
    # Enter ends the edit, and the grid has the focus again.
    press(speech, ["Return"], lambda u: u == "Матрица.", f"Enter in {what}")


def fill_cells(speech):
    for row in range(1, 5):
        for column in range(1, 5):
            type_into_cell(speech, value(row, column), f"the cell {row}, {column}")
            nxt = (row, column + 1) if column < 4 else (row + 1, 1)
            wanted = position(*nxt) if nxt[0] <= 4 else f"{CONTROLS[0]} push button."
            press(speech, ["Tab"], lambda u, w=wanted: u == w, f"Tab from the cell {row}, {column}")


def walk_controls(speech):
    """From the first control after the grid on, with Tab, back to the grid."""
    names = [f"{CONTROLS[0]} push button."]
    for _ in range(len(CONTROLS) + 2):
        said = press(speech, ["Tab"], lambda u: u.endswith("."), "Tab to the next control")
        if said[0] == "Матрица.":
            break
        names.append(said[0])
    # The name, then the kind of control as Orca says it ("push button").
    if len(names) != len(CONTROLS) or not all(
            said.startswith(f"{name} ") for said, name in zip(names, CONTROLS)):
        fail(f"controls in tab order: heard {names!r}, expected names {CONTROLS!r}")


def walk_grid(speech):
    """Row by row from the last cell, as a snake: left, up, right, up, ..."""
    row, column = 4, 4
    moves = []
    for r in (4, 3, 2, 1):
        step, arrow = (-1, "Left") if r % 2 == 0 else (1, "Right")
        if r != 4:
            moves.append(("Up", r, column))
        for _ in range(3):
            column += step
            moves.append((arrow, r, column))
    for k, (arrow, row, column) in enumerate(moves):
        said = press(speech, [arrow], lambda u, p=position(row, column): u == p,
                     f"{arrow} to the cell {row}, {column}")
        if arrow == "Up" or k == 0:
            # Another row, or the first cell after the grid took the focus:
            # all the row's values, then where the user is.
            wanted = [f"{value(row, c)}." for c in range(1, 5)] + [position(row, column)]
        else:
            wanted = [f"{column} column header {value(row, column)}.", position(row, column)]
        if said[-len(wanted):] != wanted:
            fail(f"{arrow} to the cell {row}, {column}: heard {said!r}, "
                 f"expected it to end with {wanted!r}")


def tab_to(speech, name):
    """Tab until the named button has the focus and keeps it once Orca has
    handled every event. Under openbox on a busy machine one Tab now and then
    reaches the window twice (Orca echoes a second "tab " after the button,
    then the next control): the walk then goes on round the window to the
    button again, as a user who heard it would, rather than press the wrong
    control."""
    wanted = f"{name} push button."
    # Twice round the window's controls and the grid's cells.
    for _ in range(120):
        start = speech.mark()
        said = press(speech, ["Tab"], lambda u: u.endswith("."), f"Tab on towards {name}")
        if said[-1] != wanted:
            continue
        wait_for(f"Orca to be idle on {name}", speech.idle)
        heard = speech.since(start)
        after = heard[len(heard) - heard[::-1].index(wanted):]
        if "tab " not in after:
            return
        # The second Tab's control is said too before the walk goes on.
        wait_for(f"the control after {name}",
                 lambda: presented(speech.since(start))[-1] != wanted)
        print(f"a second Tab moved on from {name}: "
              f"heard {speech.since(start)!r}", file=sys.stderr)
    sys.exit(f"FAIL: Tab never reached {name}")


def error_is_spoken(speech):
    for row in (1, 2):
        tab_to(speech, f"Выбрать строку {row}")
        # The row is chosen, and the focus goes back to the grid.
        press(speech, ["space"], lambda u: u == "Матрица.", f"choosing row {row}")
    tab_to(speech, "Вычислить")
    said = press(speech, ["space"], lambda u: u == "OK push button.", "the error box's button")
    # The box's title, its message once, then its button.
    if said.count(MESSAGE) != 1:
        fail(f"the error box: heard {said!r}, expected its message {MESSAGE!r} once")


def button_centre(pid, name):
    """Where the program's push button of that name lies on the screen, as
    AT-SPI reports it to a screen reader."""
    # Only the click case reads the accessibility tree itself.
    import pyatspi
    from AtSpiWaits import application_of

    def find():
        app = application_of(pid)
        button = app and pyatspi.findDescendant(
            app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)
        if button is None:
            return None
        box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2
    return wait_for(f"clicking {name}: AT-SPI to show the button", find)


def click(pid, name):
    """Clicks the named button with the mouse, where AT-SPI shows it."""
    where = button_centre(pid, name)
    subprocess.run(["xdotool", "mousemove", "--sync", str(where[0]), str(where[1]),
                    "click", "1"], check=True)


def error_is_spoken_after_a_click(speech, pid):
    type_into_cell(speech, "x", "the cell 1, 1")
    # The program takes the clicks in their order: each row is chosen before
    # "Вычислить" is pressed. A row button gives the focus straight back to
    # the grid, which Orca may then not announce again.
    click(pid, "Выбрать строку 1")
    click(pid, "Выбрать строку 2")
    start = speech.mark()
    click(pid, "Вычислить")
    # Up to the button and what Orca says of it.
    ok = "OK push button."
    def heard_the_button():
        heard = presented(speech.since(start))
        return ok in heard and len(heard) > heard.index(ok) + 1
    wait_for("the error box's button after a click", heard_the_button,
             lambda: f"heard {presented(speech.since(start))!r}")
    heard = presented(speech.since(start))
    if MESSAGE not in heard[:heard.index(ok) + 2]:
        fail(f"the error box after a click: heard {heard!r}, expected its message {MESSAGE!r}")


def press_button(pid, name):
    """Presses the named button through its action, as a screen reader does."""
    import pyatspi
    from AtSpiWaits import application_of

    def find():
        app = application_of(pid)
        return app and pyatspi.findDescendant(
            app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)
    wait_for(f"pressing {name}: AT-SPI to show the button", find).queryAction().doAction(0)


def type_into_field(speech, text, what):
    """Types into the field with the focus, each character once Orca has
    handled the insertion of the one before (see type_into_cell)."""
    for offset, character in enumerate(text):
        inserted = speech.insertions()
        key(speech, character)
        wait_for(f"typing into {what}: Orca to handle the insertion of {character!r}",
                 lambda o=offset, c=character: (
                     (o, c) in speech.inserted_since(inserted) and speech.idle()),
                 lambda: f"it handled {speech.inserted_since(inserted)!r}")


CHECK_SLIP = "Неверно: первая ошибка: ошибка в произведении 0·0 или 0·0"


def check_is_spoken(speech, pid):
    click(pid, "Выбрать строку 1")
    click(pid, "Выбрать строку 2")
    press(speech, ["ctrl+shift+k"], lambda u: u.startswith("Минор M(12|12) "),
          "the check's first field")
    type_into_field(speech, "5", "the minor M(12|12)")
    press(speech, ["Return"], lambda u: u.startswith("Дополнительный минор M′(12|12) "),
          "Enter to the complementary minor")
    press(speech, ["Tab"], lambda u: u.startswith("Знак ε(12|12) "), "Tab to the sign")
    start = speech.mark()
    press_button(pid, "Проверить")
    wait_for("the slip spoken with its field", lambda: any(
        CHECK_SLIP in u for u in presented(speech.since(start))),
        lambda: f"heard {presented(speech.since(start))!r}")
    heard = presented(speech.since(start))
    slip = next(k for k, u in enumerate(heard) if CHECK_SLIP in u)
    if not any(u.startswith("Минор M(12|12) ") for u in heard[:slip + 1]):
        fail(f"the check: heard {heard!r}, expected the minor's name, then {CHECK_SLIP!r}")


def program_window(pid):
    found = subprocess.run([os.path.join(HERE, "..", "support", "ProgramWindow.sh"), str(pid)],
                           capture_output=True, text=True)
    return found.stdout.strip() or None


def main():
    with tempfile.TemporaryDirectory() as home:
        # Orca starts only where it finds no other Orca of the same user on
        # the machine (by pgrep), whatever its session; this one has a bus
        # and a display of its own, so it is told of none.
        tools = os.path.join(home, "bin")
        os.mkdir(tools)
        with open(os.path.join(tools, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        # Orca's settings, and whatever it writes, stay in a folder of this
        # run's own; speech goes nowhere but to the log.
        environment = dict(os.environ, HOME=home, PATH=f"{tools}:{os.environ['PATH']}", XDG_CONFIG_HOME=f"{home}/config",
                           XDG_DATA_HOME=f"{home}/data", XDG_CACHE_HOME=f"{home}/cache",
                           GSETTINGS_BACKEND="memory", SPEECHD_CMD="/bin/false",
                           SPEECHD_ADDRESS=f"unix_socket:{home}/no-speech-server")
        # Orca writes its log line by line only to a terminal.
        terminal, orca_end = os.openpty()
        orca = subprocess.Popen(["orca", "-u", f"{home}/orca", "--debug-file=/dev/stdout"],
                                stdin=subprocess.DEVNULL, stdout=orca_end,
                                stderr=subprocess.DEVNULL, env=environment)
        os.close(orca_end)
        speech = Speech(terminal)
        program = None
        try:
            wait_for("Orca to start", lambda: "Screen reader on." in speech.since(0))
            start = speech.mark()
            program = subprocess.Popen([sys.argv[1]])
            window = program_window(program.pid)
            if window is None:
                sys.exit("FAIL: the program's window did not show")
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            wait_for("the grid to be spoken", lambda: "Матрица." in speech.since(start),
                     lambda: f"heard {speech.since(start)!r}")
            if sys.argv[2:] == ["click"]:
                error_is_spoken_after_a_click(speech, program.pid)
            elif sys.argv[2:] == ["check"]:
                check_is_spoken(speech, program.pid)
            else:
                fill_cells(speech)
                walk_controls(speech)
                walk_grid(speech)
                error_is_spoken(speech)
        finally:
            if program is not None:
                program.terminate()
                program.wait(timeout=10)
            orca.terminate()
            try:
                orca.wait(timeout=10)
            except subprocess.TimeoutExpired:
                orca.kill()
                orca.wait()
            os.close(terminal)

    if not failures and sys.argv[2:] == ["click"]:
        print("Orca spoke the error's message after a mouse click")
    elif not failures and sys.argv[2:] == ["check"]:
        print("Orca spoke each field of the check by its name, and the first slip with it")
    elif not failures:
        print("Orca spoke every cell, every control in tab order and the error's message")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
