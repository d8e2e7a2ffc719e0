#!/usr/bin/env python3
"""Writes the project files of fixtures/ that hold what the program cannot take, with plistlib
rather than our writer:

  numbers_beyond_bounds.lps   one case, one line, one zone and one block whose numbers lie beyond
                              the largest value of their kind (Ng 1e300, a 49 km high block, tz
                              8784 h of a leap year, an integer 2^64-1, ...), a tolerable risk
                              that is not a number, a block's numbers below the lowest (a negative
                              width), beside numbers exactly at the bound, which stay as they are
  leap_year.lps               one case whose zone is present 8784 h a year, a leap year's hours, as
                              projects saved before the bounds may hold
  one_bad_element.lps         a building whose block list holds a text and the null object between
                              two blocks, and a case whose zone list holds a line between two zones
  long_names.lps              30 zones sharing one name of 100,255 characters (an emoji across the
                              cut), a case, a line, a block, the building and the project with
                              names of 300 characters
  six_cases.lps               six cases "Case 1" .. "Case 6", where a project holds five
  one_case_20001_keys.lps     "cases" 20001 and the keys case_0 .. case_20000 all naming one
                              stored case

Run from this folder: python3 make_project_fixtures.py
"""
import plistlib
import uuid

UID = plistlib.UID


class Archive:
    """The "$objects" of a keyed archive, built object by object."""

    def __init__(self):
        self.objects = ["$null"]
        self.classes = {}

    def add(self, obj):
        self.objects.append(obj)
        return UID(len(self.objects) - 1)

    def cls(self, name, chain=None):
        if name not in self.classes:
            self.classes[name] = self.add({"$classname": name, "$classes": chain or [name, "NSObject"]})
        return self.classes[name]

    def instance(self, name, keys):
        obj = dict(keys)
        obj["$class"] = self.cls("Tavix_Tools." + name)
        return self.add(obj)

    def array(self, uids):
        return self.add({"NS.objects": list(uids), "$class": self.cls("NSArray")})

    def write(self, path, root):
        archive = {
            "$version": 100000,
            "$archiver": "NSKeyedArchiver",
            "$top": {"root": root},
            "$objects": self.objects,
        }
        with open(path, "wb") as f:
            plistlib.dump(archive, f, fmt=plistlib.FMT_BINARY)


def line(a, name, **numbers):
    keys = {"name": a.add(name), "LL": 100.0, "LRs": 0, "dimensionLdj": 0.0, "dimensionWdj": 0.0,
            "dimensionHdj": 0.0, "djBuilding": 0, "Cdj": 2, "customAdj": 0.0, "Ct": 0, "Ci": 0, "Cldx": 0,
            "Clix": 0, "Uw": 1}
    keys.update(numbers)
    return a.instance("RiskLine", keys)


def zone(a, name, lines, **numbers):
    keys = {"name": a.add(name), "nz": 1.0, "tz": 8760.0, "nzL2": 1.0, "isLPZ0": False, "ca": 0.0, "cb": 0.0,
            "cc": 0.0, "cs": 0.0, "cz": 0.0, "Ptu": 0, "Pta": 0, "rt": 3, "rf": 5, "hz": 0, "rp": 0, "Ks2": 0,
            "LfL1": 2, "LoL1": 2, "LfL2": 0, "LoL2": 0,
            "pspd": a.array(a.add(0) for _ in range(lines)), "ks3": a.array(a.add(0) for _ in range(lines))}
    keys.update(numbers)
    return a.instance("RiskZone", keys)


def risk_case(a, name, **numbers):
    lines = [line(a, "Line 1")]
    zones = [zone(a, "Zone 1", len(lines))]
    keys = {"name": a.add(name), "dimensionL": 10.0, "dimensionW": 10.0, "dimensionH": 10.0, "buildingConfig": 2,
            "customAd": 0.0, "customAm": 0.0, "Ng": 4.0, "Ks1": 0, "lines": a.array(lines), "zones": a.array(zones),
            "Cd": 2, "Ce": 0, "Pb": 0, "Peb": 0}
    for i, value in enumerate([1e-5, 1e-3, 1e-4, 1e-3]):
        keys["Rt%d.value" % (i + 1)] = value
        keys["Rt%d.state" % (i + 1)] = i == 0
        keys["Rt%d.index" % (i + 1)] = i
    keys["useNsg"] = False
    keys.update(numbers)
    return a.instance("RiskObject", keys)


def building(a, **numbers):
    roof = a.instance("BuildingRoof", {"gableHeight": 0.0, "offsetL1": 0.0, "offsetL2": 0.0, "offsetW": 0.0,
                                       "type": 2})
    keys = {"name": a.add("Block"), "length": 20.0, "width": 10.0, "height": 8.0, "radius": 0.0, "rotation": 0.0,
            "positionX": 0.0, "positionY": 0.0, "isBuildingPart": True, "roof": roof, "roofRotate90": False}
    keys.update(numbers)
    block = a.instance("BuildingBlock", keys)
    return a.instance("BuildingObject", {"name": a.add("Building"), "blocks": a.array([block])})


def project(a, cases, keys):
    root = {"name": a.add("Fixture"),
            "projectId": a.add({"NS.uuidbytes": uuid.UUID(int=1).bytes, "$class": a.cls("NSUUID")}),
            "projectCreated": a.add({"NS.time": 0.0, "$class": a.cls("NSDate")}),
            "building": keys.pop("building"),
            "cases": cases}
    root.update(keys)
    return a.instance("LpsProject", root)


