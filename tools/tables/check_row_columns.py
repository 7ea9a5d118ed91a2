"""Checks that the game's row types read exactly the columns table_schemas.py generates.

Usage: check_row_columns.py PRINTER, where PRINTER is the test program that prints every row
type's columns (tests/tables/print_row_columns.cpp). Exits 1 and names each difference.
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from table_schemas import SCHEMAS  # noqa: E402


def schema_line(table, key, column):
    name, kind, size = column
    if size is None:
        text = "-"
    elif isinstance(size, tuple):
        text = ",".join(str(part) for part in size)
    else:
        text = str(size)
    return f"{table} {key} {name} {kind} {text}"


def main(printer):
    printed = subprocess.run([printer], check=True, capture_output=True, text=True).stdout.splitlines()
    by_table = {}
    for line in printed:
        by_table.setdefault(line.split(" ", 1)[0], []).append(line)
    problems = []
    for table in sorted(set(SCHEMAS) | set(by_table)):
        key, columns = SCHEMAS.get(table, (None, []))
        expected = [schema_line(table, key, column) for column in columns]
        actual = by_table.get(table, [])
        if not expected:
            problems.append(f"{table}: a row type reads it, but table_schemas.py has no schema")
        elif not actual:
            problems.append(f"{table}: table_schemas.py has a schema, but no row type reads it")
        elif expected != actual:
            problems.append(f"{table}: the row type reads\n    " + "\n    ".join(actual) +
                            "\n  but table_schemas.py generates\n    " + "\n    ".join(expected))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
