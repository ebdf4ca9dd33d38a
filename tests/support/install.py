"""install.py BUILD DRIVER: installs the game into the ~/.local of a fresh home and tries it there as
the desktop and a player would. Where an earlier install left its pictures in the saves' folder, as
one did, the saves stay and the pictures go. Then the desktop's own lookups (GTK's icon theme, GIO's
menu entries) find the icon at each size and the menu entry with that ~/.local/bin off the PATH, the
entry validates, and it starts the installed game under an Xvfb of our own: first on the saves it
had, then with the saves' folder moved away, then deleted, each time with no picture missing.
Every file the install puts down is in its list, and an install over an earlier one takes out the
icon that one left in share/pixmaps and the pictures of that one's that this one lacks; an install
there that fails part way, after it cleared the game's folder, is followed by a whole one. Last, the
game is removed by the README's own line, and nothing of it is left in the home but the saves and
the caches: no folder it made, left empty, and every folder the player had, even one left empty,
still there with all it held, also where the prefix's path has letters past ASCII.
"""
import os
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SIZES = (16, 24, 32, 48, 64, 128, 256)
# What the engine writes of a file of the game's that it could not have.
BAD_ASSET = ("missing ", "unreadable ")
# How many frames the game draws before it is looked at: 3 s of the splash and the title.
FRAMES_SEEN = 180
# Another program's icon, in a folder of the player's where the install puts one of its own.
OTHER_ICON = Path("share/icons/hicolor/48x48/apps/another-game.png")
faults = []


def check(good, fault):
    if not good:
        faults.append(fault)
        print("FAULT:", fault, flush=True)


def png_size(path):
    width, height = struct.unpack(">II", Path(path).read_bytes()[16:24])
    return width, height


def drawn(frames):
    """How many frames the game's frame log holds, a line each."""
    return len(frames.read_bytes().splitlines()) if frames.exists() else 0


def files_of(folder):
    return {path.relative_to(folder): path.read_bytes() for path in folder.rglob("*") if path.is_file()}


class Display:
    """An Xvfb of our own, which picks a free display itself and says which once it is ready."""

    def __enter__(self):
        reading, writing = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(writing,))
        os.close(writing)
        with os.fdopen(reading) as said:
            number = said.readline().strip()
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = f":{number}"
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


class SessionBus:
    """The session's message bus that a player's desktop runs. Without one the window's start forks
    a helper to launch a bus, and under the sanitizers' allocator that child of a game whose picture
    decoders already run could hang before it got to exec."""

    def __enter__(self):
        self.server = None
        if shutil.which("dbus-daemon"):
            self.server = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            address = self.server.stdout.readline().strip()
            if address:
                os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        return self

    def __exit__(self, *_):
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if self.server:
            self.server.terminate()
            self.server.wait()


def earlier_install(drive, saves):
    """A town saved where an earlier install kept both the saves and its pictures."""
    made = subprocess.run([drive, "--data-dir", str(saves), "--town", "mid", "-"], input="wait 1\n",
                          capture_output=True, text=True)
    if made.returncode != 0:
        raise RuntimeError(f"the driver made no town: {made.stderr}")
    for name in ("splash_bg.png", "ccb/Scene/normal/ground.png"):
        (saves / "assets" / name).parent.mkdir(parents=True, exist_ok=True)
        (saves / "assets" / name).write_bytes(b"an earlier install's picture")
    # The one icon that installs before the icon theme's sizes put down.
    icon = saves.parent / "pixmaps/brackenholt.png"
    icon.parent.mkdir(parents=True, exist_ok=True)
    icon.write_bytes(b"an earlier install's icon")
    return {name: data for name, data in files_of(saves).items() if name.parts[0] != "assets"}


def from_the_menu(prefix, saves, log, what):
    """Starts the game as the desktop's menu does, lets it draw, looks at it and closes it."""
    from gi.repository import Gio, GLib

    entry = Gio.DesktopAppInfo.new("brackenholt.desktop")
    frames = Path(log).with_suffix(".frames")
    os.environ["BRACKENHOLT_FRAME_LOG"] = str(frames)
    started = []
    with open(log, "w") as said:
        entry.launch_uris_as_manager_with_fds(
            [], None, GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, None, None,
            lambda _entry, pid, _data: started.append(pid), None, -1, said.fileno(), said.fileno())
    game = started[0]
    try:
        try:
            shown = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brackenholt$"],
                                   capture_output=True, text=True, timeout=120).returncode == 0
        except subprocess.TimeoutExpired:
            shown = False
        if not shown:
            # What the game said, and where its threads stood, tell a start that hung from one that failed.
            stacks = subprocess.run(["gdb", "-p", str(game), "-batch", "-ex", "thread apply all bt 12"],
                                    capture_output=True, text=True, timeout=60).stdout if shutil.which("gdb") else ""
            check(False, f"{what}: the game showed no window in 120 s; it said:\n"
                         f"{Path(log).read_text()[-3000:]}\nits threads:\n{stacks[-6000:]}")
            return
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and drawn(frames) < FRAMES_SEEN:
            time.sleep(0.2)
        check(time.monotonic() < deadline, f"{what}: the game drew fewer than {FRAMES_SEEN} frames in a minute")
        check(os.readlink(f"/proc/{game}/exe") == str(prefix / "bin/brackenholt"),
              f"{what}: the menu started {os.readlink(f'/proc/{game}/exe')}")
        held = {os.readlink(fd) for fd in Path(f"/proc/{game}/fd").iterdir()}
        check(str(saves / "settings.db") in held, f"{what}: the game has not opened the saves in {saves}")
    finally:
        os.kill(game, signal.SIGTERM)
        os.waitpid(game, 0)
    bad = [line for line in Path(log).read_text().splitlines() if any(word in line for word in BAD_ASSET)]
    check(not bad, f"{what}: {bad[:5]}")


