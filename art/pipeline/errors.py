"""The one failure that is reported without a traceback, and commands that raise it."""
import subprocess


class ArtError(Exception):
    """Something is wrong with the art or the machine, and the message says what."""


def run(command, given=b"", folder=None):
    """Runs a command to its end and returns what it printed."""
    try:
        done = subprocess.run(command, input=given, cwd=folder, capture_output=True)
    except OSError as error:
        raise ArtError(f"cannot run {command[0]} ({error}); try tools/setup") from None
    if done.returncode != 0:
        raise ArtError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
