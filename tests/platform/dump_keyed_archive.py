#!/usr/bin/env python3
"""Reads a keyed archive with nothing but the standard library (plistlib) and prints it as JSON.

Used by the tests as a reader independent of ours: the envelope ($archiver, $version, the root
UID) and the root object resolved into a tree, where an object of a class becomes a dict with
"$classname", "$classes" and its keys, an NSArray a list, an NSUUID {"uuid": hex}, an NSDate
{"time": seconds}, the null object null. Scalars keep their kind: {"int": n}, {"real": x},
{"bool": b} for values stored in an object itself (a real that is not finite as its name, "nan",
"inf" or "-inf"), plain JSON for objects referred to by UID.
"""
import json
import math
import plistlib
import sys


def main(path):
    with open(path, "rb") as f:
        archive = plistlib.load(f)
    objects = archive["$objects"]
    top = archive["$top"]["root"]

    def resolve(uid, seen):
        obj = objects[uid.data]
        if uid.data == 0:
            return None
        if isinstance(obj, dict) and "$class" in obj:
            cls = objects[obj["$class"].data]
            name = cls["$classname"]
            if name in ("NSArray", "NSMutableArray"):
                return [resolve(u, seen) for u in obj["NS.objects"]]
            if name == "NSUUID":
                return {"uuid": obj["NS.uuidbytes"].hex()}
            if name == "NSDate":
                return {"time": obj["NS.time"]}
            if uid.data in seen:
                return {"$ref": uid.data}
            seen = seen | {uid.data}
            out = {"$classname": name, "$classes": cls["$classes"], "$uid": uid.data}
            for key, value in obj.items():
                if key != "$class":
                    out[key] = inline(value, seen)
            return out
        return obj

    def inline(value, seen):
        if isinstance(value, plistlib.UID):
            return resolve(value, seen)
        if isinstance(value, bool):
            return {"bool": value}
        if isinstance(value, int):
            return {"int": value}
        if isinstance(value, float):
            # JSON has no NaN or infinity: those are given as their names, "nan", "inf", "-inf".
            return {"real": value if math.isfinite(value) else repr(value)}
        return {"other": repr(value)}

    print(json.dumps({
        "archiver": archive.get("$archiver"),
        "version": archive.get("$version"),
        "rootUid": top.data,
        "root": resolve(top, frozenset()),
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
