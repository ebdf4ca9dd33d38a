"""The damage sweeps' batch mode judges as processes of their own do: a case that loses an
adventurer is counted as lost though clean cases ran before it in the same batch, and the clean
cases are the same as the undamaged town.

    save_damage_batch.py --drive build/brackenholt-drive
"""

import argparse
import shutil
import sqlite3
import sys
import tempfile
from pathlib import Path

import tool_module


def load_tool():
    return tool_module.load_tool("save-damage", "save_damage")


def remove_everywhere(key):
    """A record gone from the store's both tables and from every copy kept apart: nothing can
    bring it back, so the case must be counted as lost."""
    def damage(folder):
        for store in [folder / "settings.db", *sorted(folder.glob("settings.*.db"))]:
            db = sqlite3.connect(store)
            for (table,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'").fetchall():
                if {"key"} <= {row[1] for row in db.execute(f"PRAGMA table_info({table})")}:
                    db.execute(f"DELETE FROM {table} WHERE key = ?", (key,))
            db.commit()
            db.close()
    return damage


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--drive", required=True)
    args = parser.parse_args()
    tool = load_tool()
    faults = []
    with tempfile.TemporaryDirectory(prefix="brackenholt-batch-") as scratch:
        game = tool.Game("build", Path(scratch))
        game.drive = str(Path(args.drive).resolve())
        town = game.scratch / "town"
        tool.make_town(game, town, "mid")
        expected_folder = game.scratch / "undamaged"
        shutil.copytree(town, expected_folder)
        for _ in range(2):
            game.run(expected_folder, tool.ENTER_AND_LEAVE)
        expected = tool.read_table(expected_folder, "settings")
        hero = tool.heroes(expected)[3]
        clean = ("clean", "nothing", lambda folder: None)
        lost = ("lost", f"{hero} removed everywhere", remove_everywhere(hero))
        batch = tool.Batch(game)
        try:
            verdicts = [tool.run_case(game, town, expected, index, case, batch.run)
                        for index, case in enumerate([clean, clean, lost, clean])]
        finally:
            batch.close()
        alone = tool.run_case(game, town, expected, 9, lost)
    adventurer = f"adventurer {hero[4:]}"
    for (group, name, verdict, detail), wanted in zip(verdicts, ["same", "same", "lost", "same"]):
        if verdict != wanted:
            faults.append(f"{group} ({name}) after the batch's earlier cases: {verdict}, not {wanted}")
    if verdicts[2][2] == "lost" and adventurer not in verdicts[2][3]:
        faults.append(f"the lost case does not name {adventurer}: {verdicts[2][3]}")
    if alone[2:] != verdicts[2][2:]:
        faults.append(f"the lost case judged alone: {alone[2:]}; in the batch: {verdicts[2][2:]}")
    for fault in faults:
        print(fault)
    print("ok" if not faults else f"{len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
