# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds and does in the window, over the accessibility bus (AT-SPI), as Orca
would: it tells the desktop that a screen reader runs, starts the program, answers the missing-data
box, steps back to Monday and fills the first start field through the reader's own calls, checks
that every picture button is a push button with a press action, and presses "Зберегти данні".
Usage: screen-reader.py <program> <work folder>. Prints what failed and exits 1 on a failure."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

PICTURE_BUTTONS = {
    "На початок тижня": "Ctrl+PgUp",
    "На кінець тижня": "Ctrl+PgDown",
    "Зберегти данні": "Ctrl+S",
    "Скопіювати час": "Ctrl+Shift+C",
}
MISSING = "Данні про розклад відсутні. Заповніть їх і збережіть!"
SAVED = "Данні збережено у файл data.txt"


def fail(reason):
    print(f"FAILED: {reason}", file=sys.stderr)
    sys.exit(1)


def tell_that_a_screen_reader_runs():
    """What Orca sets as it starts, on the session bus, and what a Qt program asks at its start."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"{what} did not come within {seconds} s")


def application_of(process_id):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == process_id:
            # Read afresh each time: the tree changes as boxes come and go.
            application.set_cache_mask(Atspi.Cache.NONE)
            return application
    return None


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name=None):
    for child in descendants(node):
        if child.get_role() == role and (name is None or child.get_name() == name):
            return child
    return None


def press(node):
    actions = node.get_action_iface()
    if actions is None:
        fail(f"«{node.get_name()}» has no actions")
    for index in range(actions.get_n_actions()):
        if actions.get_action_name(index).lower() == "press":
            actions.do_action(index)
            return
    fail(f"«{node.get_name()}» has no press action")


def box_saying(application, message):
    """The open box whose text is the message, or None."""
    for index in range(application.get_child_count()):
        window = application.get_child_at_index(index)
        if window is None or window.get_role() not in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
            continue
        if any(message in (node.get_name() or "") for node in descendants(window)):
            return window
    return None


def answer_box(application, message):
    box = wait_for(f"the box «{message}»", lambda: box_saying(application, message))
    press(wait_for("the box's button", lambda: find(box, Atspi.Role.PUSH_BUTTON)))
    wait_for(f"the box «{message}» to close",
             lambda: None if box_saying(application, message) else True)


def main():
    program, folder = sys.argv[1], sys.argv[2]
    tell_that_a_screen_reader_runs()
    with open(f"{folder}/program.log", "w") as log:
        process = subprocess.Popen([program], cwd=folder, stdout=log, stderr=subprocess.STDOUT)
    try:
        read_and_save(process.pid)
    finally:
        process.terminate()
        process.wait()


def read_and_save(process_id):
    application = wait_for("the program on the accessibility bus", lambda: application_of(process_id))

    answer_box(application, MISSING)
    window = wait_for("the window", lambda: find(application, Atspi.Role.FRAME, "Уроколад, 1"))

    buttons = {}
    for name, key in PICTURE_BUTTONS.items():
        button = find(window, Atspi.Role.PUSH_BUTTON, name)
        if button is None:
            fail(f"no push button «{name}»: the picture is {find_any_role(window, name)}")
        actions = button.get_action_iface()
        bindings = [actions.get_key_binding(index) for index in range(actions.get_n_actions())] if actions else []
        if key not in bindings:
            fail(f"«{name}» gives the keys {bindings}, not {key}")
        buttons[name] = button

    for _ in range(4):  # Monday, whatever today is.
        press(buttons["На початок тижня"])
    wait_for("Monday", lambda: find(window, Atspi.Role.LABEL, "Понеділок"))

    first_start = find(window, Atspi.Role.TEXT, "Урок 1, початок")
    if first_start is None:
        fail("no field «Урок 1, початок»")
    first_start.get_editable_text_iface().set_text_contents("8:00")

    press(buttons["Зберегти данні"])
    answer_box(application, SAVED)


def find_any_role(window, name):
    node = next((node for node in descendants(window) if node.get_name() == name), None)
    return "missing" if node is None else f"a {node.get_role_name()}"


main()
