#pragma once
// How a case, its service lines and its zones go into the project's keyed archive and come back,
// the keyed coding of a single parameter value, and the deep copy of a case.
//
// Catalogue entries are never written: each parameter value is stored as one of its parts (its
// number, switch or choice index) under a key of its owner, and rebuilt from its catalogue entry
// on reading. The keys, their kinds and their order are the file format: classes
// "Tavix_Tools.RiskObject", "Tavix_Tools.RiskLine", "Tavix_Tools.RiskZone".
//
// The readers are where file contents enter the model, so they leave it whole: a choice index
// outside its entry's choices, a collection-area configuration outside 0..4, a number that is
// not finite or one beyond the largest value of its entry's kind of quantity becomes the entry's
// default (0 for a number), every zone of a case read holds exactly one PSPD and one KS3 entry
// per line of the case, and a line or zone the file names again is a copy of its own (within the
// reading's budget of copies; beyond it the entry is left out). Each repair prints a line
// beginning "ERROR: " on stderr that names the key. Nothing past the readers needs a range check
// to be safe.

#include "platform/keyedCoding.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskLine.h"
#include "risk_model/riskObject.h"
#include "risk_model/riskZone.h"

#include <cstdint>
#include <memory>

namespace tavix {

// A parameter value by itself: "index", "textField", "boolField", "fieldTextType", "rawDouble"
// (a number object, or null when absent). It carries no definition: a value read back holds the
// empty placeholder definition paramInit() and a new id. Project files never hold one.
template <>
struct KeyedCoding<RiskParam> {
    static constexpr const char* className = "RiskParam";
    static void encode(const RiskParam& value, KeyedArchiver& coder);
    static std::shared_ptr<RiskParam> decode(KeyedUnarchiver& coder);
};

// A service line: 14 keys. Reading always yields a line; Cld and Cli follow from Ci, Cldx and Clix.
template <>
struct KeyedCoding<RiskLine> {
    static constexpr const char* className = "RiskLine";
    static void encode(const RiskLine& line, KeyedArchiver& coder);
    static std::shared_ptr<RiskLine> decode(KeyedUnarchiver& coder);
};

// A zone: 23 keys, with "pspd" and "ks3" the choice indexes of its per-line entries. Reading
// always yields a zone.
template <>
struct KeyedCoding<RiskZone> {
    static constexpr const char* className = "RiskZone";
    static void encode(const RiskZone& zone, KeyedArchiver& coder);
    static std::shared_ptr<RiskZone> decode(KeyedUnarchiver& coder);
};

// A case: 28 keys with its lines and zones. Reading yields nothing when "name" is not a text or
// "lines" or "zones" is not a list of lines or zones; the case read computes no result table.
// A free number left without a number (a cleared field) is written as the number it reads as.
template <>
struct KeyedCoding<RiskObject> {
    static constexpr const char* className = "RiskObject";
    static void encode(const RiskObject& riskCase, KeyedArchiver& coder);
    static std::shared_ptr<RiskObject> decode(KeyedUnarchiver& coder);
};

// Fills `target` with a deep copy of `source`: name, numbers, choices and switches, and new lines
// and zones copied from the source's. The target keeps its id, symbol, someId, result tables and
// pDisabledLoL1; the source is not changed and nothing is shared with it. Computes no result.
void copyObject(RiskObject& target, const RiskObject& source);

// A new case holding a deep copy of `source` (copyObject), for a case that a file names twice, and
// what making it costs the reading's budget (KeyedUnarchiver::own).
std::shared_ptr<RiskObject> copiedCase(const RiskObject& source);
std::uint64_t caseCopyCost(const RiskObject& source);

// Copies the values of a line into `target`'s own value objects (Cld and Cli as they are); the
// target keeps its id.
void copy(RiskLine& target, const RiskLine& source);

// Copies the values of a zone into `target`'s own value objects and gives it new PSPD and KS3
// entries with the source's choices, one pair per PSPD entry of the source. The target keeps its
// id, indexLoL1, LfL4, LoL4 and its Uw list.
void copy(RiskZone& target, const RiskZone& source);

} // namespace tavix