def install(build, prefix):
    """Installs into the prefix; gives the paths of what was installed."""
    installed = subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], capture_output=True, text=True)
    if installed.returncode != 0:
        raise RuntimeError(f"the install failed: {installed.stdout}{installed.stderr}")
    return Path(build, "install_manifest.txt").read_text().splitlines()


def failed_install(build, prefix):
    """An install over an earlier one that fails part way, after the game's folder was cleared:
    a file lies where the icon theme's largest size goes. The file is taken away after."""
    stale = prefix / "share/games/brackenholt/an-earlier-picture.png"
    stale.write_bytes(b"an earlier install's picture")
    blocked = prefix / f"share/icons/hicolor/{SIZES[-1]}x{SIZES[-1]}"
    shutil.rmtree(blocked)
    blocked.write_bytes(b"a file where the install puts a folder")
    failed = subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], capture_output=True, text=True)
    blocked.unlink()
    check(failed.returncode != 0, "the install over a file in a folder's place did not fail")
    check(not stale.exists(), "the failed install stopped before it cleared the game's folder")


def unlisted(prefix, saves, listed):
    """The files in the prefix but the saves and another program's icon that the install's list
    leaves out."""
    return sorted(str(path) for path in prefix.rglob("*") if (path.is_file() or path.is_symlink())
                  and not path.is_relative_to(saves) and path.name != OTHER_ICON.name
                  and str(path) not in listed)


def removal_line():
    """The README's command that removes the game, the one that reads the install's list."""
    readme = Path(__file__).resolve().parents[2] / "README.md"
    lines = [line.strip() for line in readme.read_text().splitlines()
             if line.startswith("    ") and "install_manifest.txt" in line]
    if len(lines) != 1:
        raise RuntimeError(f"the README should say once how to remove the game, not {lines}")
    return lines[0]


def remove(build, home, prefix):
    """Installs the game into the prefix again and removes it by the README's line, as written for
    ~/.local; gives what the install put down."""
    placed = install(build, prefix)
    line = removal_line()
    for listed in ("install_manifest.txt", "install_folders.txt"):
        line = line.replace(f"build/{listed}", shlex.quote(str(Path(build) / listed)))
    line = line.replace("~/.local", shlex.quote(str(prefix)))
    done = subprocess.run(["sh", "-c", line], capture_output=True, text=True, cwd=home)
    check(done.returncode == 0, f"the README's removal failed: {line}: {done.stderr}")
    check(placed and not any(Path(path).exists() for path in placed), f"{line} left files of the list")


def players_folders(prefix):
    """Folders of the player's where the install puts files: one empty, and one with another
    program's icon in it. Gives every folder in the home with what each file holds."""
    (prefix / "share/applications").mkdir(parents=True)
    other = prefix / OTHER_ICON
    other.parent.mkdir(parents=True)
    other.write_bytes(b"another program's icon")
    # The earlier install's pictures go with the install, as is checked above.
    return {path: held for path, held in folders_of(prefix.parent).items()
            if not path.is_relative_to(prefix / "share/brackenholt/assets")}


def folders_of(home):
    return {path: sorted(child.name for child in path.iterdir()) for path in home.rglob("*") if path.is_dir()}


def left_of_it(home, saves):
    """What is left in the home but the saves, the caches and another program's icon: files, and
    the game's folders."""
    kept = (saves, home / "saves-moved-away", home / ".cache/brackenholt", home / ".local" / OTHER_ICON)
    return sorted(str(path) for path in home.rglob("*")
                  if (path.is_file() or path.is_symlink() or "brackenholt" in path.name)
                  and not any(path.is_relative_to(folder) for folder in kept))


def main(build, drive):
    # Each install here writes the build's lists of installed files and folders, the ones the
    # README's removal reads: the player's own install is listed there again once the test is done,
    # where the test left its temporary prefix listed and the removal took nothing of the player's away.
    lists = [Path(build, "install_manifest.txt"), Path(build, "install_folders.txt")]
    players = [listed.read_bytes() if listed.exists() else None for listed in lists]
    try:
        tried(build, drive)
    finally:
        for listed, held in zip(lists, players):
            if held is None:
                listed.unlink(missing_ok=True)
            else:
                listed.write_bytes(held)


