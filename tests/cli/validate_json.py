#!/usr/bin/env python3
"""Validates JSON documents against one of the schemas of docs/schema (JSON Schema draft 2020-12).

usage: validate_json.py SCHEMA DOCUMENT...

Checks every schema of SCHEMA's folder against the draft 2020-12 meta-schema and for a description
of every key (its own, or that of the titled definition it refers to), then each DOCUMENT against
SCHEMA; the schemas refer to each other by file name. Prints one line per document,
"valid<TAB>PATH" or "invalid<TAB>PATH<TAB>WHERE: WHY" (the first error). Exit status: 0 when every
document is valid, 1 when one is not, 2 when a schema (or a key's description) or a document is
wrong or cannot be read.

Works with Debian's python3-jsonschema (4.10, RefResolver) and with later releases (referencing).
"""

import json
import pathlib
import sys

import jsonschema
from jsonschema import Draft202012Validator


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def undescribed_keys(schemas, uri, node, path):
    """The keys of every "properties" under node that have no description of their own nor in the
    titled definition their $ref names."""
    found = []
    if isinstance(node, list):
        for i, item in enumerate(node):
            found += undescribed_keys(schemas, uri, item, f"{path}/{i}")
    elif isinstance(node, dict):
        for key, value in node.items():
            if key == "properties":
                for name, sub in value.items():
                    # A key may leave its description to a titled definition (a program, say),
                    # not to a plain type such as a 32-bit integer.
                    target = referred(schemas, uri, sub)
                    if "description" not in sub and not ("title" in target and "description" in target):
                        found.append(f"{path}/properties/{name}")
            found += undescribed_keys(schemas, uri, value, f"{path}/{key}")
    return found


def referred(schemas, uri, node):
    ref = node.get("$ref")
    if not ref:
        return {}
    target, _, pointer = ref.partition("#")
    document = schemas[uri.rsplit("/", 1)[0] + "/" + target] if target else schemas[uri]
    for part in pointer.strip("/").split("/"):
        document = document[part] if part else document
    return document


def validator_for(schema_path):
    folder = schema_path.resolve().parent
    schemas = {p.as_uri(): load(p) for p in sorted(folder.glob("*.schema.json"))}
    for uri, schema in schemas.items():
        Draft202012Validator.check_schema(schema)
        missing = undescribed_keys(schemas, uri, schema, uri.rsplit("/", 1)[1] + "#")
        if missing:
            raise ValueError("keys without a description: " + ", ".join(missing))
    root = schema_path.resolve().as_uri()
    try:
        from referencing import Registry, Resource
        from referencing.jsonschema import DRAFT202012
    except ImportError:
        resolver = jsonschema.RefResolver(base_uri=root, referrer=schemas[root], store=schemas)
        return Draft202012Validator(schemas[root], resolver=resolver)
    registry = Registry().with_resources(
        (uri, Resource.from_contents(schema, default_specification=DRAFT202012)) for uri, schema in schemas.items()
    )
    return Draft202012Validator({"$ref": root}, registry=registry)


def where(error):
    path = ""
    for part in error.absolute_path:
        path += f"[{part}]" if isinstance(part, int) else (f".{part}" if path else str(part))
    return path or "document"


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        validator = validator_for(pathlib.Path(argv[1]))
    except (OSError, ValueError, jsonschema.SchemaError) as e:
        print(f"schema: {e}", file=sys.stderr)
        return 2
    status = 0
    for name in argv[2:]:
        try:
            document = load(name)
        except (OSError, ValueError) as e:
            print(f"unreadable\t{name}\t{e}")
            return 2
        error = jsonschema.exceptions.best_match(validator.iter_errors(document))
        if error is None:
            print(f"valid\t{name}")
        else:
            print(f"invalid\t{name}\t{where(error)}: {error.message}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
