#!/usr/bin/python3
"""Reveillo as a screen reader sees it, through AT-SPI.

Run under an X server and a private session bus (CTest: tests/support/with_xserver.sh and dbus-run-session).
The test starts the accessibility bus itself, then the real `reveillo` with a scratch
home, its own REVEILLO.INI and the stand-in player, and walks the tree with pyatspi:
every object that can be pressed or holds a value has a name; "Play Now" and "Stop"
work through the Action interface; the volume bars move through the Value interface;
a test alarm's window is an alert whose Stop ends its player.
A second start under LANGUAGE=fr with LANG=de_DE shows the French texts.

Usage: test_atspi_walk.py <reveillo> <standin_player>
"""
import os
import subprocess
import sys
import tempfile
import time

REVEILLO, STANDIN = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def wait_for(predicate, what, seconds=20.0):
    """Polls for an outcome the other processes bring about, up to a deadline."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("FAIL timed out waiting for " + what)


def start_accessibility_bus():
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    wait_for(lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
        "the accessibility bus")
    return launcher


def scratch_user(root):
    for name in ("home", "config/reveillo", "cache", "runtime", "music"):
        os.makedirs(os.path.join(root, name), mode=0o700, exist_ok=True)
    music = os.path.join(root, "music")
    with open(os.path.join(music, "morning.mp3"), "wb") as song:
        song.write(b"\xff\xfb\x90\x00" + bytes(413))  # one MPEG frame header and its body
    with open(os.path.join(root, "config/reveillo/REVEILLO.INI"), "w") as ini:
        ini.write("[Reveillo v1.0]\nWinplay3Location=%s\n" % STANDIN)
        ini.write("[LastTimeInfos]\nLastPlaylistDir=%s/\n[Playlists]\n" % music)
        for day in ("Monday", "Thuesday", "Wednesday", "Thursday", "Friday", "Saterday", "Sunday"):
            ini.write("%sPlaylist=%s/morning.mp3\n" % (day, music))
        ini.write("[Alarm 1]\nEnabled=1\nName=Gym\nHour=6\nMinute=30\nDays=Mon Wed Fri\n"
                  "Playlist=%s/morning.mp3\n" % music)
        ini.write("[Alarm 2]\nEnabled=0\nName=Dentist\nHour=8\nMinute=15\nDate=2027-01-12\n"
                  "Playlist=%s/morning.mp3\n" % music)


def start_reveillo(root, **extra):
    env = dict(os.environ)
    env.update(HOME=root + "/home", XDG_CONFIG_HOME=root + "/config",
               XDG_CACHE_HOME=root + "/cache", XDG_RUNTIME_DIR=root + "/runtime",
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               RV_STANDIN_OUT=root + "/player.out", RV_STANDIN_WINDOW="1")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        env.pop(name, None)
    env.update(extra)
    return subprocess.Popen([REVEILLO], env=env)


def application(pyatspi, pid):
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application leaving the bus as we look
                pass
        return None
    return wait_for(found, "reveillo on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def interfaces(node):
    return set(node.get_interfaces())


# AT-SPI 2.56 (Debian 13) names the push-button role "button"; 2.46 (Debian 12) "push button".
ROLE_NAME_ALIASES = {"button": "push button"}


def role_name(node):
    name = node.getRoleName()
    return ROLE_NAME_ALIASES.get(name, name)


def find(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or role_name(node) == role):
            return node
    return None


def nameless_controls(window):
    nameless = []
    for node in walk(window):
        kinds = interfaces(node)
        if ("Action" in kinds and node.queryAction().nActions > 0) or "Value" in kinds:
            if not node.name.strip():
                nameless.append("%s (%s)" % (node.getRoleName(), node.parent.name))
    return nameless


def column_header(table, column):
    header = table.getColumnHeader(column)
    return table.getColumnDescription(column) or (header.name if header is not None else "")


def check_setup_window(setup):
    nameless = nameless_controls(setup)
    check(not nameless, "every control of the setup window has a name: %s" % nameless)
    for name, role in (("Ring for", "spin button"), ("Wake the computer for alarms", "check box"),
                       ("Keep running when the window is closed", "check box"),
                       ("More alarms", "table"), ("Add an alarm", "push button")):
        check(find(setup, name, role) is not None, "the setup window holds \"%s\"" % name)
    # The wake line says why waking does or does not work; the check box carries it too.
    wake = find(setup, "Wake the computer for alarms", "check box")
    line = wake.description
    check(not line or find(setup, line, "label") is not None,
          "the wake line is a label a screen reader reads: %r" % line)
    # Each listed alarm is a row whose cells read its time, days, name and playlist.
    table = find(setup, "More alarms", "table").queryTable()
    check(table.nRows == 2, "the list holds the two listed alarms: %d rows" % table.nRows)
    headers = [column_header(table, c) for c in range(table.nColumns)]
    check(all(h.strip() for h in headers), "every column has a header: %s" % headers)
    cells = [table.getAccessibleAt(0, c).name for c in range(table.nColumns)]
    check("06:30" in cells and "Gym" in cells and "morning.mp3" in cells,
          "the first row reads the Gym alarm: %s" % cells)
    check(all(cell.strip() for cell in cells), "no cell of the first row is nameless: %s" % cells)


def check_alarm_dialog(app, setup):
    press(find(setup, "Add an alarm", "push button"))
    dialog = wait_for(lambda: next((n for n in walk(app) if n.getRoleName() == "dialog" and
                                    find(n, "Browse for the playlist") is not None), None),
                      "the dialog of a listed alarm")
    nameless = nameless_controls(dialog)
    check(not nameless, "every control of the alarm dialog has a name: %s" % nameless)
    for name in ("Name", "Time", "Monday", "Sunday", "Date", "Playlist or mp3 file"):
        check(find(dialog, name) is not None, "the alarm dialog holds \"%s\"" % name)
    press(find(dialog, "Cancel", "push button"))
    wait_for(lambda: dialog.getState().contains(pyatspi.STATE_DEFUNCT) or
             not dialog.getState().contains(pyatspi.STATE_SHOWING), "the alarm dialog to close")


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def players_of(root):
    """Stand-in players started with this test's out file: this run's players only.
    Reveillo and its other children (the wake helper) carry the same environment."""
    marker = ("RV_STANDIN_OUT=%s/player.out" % root).encode()
    standin = os.path.realpath(STANDIN)
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as environ:
                ours = marker in environ.read().split(b"\0")
            if ours and os.path.realpath("/proc/%s/exe" % pid) == standin:
                pids.append(int(pid))
        except OSError:
            pass
    return pids


def end(process):
    process.terminate()
    process.wait(timeout=20)


import pyatspi  # noqa: E402  (after the accessibility bus address can be asked for)

launcher = start_accessibility_bus()
root = tempfile.mkdtemp(prefix="rv-atspi-")
scratch_user(root)
reveillo = start_reveillo(root)
reveillo_pid = reveillo.pid
try:
    app = application(pyatspi, reveillo.pid)
    main = wait_for(lambda: find(app, "Reveillo", "frame"), "the main window")

    nameless = nameless_controls(main)
    check(not nameless, "every control with an action or a value has a name: %s" % nameless)
    for name in ("Left volume", "Right volume", "Folders", "MP3 files", "Playlist",
                 "Shuffle Play progress", "Stop"):
        check(find(main, name) is not None, "the main window holds \"%s\"" % name)
    # The drive box is named as such, not after the drive it shows; the status bar's file
    # field is named while it is still empty.
    check(find(main, "Drive", "combo box") is not None, "the drive box is \"Drive\"")
    check(find(main, "File information", "label") is not None,
          "the status bar's file field is \"File information\"")

    left = find(main, "Left volume").queryValue()
    right = find(main, "Right volume").queryValue()
    before_right = right.currentValue
    target = 10 if left.currentValue != 10 else 20
    left.currentValue = target
    wait_for(lambda: left.currentValue == target, "the left volume bar to move")
    check(right.currentValue == before_right, "moving the left bar leaves the right one")

    files = find(main, "MP3 files")
    song = wait_for(lambda: files.childCount > 0 and files.getChildAtIndex(0),
                    "the music folder in the file list")
    check(song.name == "morning.mp3", "the file list reads its file: %s" % song.name)
    # Qt's list items take "Toggle" for choosing them (it offers no Selection interface).
    song.queryAction().doAction(0)
    play_now = find(main, "Play Now", "push button")
    wait_for(lambda: play_now.getState().contains(pyatspi.STATE_ENABLED), "Play Now enabled")
    press(play_now)
    wait_for(lambda: players_of(root), "the player started by Play Now")
    press(find(main, "Stop", "push button"))
    wait_for(lambda: not players_of(root), "Stop to end the player")
    check(True, "Stop pressed through AT-SPI ends the player")

    # A test alarm rings today's alarm: its window is an alert that names the alarm, and
    # its Stop ends the player it started.
    press(find(main, "Setup", "push button"))
    setup = wait_for(lambda: find(app, "SETUP", "dialog"), "the setup window")
    check_setup_window(setup)
    check_alarm_dialog(app, setup)
    press(find(setup, "Test alarm", "push button"))
    alert = wait_for(lambda: find(app, "Reveillo alarm", "alert"), "the alarm window as an alert")
    check("morning.mp3" in alert.description, "the alert names its alarm: %s" % alert.description)
    wait_for(lambda: players_of(root), "the alarm's player")
    press(find(alert, "Stop", "push button"))
    wait_for(lambda: not players_of(root), "the alarm window's Stop to end the player")
    check(True, "the alarm window's Stop pressed through AT-SPI ends the player")
finally:
    end(reveillo)

# A second start speaks French: LANGUAGE comes before LANG.
reveillo = start_reveillo(root, LANGUAGE="fr", LANG="de_DE.UTF-8")
reveillo_pid = reveillo.pid
try:
    app = application(pyatspi, reveillo.pid)
    check(wait_for(lambda: find(app, "Arrêter", "push button"), "the French Stop button", 20)
          is not None, "LANGUAGE=fr over LANG=de_DE: Stop reads \"Arrêter\"")
    check(find(app, "Volume gauche") is not None, "the left volume bar is \"Volume gauche\"")
    check(find(app, "Lecteur de disque", "combo box") is not None,
          "the drive box is \"Lecteur de disque\"")
finally:
    end(reveillo)
    launcher.terminate()

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