def numbers_beyond_bounds():
    a = Archive()
    # Beyond: Ng (density, 1000), dimensionH (length, 10 km), customAd (area, 1e11), Rt1.value
    # (risk, 1), LL (length), nz (count, 1e10) and nzL2 (an unsigned integer 2^64-1, written in 16
    # bytes), tz (8784 hours of a leap year), ca (value, 1e15); a block's height and position and
    # its roof's offset (length). Below the lowest: the block's width. Not a number: Rt2.value
    # (risk). At the bound: Ng 1000, dimensionL 10 km, cb 1e15, the block's length -> those are
    # read as stored.
    lines = [line(a, "Line 1", LL=2e4)]
    zones = [zone(a, "Zone 1", 1, nz=1e11, nzL2=2**64 - 1, tz=8784.0, ca=1e16, cb=1e15)]
    keys = {"name": a.add("Beyond"), "dimensionL": 10000.0, "dimensionW": 10.0, "dimensionH": 1e6,
            "buildingConfig": 2, "customAd": 2e11, "customAm": 0.0, "Ng": 1e300, "Ks1": 0,
            "lines": a.array(lines), "zones": a.array(zones), "Cd": 2, "Ce": 0, "Pb": 0, "Peb": 0,
            "Rt1.value": 5.0, "Rt1.state": True, "Rt1.index": 0}
    for i, value in enumerate([float("nan"), 1e-4, 1e-3], start=2):
        keys["Rt%d.value" % i] = value
        keys["Rt%d.state" % i] = False
        keys["Rt%d.index" % i] = i - 1
    keys["useNsg"] = False
    beyond = a.instance("RiskObject", keys)
    root = project(a, 1, {"building": building(a, length=10000.0, width=-5.0, height=49000.0, positionX=-2e4),
                          "case_0": beyond})
    # The roof of the block: an offset beyond the bound.
    roof = a.objects[a.objects[root.data]["building"].data]
    block_uid = a.objects[roof["blocks"].data]["NS.objects"][0]
    roof_uid = a.objects[block_uid.data]["roof"]
    a.objects[roof_uid.data]["offsetW"] = 1e5
    a.write("fixtures/numbers_beyond_bounds.lps", root)


def six_cases():
    a = Archive()
    keys = {"building": building(a)}
    for i in range(6):
        keys["case_%d" % i] = risk_case(a, "Case %d" % (i + 1))
    a.write("fixtures/six_cases.lps", project(a, 6, keys))


def one_case_20001_keys():
    a = Archive()
    one = risk_case(a, "Shared")
    keys = {"building": building(a)}
    for i in range(20001):
        keys["case_%d" % i] = one
    a.write("fixtures/one_case_20001_keys.lps", project(a, 20001, keys))


def leap_year():
    a = Archive()
    c = risk_case(a, "Leap year")
    zone_uid = a.objects[a.objects[c.data]["zones"].data]["NS.objects"][0]
    a.objects[zone_uid.data]["tz"] = 8784.0
    a.write("fixtures/leap_year.lps", project(a, 1, {"building": building(a), "case_0": c}))


def one_bad_element():
    a = Archive()
    b = building(a)
    blocks = a.objects[a.objects[b.data]["blocks"].data]["NS.objects"]
    second = a.instance("BuildingBlock", dict(a.objects[blocks[0].data], name=a.add("Second")))
    blocks += [a.add("not a block"), UID(0), second]
    c = risk_case(a, "Case 1")
    zones = a.objects[a.objects[c.data]["zones"].data]["NS.objects"]
    zones += [line(a, "Not a zone"), zone(a, "Zone 2", 1)]
    a.write("fixtures/one_bad_element.lps", project(a, 1, {"building": b, "case_0": c}))


def long_names():
    a = Archive()
    # The 256th character of the zones' name is the first half of an emoji.
    zone_name = a.add("Z" * 255 + "\U0001F600" * 50000)
    lines = [line(a, "L" * 300)]
    zones = []
    for _ in range(30):
        z = zone(a, "", 1)
        a.objects[z.data]["name"] = zone_name
        zones.append(z)
    keys = {"name": a.add("C" * 300), "dimensionL": 10.0, "dimensionW": 10.0, "dimensionH": 10.0,
            "buildingConfig": 2, "customAd": 0.0, "customAm": 0.0, "Ng": 4.0, "Ks1": 0, "lines": a.array(lines),
            "zones": a.array(zones), "Cd": 2, "Ce": 0, "Pb": 0, "Peb": 0, "useNsg": False}
    for i, value in enumerate([1e-5, 1e-3, 1e-4, 1e-3]):
        keys["Rt%d.value" % (i + 1)] = value
        keys["Rt%d.state" % (i + 1)] = False
        keys["Rt%d.index" % (i + 1)] = i
    b = building(a)
    a.objects[b.data]["name"] = a.add("B" * 300)
    block = a.objects[a.objects[b.data]["blocks"].data]["NS.objects"][0]
    a.objects[block.data]["name"] = a.add("K" * 300)
    root = project(a, 1, {"building": b, "case_0": a.instance("RiskObject", keys)})
    a.objects[root.data]["name"] = a.add("P" * 300)
    a.write("fixtures/long_names.lps", root)


numbers_beyond_bounds()
six_cases()
one_case_20001_keys()
leap_year()
one_bad_element()
long_names()