def tried(build, drive):
    with tempfile.TemporaryDirectory() as work:
        home = Path(work) / "home"
        prefix = home / ".local"
        saves = prefix / "share/brackenholt"
        # The desktop of a player whose ~/.local/bin is not yet on the PATH.
        for name in [name for name in os.environ if name.startswith("XDG_")] + [
                "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"]:
            os.environ.pop(name, None)
        os.environ.update(HOME=str(home), SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        saved = earlier_install(drive, saves)
        had = players_folders(prefix)
        other_icon = (prefix / OTHER_ICON).read_bytes()

        placed = install(build, prefix)
        left_out = unlisted(prefix, saves, set(placed))
        check(not left_out, f"the install's list leaves out {left_out}")
        check(not (prefix / "share/pixmaps/brackenholt.png").exists(), "the earlier install's icon is still there")
        among_saves = [path for path in placed if Path(path).is_relative_to(saves)]
        check(not among_saves, f"the install put files in the saves' folder: {among_saves[:3]}")
        check(not (saves / "assets").exists(), "the earlier install's pictures are still in the saves' folder")
        kept = {name: data for name, data in files_of(saves).items() if name.parts[0] != "assets"}
        check(kept == saved, "the saves changed in the install")

        import gi

        gi.require_version("Gtk", "3.0")
        from gi.repository import Gio, GLib, Gtk

        theme = Gtk.IconTheme.new()
        for size in SIZES:
            found = theme.lookup_icon("brackenholt", size, 0)
            where = found and found.get_filename()
            check(where and Path(where).is_relative_to(prefix / "share/icons/hicolor")
                  and png_size(where) == (size, size), f"the icon at {size}: {where}")

        check(str(prefix / "bin") not in os.environ["PATH"].split(":"), "the installed bin is on the PATH")
        try:
            found = Gio.DesktopAppInfo.new("brackenholt.desktop")
        except TypeError:  # None, which PyGObject takes for a failed constructor
            found = None
        check(found and found.get_filename() == str(prefix / "share/applications/brackenholt.desktop"),
              f"the menu has no entry: {found}")
        # A prefix whose path the entry must quote and escape for the menu to read it back, with
        # letters past ASCII that the install's record of its folders must keep whole. Installed
        # there again, over an earlier install that had pictures this one lacks, those go.
        odd = home / 'a "$ure" plâce 蕨林' / ".local"
        install(build, odd)
        stale = [odd / "share/games/brackenholt/ccb/an-earlier-picture.png",
                 odd / "share/games/brackenholt/earlier-figures/1.png"]
        for picture in stale:
            picture.parent.mkdir(parents=True, exist_ok=True)
            picture.write_bytes(b"an earlier install's picture")
        install(build, odd)
        left = [str(path) for path in (*stale, stale[1].parent) if path.exists()]
        check(not left, f"an earlier install's pictures that this one lacks are still there: {left}")
        for place in (prefix, odd):
            entry = place / "share/applications/brackenholt.desktop"
            validated = subprocess.run(["desktop-file-validate", str(entry)], capture_output=True, text=True)
            check(validated.returncode == 0 and not validated.stdout + validated.stderr,
                  f"desktop-file-validate: {validated.stdout}{validated.stderr}")
            # The program as GIO reads it from the entry to start it.
            try:
                command = Gio.DesktopAppInfo.new_from_filename(str(entry)).get_commandline()
                program = GLib.shell_parse_argv(command)[1][0]
            except TypeError:
                program = None
            check(program == str(place / "bin/brackenholt"), f"the entry in {place} starts {program}")
        # One that then fails part way must not lose what earlier ones made: the removal below
        # installs again and finds none of those folders left.
        failed_install(build, odd)
        if not found:
            return

        with Display(), SessionBus():
            from_the_menu(prefix, saves, Path(work) / "with-saves.log", "with the saves it had")
            saves.rename(home / "saves-moved-away")
            from_the_menu(prefix, saves, Path(work) / "moved.log", "with the saves' folder moved away")
            shutil.rmtree(saves)
            from_the_menu(prefix, saves, Path(work) / "deleted.log", "with the saves' folder deleted")
        remove(build, home, odd)
        remove(build, home, prefix)
        left = left_of_it(home, saves)
        check(not left, f"after the README's removal, left in the home: {left[:5]}")
        now = folders_of(home)
        # The caches are the game's, made as it ran.
        emptied = sorted(str(path) for path, held in now.items()
                         if path not in had and not held and path != home / ".cache")
        check(not emptied, f"after the README's removal, empty folders it made are left: {emptied[:6]}")
        gone = sorted(str(path) for path in had if path not in now)
        check(not gone, f"the README's removal took folders of the player's: {gone[:6]}")
        check((prefix / OTHER_ICON).read_bytes() == other_icon,
              "the README's removal took another program's icon")


if __name__ == "__main__":
    main(*sys.argv[1:])
    print(f"{len(faults)} faults")
    sys.exit(1 if faults else 0)
