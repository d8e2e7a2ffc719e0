#!/usr/bin/env python3
"""Writes fixtures/plistlib_sample.plist: a keyed archive made by plistlib, not by our writer.

Its root is a "Sample" (the test class of keyed_archive_test.cpp) under another module name, with
one key of every kind, a list of two children and a partner that is the first child again.
Run from this folder: python3 make_plistlib_fixture.py
"""
import plistlib
import uuid

UID = plistlib.UID

objects = [
    "$null",
    # 1: the root
    {
        "name": UID(3),
        "count": -42,
        "ratio": 0.25,
        "flag": True,
        "number": UID(4),
        "uuid": UID(5),
        "date": UID(7),
        "indexes": UID(9),
        "children": UID(13),
        "partner": UID(14),
        "$class": UID(2),
    },
    {"$classname": "OtherApp.Sample", "$classes": ["OtherApp.Sample", "NSObject"]},
    "Корпус Б",
    1.5,
    {"NS.uuidbytes": uuid.UUID("6f9619ff-8b86-d011-b42d-00cf4fc964ff").bytes, "$class": UID(6)},
    {"$classname": "NSUUID", "$classes": ["NSUUID", "NSObject"]},
    {"NS.time": 3600.5, "$class": UID(8)},
    {"$classname": "NSDate", "$classes": ["NSDate", "NSObject"]},
    # 9: indexes [3, 1]
    {"NS.objects": [UID(11), UID(12)], "$class": UID(10)},
    {"$classname": "NSMutableArray", "$classes": ["NSMutableArray", "NSArray", "NSObject"]},
    3,
    1,
    # 13: children [14, 15]
    {"NS.objects": [UID(14), UID(15)], "$class": UID(10)},
    {"name": UID(16), "$class": UID(2)},
    {"name": UID(0), "$class": UID(2)},
    "child",
]

archive = {
    "$version": 100000,
    "$archiver": "NSKeyedArchiver",
    "$top": {"root": UID(1)},
    "$objects": objects,
}

with open("fixtures/plistlib_sample.plist", "wb") as f:
    plistlib.dump(archive, f, fmt=plistlib.FMT_BINARY)
