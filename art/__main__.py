"""The command line: python3 -m art build | sheet | icons."""
import argparse
import sys
from pathlib import Path

from art.pipeline.errors import ArtError


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m art")
    commands = parser.add_subparsers(dest="command", required=True)
    build = commands.add_parser("build", help="bring an assets folder up to date")
    sheet = commands.add_parser("sheet", help="build, then lay pictures out on a contact sheet")
    icons = commands.add_parser("icons", help="list the Game Icons whose names hold any of the words")
    for command in (build, sheet):
        command.add_argument("--out", type=Path, default=Path("build-dev/assets"), help="the assets folder")
        command.add_argument("--tables", type=Path, help="brackenholt-tables (default: beside the assets folder)")
        command.add_argument("--pngpack", type=Path, help="brackenholt-pngpack (default: beside the assets folder)")
    sheet.add_argument("patterns", nargs="+", metavar="PATTERN", help="a shell pattern, such as 'kit_btn*'")
    sheet.add_argument("-o", "--output", type=Path, help="default: sheet.png beside the assets folder")
    sheet.add_argument("--scale", type=float, default=1, help="sheet pixels per point")
    sheet.add_argument("--background", default="#7d8a78")
    icons.add_argument("words", nargs="+", metavar="WORD")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    # Imports wait until they are needed, since the usual run has nothing to do.
    if arguments.command == "icons":
        from art.lib.icons import icon_names

        print(" ".join(name for name in icon_names() if any(word in name for word in arguments.words)))
        return
    from art.pipeline.build import build

    build(
        arguments.tables or arguments.out.parent / "brackenholt-tables",
        arguments.pngpack or arguments.out.parent / "brackenholt-pngpack",
        arguments.out,
    )
    if arguments.command == "sheet":
        from art.pipeline.sheet import write_sheet

        output = arguments.output or arguments.out.parent / "sheet.png"
        write_sheet(arguments.out, arguments.patterns, output, arguments.scale, arguments.background)
        print(output.resolve())


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(f"art: {error}")
