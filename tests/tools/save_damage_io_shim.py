"""The failing disk of tools/save-damage io fails the calls it counts, however the data folder's
files are named: by their paths, or as bare names within a descriptor of the folder, duplicated,
moved or not, and never a call on a folder beside it, even one that took a closed descriptor's
number.

    save_damage_io_shim.py [--shim tools/save-damage-io.c]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import textwrap
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent

# Each case: the kind armed, what is done before (at the start, where nothing fails), what is done
# once play has begun, and whether that must fail. `data` is the data folder, `beside` a folder
# next to it; both hold a file "f". `held` is the data folder opened as the game holds it.
CASES = [
    ("read", "fd = os.open(data + '/f', os.O_RDONLY)", "os.read(fd, 1)", True),
    ("read", "fd = os.open('f', os.O_RDONLY, dir_fd=held)", "os.pread(fd, 1, 0)", True),
    ("read", "fd = os.open(beside + '/f', os.O_RDONLY)", "os.read(fd, 1)", False),
    ("write", "fd = os.open('f', os.O_WRONLY, dir_fd=held)", "os.write(fd, b'x')", True),
    ("write", "fd = os.open(data + '/f', os.O_WRONLY)", "os.pwrite(fd, b'x', 0)", True),
    ("write", "stream = c.fdopen(os.open('f', os.O_WRONLY, dir_fd=held), b'w')",
     "put(stream)", True),
    ("fsync", "fd = os.open('f', os.O_WRONLY, dir_fd=held)", "os.fdatasync(fd)", True),
    ("fsync", "fd = os.open('.', os.O_RDONLY, dir_fd=held)", "os.fsync(fd)", True),
    ("open", "", "os.open('f', os.O_RDONLY, dir_fd=held)", True),
    ("open", "", "open(data + '/g', 'w')", True),
    ("open", "again = os.dup(held); os.close(held)", "os.open('f', os.O_RDONLY, dir_fd=again)", True),
    ("open", "again = fcntl.fcntl(held, fcntl.F_DUPFD, 100)",
     "os.open('f', os.O_RDONLY, dir_fd=again)", True),
    ("open", "os.rename(data, data + '.moved')", "os.open('f', os.O_RDONLY, dir_fd=held)", True),
    ("open", "parent = os.open(os.path.dirname(data), os.O_PATH)",
     "os.open(os.path.basename(data) + '/f', os.O_RDONLY, dir_fd=parent)", True),
    ("open", "number = held; os.close(held); other = os.open(beside, os.O_PATH); assert other == number",
     "os.open('f', os.O_RDONLY, dir_fd=other)", False),
    ("rename", "", "os.rename('f', 'g', src_dir_fd=held, dst_dir_fd=held)", True),
    ("rename", "", "os.rename(beside + '/f', data + '/g')", True),
    ("rename", "", "os.link('f', 'g', src_dir_fd=held, dst_dir_fd=held)", True),
    ("rename", "", "os.rename(beside + '/f', beside + '/g')", False),
    ("unlink", "", "os.unlink('f', dir_fd=held)", True),
    ("unlink", "", "os.remove(data + '/f')", True),
    ("stat", "", "os.stat('f', dir_fd=held, follow_symlinks=False)", True),
    ("stat", "", "os.lstat(data + '/f')", True),
    ("stat", "", "looked(c.faccessat(held, b'f', os.R_OK, 0))", True),
    ("stat", "", "os.stat(beside + '/f')", False),
]

CHILD = """\
import ctypes, errno, fcntl, os, sys
data, beside, marks = sys.argv[1:4]
c = ctypes.CDLL(None, use_errno=True)
c.fdopen.restype = ctypes.c_void_p
c.fwrite.argtypes = (ctypes.c_char_p, ctypes.c_size_t, ctypes.c_size_t, ctypes.c_void_p)
def put(stream):
    if c.fwrite(b"x", 1, 1, stream) != 1:
        raise OSError(ctypes.get_errno(), "fwrite")
def looked(result):
    if result != 0:
        raise OSError(ctypes.get_errno(), "faccessat")
held = os.open(data, os.O_PATH | os.O_DIRECTORY)
{before}
os.close(os.open(marks + "/io-phase-play", os.O_CREAT | os.O_WRONLY, 0o644))
try:
{during}
    print("passed")
except OSError as failed:
    print(errno.errorcode.get(failed.errno, failed.errno))
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--shim", default=str(ROOT / "tools" / "save-damage-io.c"))
    args = parser.parse_args()
    faults = []
    with tempfile.TemporaryDirectory(prefix="brackenholt-io-shim-") as scratch:
        shim = Path(scratch) / "io-faults.so"
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", str(shim), args.shim, "-ldl"],
                       check=True)
        for index, (kind, before, during, fails) in enumerate(CASES):
            place = Path(scratch) / f"case-{index}"
            data, beside, marks = place / "data", place / "beside", place / "marks"
            for folder in (data, beside, marks):
                folder.mkdir(parents=True)
            (data / "f").write_bytes(b"town\n")
            (beside / "f").write_bytes(b"beside\n")
            child = CHILD.format(before=before, during=textwrap.indent(during, "    "))
            env = dict(os.environ, LD_PRELOAD=str(shim), IO_FAULTS_FOLDER=str(data),
                       IO_FAULTS_CALL=kind, IO_FAULTS_PHASE="play", IO_FAULTS_FROM="0",
                       IO_FAULTS_COUNT="1000", IO_FAULTS_ERROR="ENOSPC",
                       IO_FAULTS_LOG=str(place / "calls.txt"))
            done = subprocess.run([sys.executable, "-c", child, str(data), str(beside), str(marks)],
                                  env=env, capture_output=True, text=True, timeout=60)
            said = done.stdout.strip()
            logged = {}
            for line in (place / "calls.txt").read_text().splitlines() if done.returncode == 0 else []:
                phase, call, seen, failed = line.split()
                logged[(phase, call)] = int(failed)
            wanted = "ENOSPC" if fails else "passed"
            counted = logged.get(("play", kind)) == (1 if fails else 0)
            if done.returncode != 0 or said != wanted or not counted:
                faults.append(f"{kind}: {before or '-'}; {during}: {said or done.stderr.strip()[-300:]}"
                              f", wanted {wanted}, {logged.get(('play', kind))} counted as failed")
    for fault in faults:
        print(fault)
    print(f"{len(CASES) - len(faults)} of {len(CASES)} cases as they should be")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
