"""What the AT-SPI scripts share: waiting for a state of the program,
finding the program on the accessibility bus, and finding, pressing and
reading its parts there."""
import sys
import time

# How long a script waits for the program to reach a state: a hang detector,
# far past anything a busy machine or a sanitizer build makes it take.
TIMEOUT = 60.0


def wait_for(what, probe, seen=None):
    """probe() until it returns something true. After TIMEOUT seconds the test
    fails there, naming `what` and saying what seen() finds then: each later
    step starts from the state this one waits for."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = probe()
        except Exception:  # the bus may not answer yet, and the tree changes while it is read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {what} within {TIMEOUT} s" + (f" ({seen()})" if seen else ""))
        time.sleep(0.05)


def application_of(pid):
    """The program's application on the accessibility bus, once it is there."""
    # Read where it is needed: the Orca script waits with the rest of this
    # file and reads no accessibility tree of its own until its click case.
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def named(app, role, name):
    """The program's part of `role` named `name`, or None."""
    import pyatspi
    return pyatspi.findDescendant(app, lambda a: a.getRole() == role and a.name == name)


def press(app, name):
    """Presses the named button through its action, as a screen reader does.
    The button goes down at once and clicks a moment later, when the window
    gets round to it: the caller waits for what the click does."""
    import pyatspi
    button = wait_for(f"no button {name}", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, name))
    button.queryAction().doAction(0)


def text_of(accessible):
    """The whole text an editable or a text part holds."""
    text = accessible.queryText()
    return text.getText(0, text.characterCount)
