#pragma once
// Project and building files are keyed archives in binary property-list form, the layout that
// property-list tools know as an "NSKeyedArchiver" archive:
//
//   { "$version": 100000, "$archiver": "NSKeyedArchiver", "$top": { "root": UID },
//     "$objects": [ "$null", ... ] }
//
// Every object is recorded once in "$objects" and referred to by its index (a UID); UID 0 is the
// null object. An object of our own classes is a dictionary of its keys plus "$class", the UID of a
// class dictionary { "$classname": "Tavix_Tools.<Class>", "$classes": [that name, "NSObject"] }.
// Texts are plain strings, numbers plain integers or reals, lists NSArray ("NS.objects"), the UUID
// NSUUID ("NS.uuidbytes", 16 bytes) and dates NSDate ("NS.time", seconds since 2001-01-01 UTC).
// Integers, doubles and Booleans encoded under a key sit in the object's dictionary itself.
//
// A class of ours takes part through KeyedCoding<T>: by default three members of the class,
//
//     static constexpr const char* archiveClassName = "RiskLine";   // written "Tavix_Tools.RiskLine"
//     void encode(KeyedArchiver& coder) const;                       // writes its keys
//     static std::shared_ptr<RiskLine> decode(KeyedUnarchiver& coder); // null: yields nothing
//
// or a specialisation of KeyedCoding<T> where the class's own header should stay untouched.
//
// Files come from anywhere, so the reader trusts nothing: every UID is bounds-checked, reference
// cycles and nesting depth are limited, the file size, the object count, list lengths and the
// total work are capped. A reader asking for the wrong kind of value gets the documented default
// (no object, 0, false). Damage to the archive itself ends the whole reading with a message.
//
// This header holds what a class needs to take part; keyedArchiver.h writes, keyedUnarchiver.h
// reads, and a class's encode()/decode() include the one they use.

#include <memory>

namespace tavix {

class KeyedArchiver;
class KeyedUnarchiver;

// How a class of ours is written and read; see the top of this file.
template <typename T>
struct KeyedCoding {
    static constexpr const char* className = T::archiveClassName;
    static void encode(const T& object, KeyedArchiver& coder) { object.encode(coder); }
    static std::shared_ptr<T> decode(KeyedUnarchiver& coder) { return T::decode(coder); }
};

// The module prefix of our class names in an archive.
inline constexpr const char* archiveModuleName = "Tavix_Tools";

} // namespace tavix
