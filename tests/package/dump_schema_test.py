#!/usr/bin/env python3
"""Validates zrmtool's dumps of the test maps against docs/zrm-map.schema.json.

Each map file is dumped as it is, each JSON description is built into a map
file and dumped back; every dump must match the schema. Dumps changed in one
place each must not, so the schema says more than "any JSON".

    dump_schema_test.py SCHEMA ZRMTOOL WORK MAP_OR_JSON...
"""
import copy
import json
import pathlib
import subprocess
import sys

import jsonschema


def dump(zrmtool, path, work):
    if path.suffix == ".json":
        built = work / (path.stem + ".zrm")
        subprocess.run([zrmtool, "build", str(path), str(built)], check=True)
        path = built
    result = subprocess.run([zrmtool, "dump", str(path)], check=True, capture_output=True,
                            text=True)
    return json.loads(result.stdout)


def with_change(document, change):
    changed = copy.deepcopy(document)
    change(changed)
    return changed


def set_in(path, value):
    def change(document):
        *parents, last = path
        for key in parents:
            document = document[key]
        document[last] = value
    return change


def delete_in(path):
    def change(document):
        *parents, last = path
        for key in parents:
            document = document[key]
        del document[last]
    return change


# Changes that make a dump of walls_doors_unit.zrm one that zrmtool never writes.
WRONG = [
    ("a missing field", delete_in(["nextId"])),
    ("an unknown field", set_in(["name"], "level")),
    ("no axes on a record of version 4", set_in(["axes"], None)),
    ("axes on a record of version 1", set_in(["version"], 1)),
    ("an id beyond int32", set_in(["id"], 2147483648)),
    ("a fraction for an integer", set_in(["maxX"], 40.5)),
    ("sides beyond a byte", set_in(["objects", 0, "sides"], 256)),
    ("a wall without parts", delete_in(["objects", 0, "parts"])),
    ("a door among the objects", set_in(["objects", 2, "class"], "TZRDoor")),
    ("a unit's field on a wall", set_in(["objects", 0, "velocityX"], 0.5)),
    ("a wall among the parts", set_in(["objects", 0, "parts", 0, "class"], "TZRWall")),
    ("a door's state beyond a byte", set_in(["objects", 0, "parts", 0, "closed"], -1)),
    ("an unknown double", set_in(["objects", 1, "velocityX"], "nan")),
    ("the usual NaN by its bits", set_in(["axes", "scaleX"], "NaN:0x7ff8000000000000")),
    ("an infinity's bits", set_in(["axes", "scaleY"], "NaN:0xfff0000000000000")),
    ("bits of a finite double", set_in(["objects", 1, "positionX"], "NaN:0x3ff0000000000000")),
    ("upper-case hex digits", set_in(["objects", 1, "positionY"], "NaN:0x7FF0000000000001")),
]


def main():
    schema_path, zrmtool, work, *inputs = sys.argv[1:]
    schema = json.loads(pathlib.Path(schema_path).read_text())
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)
    work = pathlib.Path(work)
    work.mkdir(parents=True, exist_ok=True)

    failures = []
    dumps = {}
    for name in inputs:
        path = pathlib.Path(name)
        document = dump(zrmtool, path, work)
        dumps[path.name] = document
        for error in validator.iter_errors(document):
            failures.append(f"{path.name}: {error.json_path}: {error.message}")

    sample = dumps["walls_doors_unit.zrm"]
    for what, change in WRONG:
        if validator.is_valid(with_change(sample, change)):
            failures.append(f"the schema takes {what}")

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
