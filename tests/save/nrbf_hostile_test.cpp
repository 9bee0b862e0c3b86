// Damaged and hostile save files: each is refused with a FormatError that names the offset
// of the fault and the reason, and nothing crashes, hangs or allocates without bound.

#include "nrbf_test_support.hpp"
#include "save/nrbf.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace ww::nrbf {
namespace {

using namespace test;
namespace s = schema;

// Builds save files byte by byte, each damaged in one chosen way, and checks that ReadSaveData
// refuses them at the expected offset and for the expected reason. Cases() returns a table whose
// functions write records through a Stream or a bare RecordWriter and give back the bytes together
// with the offset of the fault. The first test runs that table; the second cuts a real save at
// every length short of its full size. Offsets are compared exactly in the table, so a change to
// what a record writes, or to where the reader reports a fault, shows up here.
struct Hostile {
    std::vector<uint8_t> bytes;
    std::size_t at = 0; // where the fault is
};

// `make` is a function rather than ready bytes, so a file is built only when its case runs.
// `reason` is a part of the expected message, which lets a case leave out text that varies, such
// as the size of the file.
struct Case {
    std::string name;
    std::function<Hostile()> make;
    std::string reason;
};

// A SaveData root declaring the given members; its values follow.
void Root(Stream& st, std::vector<MemberInfo> members) {
    // Id 1 is the root that a Stream made without arguments names in its header. The caller must
    // write one value for each member, in the order declared, unless the lack of one is the fault
    // being tested.
    st.w.ClassRecord(1, GameClass("SaveData", std::move(members)));
}

// The SaveData member that holds a list of `element`, referring to a list record at id 2
// that `storage` writes; it returns the offset of the fault.
Hostile ListCase(std::string_view element, const std::function<std::size_t(Stream&)>& storage) {
    // Any element other than the two named here falls through to "Incenses", so a list of a
    // further element class needs a branch of its own. Otherwise the member and its element would
    // disagree, and the file would be refused for that instead.
    const std::string member = element == s::kString            ? "UnlockedDestinationIDs"
                               : element == s::kAnimalKnowledge ? "AnimalKnowledges"
                                                                : "Incenses";
    Stream st;
    Root(st, {ListMember(member, element)});
    // The member's value is only a reference, and the list record comes after the root is
    // complete. `storage` must therefore give its list the id 2.
    st.w.Reference(2);
    // Runs before End() closes the file, because the callback still has records to write and takes
    // its offset while writing them.
    const std::size_t at = storage(st);
    return {st.End(), at};
}

// An offset is either Mark() taken just before the faulty bytes, or Mark() plus the sizes of the
// fields that come before the fault within one record. The recurring + 5 skips a record type byte
// and a four-byte object id.
std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"empty file",
         [] {
             return Hostile{{}, 0};
         },
         "the file is empty"},
        {"no header",
         [] {
             // A bare RecordWriter writes no header of its own, unlike Stream, so the type byte of
             // the string record stands at offset 0 where that of the header is expected.
             RecordWriter w;
             w.String(1, "SaveData");
             return Hostile{w.Take(), 0};
         },
         "does not begin with a serialization header"},
        {"format version 2.0",
         [] {
             Stream st;
             auto b = st.End();
             // The header is a type byte, the root id in bytes 1 to 4, the header id in 5 to 8 and
             // then the major version. Byte 9 is the low byte of that little-endian number, so
             // setting it to 2 turns 1.0 into 2.0.
             b[9] = 2;
             return Hostile{b, 9};
         },
         "format version 2.0 is not 1.0"},
        {"member count beyond the file",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::ClassWithMembersAndTypes));
             st.w.Int32(1);
             st.w.Text("SaveData");
             const std::size_t at = st.Mark();
             // The largest Int32 is a valid positive number, so it can be refused only by holding
             // it against the bytes left in the file. The next case, -1, is refused for its sign
             // instead.
             st.w.Int32(0x7FFFFFFF);
             return Hostile{st.End(), at};
         },
         "the member count of 2147483647 cannot fit"},
        {"negative member count",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::ClassWithMembersAndTypes));
             st.w.Int32(1);
             st.w.Text("SaveData");
             const std::size_t at = st.Mark();
             st.w.Int32(-1);
             return Hostile{st.End(), at};
         },
         "the member count is negative"},
        {"string longer than the file",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::BinaryObjectString));
             st.w.Int32(5);
             const std::size_t at = st.Mark();
             // The length prefix carries seven bits a byte, lowest first, with the top bit meaning
             // that more follow: 0xE8 gives 104 and 0x07 gives 7 * 128 = 896, together 1000. The
             // few bytes after it cannot supply that many.
             st.w.Byte(0xE8); // 1000
             st.w.Byte(0x07);
             st.w.Text("short");
             return Hostile{st.End(), at};
         },
         "a string of 1000 bytes but only"},
        {"length prefix beyond 31 bits",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::BinaryObjectString));
             st.w.Int32(5);
             const std::size_t at = st.Mark();
             // Four bytes of seven set bits and 0x0F shifted by 28 make 4294967295, which is above
             // the largest Int32. The prefix itself ends properly in its fifth byte, so the fault
             // is its value and not its form.
             for (uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F})
                 st.w.Byte(b);
             return Hostile{st.End(), at};
         },
         "the length of a string is out of range"},
        {"text that is not UTF-8",
         [] {
             Stream st;
             const std::size_t at = st.Mark() + 5;
             // 0xC3 opens a two-byte character, but 0x28 is not a continuation byte. The fault is
             // reported at the text's length prefix, five bytes into the record, not at the bad
             // byte.
             st.w.String(5, "caf\xC3\x28");
             return Hostile{st.End(), at};
         },
         "a string is not valid UTF-8"},
        {"array longer than any save holds",
         [] {
             Stream st;
             const std::size_t at = st.Mark() + 5;
             st.w.StringArray(5, 0x7FFFFFFF);
             return Hostile{st.End(), at};
         },
         "array length 2147483647 is more than 65536"},
        {"negative array length",
         [] {
             Stream st;
             const std::size_t at = st.Mark() + 5;
             st.w.StringArray(5, -3);
             return Hostile{st.End(), at};
         },
         "array length -3 is negative"},
        {"more array slots than the file can hold",
         [] {
             Stream st;
             const std::size_t at = st.Mark() + 5;
             // 60000 is within the limit of 65536 for one array, so the length alone passes. The
             // null run after it fills every slot at the cost of a few bytes, which is why the
             // slots must also be weighed against the size of the file.
             st.w.StringArray(5, 60000);
             st.w.Nulls(60000);
             return Hostile{st.End(), at};
         },
         "the arrays hold more slots (60000) than a file of"},
        {"null run past the end of its array",
         [] {
             Stream st;
             st.w.StringArray(5, 2);
             const std::size_t at = st.Mark();
             // 300 does not fit the one-byte count of ObjectNullMultiple256, so this case goes
             // through the null run with the wider count. The array has 2 slots, and the offset is
             // the start of the run.
             st.w.Nulls(300);
             return Hostile{st.End(), at};
         },
         "a run of 300 nulls overruns the 2 slots left"},
        {"empty null run",
         [] {
             Stream st;
             st.w.StringArray(5, 2);
             const std::size_t at = st.Mark();
             // Written by hand to put a count of 0 in the record. Such a run fills no slot, so a
             // reader that took it would move through the file without getting any nearer to the
             // end of the array.
             st.w.Byte(uint8_t(RecordType::ObjectNullMultiple256));
             st.w.Byte(0);
             return Hostile{st.End(), at};
         },
         "a run of 0 nulls"},
        {"null run as a member",
         [] {
             Stream st;
             Root(st, {TextMember("LastDestinationID")});
             const std::size_t at = st.Mark();
             // Two nulls are written as a single run record, which can fill several slots of an
             // array, whereas a member takes exactly one value.
             st.w.Nulls(2);
             return Hostile{st.End(), at};
         },
         "ObjectNullMultiple256 (13) record where a member value is expected"},
        {"null outside any object",
         [] {
             Stream st;
             const std::size_t at = st.Mark();
             st.w.Nulls(1);
             return Hostile{st.End(), at};
         },
         "a ObjectNull (10) record outside any object"},
        {"dangling reference",
         [] {
             Stream st;
             Root(st, {ListMember("UnlockedDestinationIDs", s::kString)});
             const std::size_t at = st.Mark();
             // An object may come after the references to it, as the lists in these files do, so a
             // missing one is known only once the whole file has been read. The offset must still
             // be that of the reference, not the end of the file.
             st.w.Reference(99);
             return Hostile{st.End(), at};
         },
         "reference to object 99, which the file does not hold"},
        {"root missing",
         [] {
             // The header names 7 as the root while Root() writes id 1. The expected offset 1 is
             // the root id field, directly after the header's type byte.
             Stream st(7);
             Root(st, {});
             return Hostile{st.End(), 1};
         },
         "the root object 7 named by the header is not in the file"},
        {"id used twice",
         [] {
             Stream st;
             Root(st, {});
             st.w.String(5, "a");
             // Taken between the two strings, since the fault belongs to the second use of the id;
             // the first record is valid.
             const std::size_t at = st.Mark();
             st.w.String(5, "b");
             return Hostile{st.End(), at};
         },
         "object id 5 is used twice"},
        {"object id 0",
         [] {
             Stream st;
             const std::size_t at = st.Mark();
             st.w.String(0, "a");
             return Hostile{st.End(), at};
         },
         "object id 0 is not a valid id"},
        {"reference to id 0",
         [] {
             Stream st;
             Root(st, {TextMember("LastDestinationID")});
             const std::size_t at = st.Mark();
             st.w.Reference(0);
             return Hostile{st.End(), at};
         },
         "reference to object id 0"},
        {"ClassWithId before its class",
         [] {
             Stream st;
             // Skips the record type and the object's own id to reach the id of the class it
             // borrows, which is the field at fault.
             const std::size_t at = st.Mark() + 5;
             st.w.ClassWithId(1, 9);
             return Hostile{st.End(), at};
         },
         "ClassWithId refers to class 9, which is not declared before it"},
        {"ClassWithId naming an object that declares no class",
         [] {
             Stream st;
             // Object 5 exists, but it is a string and has no member layout to lend. Knowing an id
             // is not enough: it must belong to a record that declared a class.
             st.w.String(5, "SaveData");
             const std::size_t at = st.Mark() + 5;
             st.w.ClassWithId(6, 5);
             return Hostile{st.End(), at};
         },
         "ClassWithId refers to class 5, which is not declared before it"},
        {"class of an undeclared library",
         [] {
             // Uses RecordWriter directly because a Stream already declares library 2, which would
             // make this class valid.
             RecordWriter w;
             w.Header(1);
             w.ClassRecord(1, GameClass("SaveData", {}));
             // With no members, the class record ends in its four-byte library id, so the field
             // starts four bytes before the end of what has been written so far.
             const std::size_t at = w.bytes().size() - 4;
             w.End();
             return Hostile{w.Take(), at};
         },
         "class 'SaveData' names library 2, which is not declared before it"},
        {"library declared twice",
         [] {
             Stream st;
             const std::size_t at = st.Mark();
             // The Stream has declared id 2 already. The different library name makes no
             // difference, since the id is what classes refer to.
             st.w.Library(2, "Other");
             return Hostile{st.End(), at};
         },
         "library id 2 is declared twice"},
        {"no MessageEnd",
         [] {
             Stream st;
             Root(st, {});
             const std::size_t at = st.Mark();
             // Take() hands over the bytes without the MessageEnd that End() would add. The reader
             // then looks for another record type at `at`, which equals the length of the file.
             return Hostile{st.w.Take(), at};
         },
         "the file ends inside a record type"},
        {"MessageEnd inside an object",
         [] {
             Stream st;
             Root(st, {TextMember("LastDestinationID")});
             const std::size_t at = st.Mark();
             // The root still owes the value of its one member, so the MessageEnd that End()
             // writes falls exactly at `at`, where that value should start.
             return Hostile{st.End(), at};
         },
         "MessageEnd where a member value is expected"},
        {"second header",
         [] {
             Stream st;
             const std::size_t at = st.Mark();
             st.w.Header(1);
             return Hostile{st.End(), at};
         },
         "a second serialization header"},
        {"unknown array type",
         [] {
             Stream st;
             const std::size_t at = st.Mark() + 5;
             st.w.Byte(uint8_t(RecordType::BinaryArray));
             st.w.Int32(5);
             // The array type directly follows the type byte and the id, hence the + 5 above.
             // Nothing else of the array is written, because the rest cannot be laid out without
             // knowing its type.
             st.w.Byte(6);
             return Hostile{st.End(), at};
         },
         "BinaryArray of unknown array type 6"},
        {"more dimensions than .NET allows",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::BinaryArray));
             st.w.Int32(5);
             st.w.Byte(uint8_t(BinaryArrayType::Rectangular));
             const std::size_t at = st.Mark();
             st.w.Int32(33);
             return Hostile{st.End(), at};
         },
         "BinaryArray of rank 33"},
        {"dimensions whose slots come to more than an array may hold",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::BinaryArray));
             st.w.Int32(5);
             st.w.Byte(uint8_t(BinaryArrayType::Rectangular));
             st.w.Int32(2);
             // Each dimension is well within the limit alone, but 300 * 300 = 90000 is not. The
             // mark follows this first length because the product passes 65536 only at the second
             // one.
             st.w.Int32(300);
             const std::size_t at = st.Mark();
             st.w.Int32(300);
             return Hostile{st.End(), at};
         },
         "an array of 90000 slots is more than 65536"},
        {"two-dimensional array",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::BinaryArray));
             st.w.Int32(5);
             st.w.Byte(uint8_t(BinaryArrayType::Single));
             const std::size_t at = st.Mark();
             // A Single array has one dimension by definition, so a rank of 2 contradicts the
             // array type written just before it.
             st.w.Int32(2);
             return Hostile{st.End(), at};
         },
         "BinaryArray of rank 2"},
        {"unknown element type kind",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::BinaryArray));
             st.w.Int32(5);
             st.w.Byte(uint8_t(BinaryArrayType::Single));
             st.w.Int32(1);
             // A rank of 1 and a length of 0 are both acceptable, so the reader gets as far as the
             // element type kind, and an empty array does not excuse an unknown one.
             st.w.Int32(0);
             const std::size_t at = st.Mark();
             st.w.Byte(8);
             return Hostile{st.End(), at};
         },
         "BinaryArray of unknown element type kind 8"},
        {"array of numbers beyond the file",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::ArraySinglePrimitive));
             st.w.Int32(5);
             // 1000 numbers of four bytes need 4000, while a single number follows. The offset is
             // where the numbers begin, so the size is checked for the whole block and not found
             // out number by number.
             st.w.Int32(1000);
             st.w.Byte(uint8_t(PrimitiveType::Int32));
             const std::size_t at = st.Mark();
             st.w.Int32(7);
             return Hostile{st.w.Take(), at};
         },
         "the file ends inside an array of numbers (4000 bytes needed"},
        {"array of texts as numbers",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::ArraySinglePrimitive));
             st.w.Int32(5);
             st.w.Int32(1);
             const std::size_t at = st.Mark();
             // String is a known primitive type, but texts have records of their own and cannot be
             // packed as numbers. The type byte is refused before any element is read.
             st.w.Byte(uint8_t(PrimitiveType::String));
             return Hostile{st.End(), at};
         },
         "an ArraySinglePrimitive record of String (18)"},
        {"characters cut inside one",
         [] {
             Stream st;
             st.w.Byte(uint8_t(RecordType::ArraySinglePrimitive));
             st.w.Int32(5);
             // The length counts UTF-16 units, so an array of 1 stops halfway through the
             // four-byte character below.
             st.w.Int32(1);
             st.w.Byte(uint8_t(PrimitiveType::Char));
             const std::size_t at = st.Mark();
             for (uint8_t b : {0xF0, 0x9F, 0xA6, 0x8A}) // one character of two UTF-16 units
                 st.w.Byte(b);
             return Hostile{st.End(), at};
         },
         "an array of numbers ends inside a character"},
        {"array of numbers where a list belongs",
         [] {
             Stream st;
             Root(st, {ListMember("UnlockedDestinationIDs", s::kString)});
             // The array itself is well formed and so is the reference; only its use as a list is
             // wrong. The fault is therefore placed at the member's value and not at the array's
             // record.
             const std::size_t at = st.Mark();
             st.w.Reference(2);
             st.w.Byte(uint8_t(RecordType::ArraySinglePrimitive));
             st.w.Int32(2);
             st.w.Int32(1);
             st.w.Byte(uint8_t(PrimitiveType::Int32));
             st.w.Int32(7);
             return Hostile{st.End(), at};
         },
         "member 'UnlockedDestinationIDs' of SaveData holds an array of a kind the saved game does not hold "
         "where a list of System.String belongs"},
        {"number where the wallet's number belongs but of another type",
         [] {
             Stream st;
             // Declared as Object, the member leaves the type of its value to the record that
             // follows. The mismatch with Int32 can thus be seen only when the value is read, not
             // in the class declaration.
             Root(st, {{"_wallet", BinaryType::Object, PrimitiveType::None, {}, 0}});
             const std::size_t at = st.Mark();
             st.w.Byte(uint8_t(RecordType::MemberPrimitiveTyped));
             st.w.Byte(uint8_t(PrimitiveType::Int64));
             // Writes the eight bytes that an Int64 takes up, so the record is complete and only
             // its type is wrong.
             st.w.DateTime(500);
             return Hostile{st.End(), at};
         },
         "member '_wallet' of SaveData is not Int32 (8)"},
        {"unknown member type kind",
         [] {
             Stream st;
             // Counts up to the type kind of the sole member: record type 1, object id 4,
             // "SaveData" with its length byte 9, member count 4, and "X" with its length byte 2.
             // Changing either name changes this sum.
             const std::size_t at = st.Mark() + 1 + 4 + 9 + 4 + 2;
             Root(st, {{"X", BinaryType(9), PrimitiveType::None, {}, 0}});
             return Hostile{st.End(), at};
         },
         "member 'X' has unknown type kind 9"},
        {"unknown primitive type",
         [] {
             Stream st;
             // The same sum as for an unknown type kind, plus that one kind byte, which leads to
             // the primitive type written after it.
             const std::size_t at = st.Mark() + 1 + 4 + 9 + 4 + 2 + 1;
             Root(st, {PrimitiveMember("X", PrimitiveType(4))});
             return Hostile{st.End(), at};
         },
         "member 'X' has unknown primitive type 4"},
        {"member of primitive type String",
         [] {
             Stream st;
             Root(st, {PrimitiveMember("X", PrimitiveType::String)});
             // The mark comes after the class record, because the declaration itself is let
             // through and the refusal comes when the value has to be read.
             const std::size_t at = st.Mark();
             st.w.Text("1.5");
             return Hostile{st.End(), at};
         },
         "member 'X' of String (18) cannot be read from a save file"},
        {"character of two UTF-16 units",
         [] {
             Stream st;
             Root(st, {PrimitiveMember("X", PrimitiveType::Char)});
             const std::size_t at = st.Mark();
             // The same four bytes as in the array of characters, but a Char member has no length:
             // the whole character is read and then found to need two UTF-16 units where one is
             // allowed.
             for (uint8_t b : {0xF0, 0x9F, 0xA6, 0x8A})
                 st.w.Byte(b);
             return Hostile{st.End(), at};
         },
         "a member value of Char is more than one character"},
        {"character that is not UTF-8",
         [] {
             Stream st;
             Root(st, {PrimitiveMember("X", PrimitiveType::Char)});
             const std::size_t at = st.Mark();
             st.w.Byte(0xC3);
             st.w.Byte(0x28);
             return Hostile{st.End(), at};
         },
         "a member value is not valid UTF-8"},
        {"objects nested too deep",
         [] {
             Stream st;
             Root(st, {GameMember("Next", "Nested")});
             std::size_t at = 0;
             // A class with a member of its own class, so each object can hold the next one inline
             // and the depth is bounded only by the reader.
             const ClassInfo nested = GameClass("Nested", {GameMember("Next", "Nested")});
             for (int depth = 1; depth <= 40; ++depth) {
                 // `depth` counts the objects below the root, so 32 are accepted and the 33rd
                 // record is the fault. The loop goes on to 40, so the refusal comes well before
                 // the nesting ends.
                 if (depth == 33) at = st.Mark();
                 // Only the first object spells out the class. The others borrow it by its id -1,
                 // which works because that declaration already stands before them in the file.
                 if (depth == 1)
                     st.w.ClassRecord(-depth, nested);
                 else
                     st.w.ClassWithId(-depth, -1);
             }
             st.w.Nulls(1);
             return Hostile{st.End(), at};
         },
         "objects nested more than 32 deep"},
        {"root that is a string",
         [] {
             Stream st;
             const std::size_t at = st.Mark();
             st.w.String(1, "SaveData");
             return Hostile{st.End(), at};
         },
         "the root object is a string, not a SaveData"},
        {"root of another class",
         [] {
             Stream st;
             const std::size_t at = st.Mark();
             // A complete Setting with both its values, so nothing but the class of the root can
             // be the reason for refusal.
             st.w.ClassRecord(1, s::Class(s::kSetting));
             st.w.Nulls(1);
             st.w.Boolean(false);
             return Hostile{st.End(), at};
         },
         "the root object is an object of class Setting, not a SaveData"},
        {"text where a list belongs",
         [] {
             Stream st;
             Root(st, {ListMember("UnlockedDestinationIDs", s::kString)});
             const std::size_t at = st.Mark();
             st.w.String(2, "JapaneseForest");
             return Hostile{st.End(), at};
         },
         "member 'UnlockedDestinationIDs' of SaveData holds a string where a list of System.String belongs"},
        {"list of another element class",
         [] {
             Stream st;
             Root(st, {ListMember("AnimalKnowledges", s::kAnimalKnowledge)});
             const std::size_t at = st.Mark();
             // List 2 is valid and empty, with no storage and a size of 0. It must be refused for
             // its declared element class alone, as there is no element that could give it away.
             st.w.Reference(2);
             st.w.ClassRecord(2, s::ListClass(s::kFoodStatus));
             st.w.Nulls(1);
             st.w.Int32(0);
             st.w.Int32(0);
             return Hostile{st.End(), at};
         },
         "holds an object of class System.Collections.Generic.List`1[[FoodStatus"},
        {"list that is its own storage",
         [] {
             return ListCase(s::kString, [](Stream& st) {
                 st.w.ClassRecord(2, s::ListClass(s::kString));
                 const std::size_t at = st.Mark();
                 // The list's storage field refers back to list 2 itself. Following it as if it
                 // were an array would lead round in a circle, so the kind of the object has to be
                 // checked first.
                 st.w.Reference(2);
                 st.w.Int32(0);
                 st.w.Int32(0);
                 return at;
             });
         },
         "list 2's storage is an object of class System.Collections.Generic.List`1[[System.String"},
        {"saved game inside its own job board",
         [] {
             Stream st;
             Root(st, {GameMember("Jobs", "Job[]")});
             st.w.Reference(2);
             // An array with one slot, whose only entry refers back to the root that holds the
             // array. The offset is that slot, since both the array and its place in SaveData are
             // right.
             st.w.ClassArray(2, 1, s::kJob, 2);
             const std::size_t at = st.Mark();
             st.w.Reference(1);
             return Hostile{st.End(), at};
         },
         "holds an object of class SaveData where an object of class Job belongs"},
        {"wallet declared as a bool",
         [] {
             Stream st;
             Root(st, {PrimitiveMember("_wallet", PrimitiveType::Boolean)});
             // The declaration is readable in itself; it is the value that cannot serve as the
             // wallet, so the offset lies after the class record.
             const std::size_t at = st.Mark();
             st.w.Boolean(true);
             return Hostile{st.End(), at};
         },
         "member '_wallet' of SaveData is not Int32 (8)"},
        {"wallet as text",
         [] {
             Stream st;
             Root(st, {TextMember("_wallet")});
             const std::size_t at = st.Mark();
             st.w.String(2, "500");
             return Hostile{st.End(), at};
         },
         "member '_wallet' of SaveData is not Int32 (8)"},
        {"storage of another element class",
         [] {
             return ListCase(s::kAnimalKnowledge, [](Stream& st) {
                 st.w.ClassRecord(2, s::ListClass(s::kAnimalKnowledge));
                 // Points at the storage reference inside the list, not at the list's start,
                 // because the list has the right class and only what it refers to is wrong.
                 const std::size_t at = st.Mark();
                 st.w.Reference(3);
                 st.w.Int32(0);
                 st.w.Int32(0);
                 // The array has no slots, so the mismatch has to be found from the element class
                 // it declares.
                 st.w.ClassArray(3, 0, s::kFoodStatus, 2);
                 return at;
             });
         },
         "list 2's storage is an array of FoodStatus, not an array of AnimalKnowledge"},
        {"more elements than storage",
         [] {
             return ListCase(s::kString, [](Stream& st) {
                 // Taken before the list record: a size that disagrees with the storage is a fault
                 // of the list as a whole. The two cases after this one do the same.
                 const std::size_t at = st.Mark();
                 st.w.ClassRecord(2, s::ListClass(s::kString));
                 st.w.Reference(3);
                 // After the storage reference come the size and then the version. The size claims
                 // 3 elements while array 3 has a single slot, so copying by size would run past
                 // the storage.
                 st.w.Int32(3);
                 st.w.Int32(0);
                 st.w.StringArray(3, 1);
                 st.w.String(4, "Fiji");
                 return at;
             });
         },
         "list 2 has 3 elements in a storage of 1"},
        {"negative list size",
         [] {
             return ListCase(s::kString, [](Stream& st) {
                 const std::size_t at = st.Mark();
                 st.w.ClassRecord(2, s::ListClass(s::kString));
                 st.w.Reference(3);
                 st.w.Int32(-1);
                 st.w.Int32(0);
                 st.w.StringArray(3, 0);
                 return at;
             });
         },
         "list 2 has a negative size -1"},
        {"elements without storage",
         [] {
             return ListCase(s::kString, [](Stream& st) {
                 const std::size_t at = st.Mark();
                 st.w.ClassRecord(2, s::ListClass(s::kString));
                 // A list without storage is acceptable while its size is 0, as in the case of the
                 // other element class; with a size of 2 there is nothing to take the elements
                 // from.
                 st.w.Nulls(1);
                 st.w.Int32(2);
                 st.w.Int32(0);
                 return at;
             });
         },
         "list 2 has 2 elements but no storage"},
        {"incense kind of another enumeration",
         [] {
             return ListCase(s::kIncense, [](Stream& st) {
                 st.w.ClassRecord(2, s::ListClass(s::kIncense));
                 st.w.Reference(3);
                 st.w.Int32(1);
                 st.w.Int32(1);
                 st.w.ClassArray(3, 1, s::kIncense, 2);
                 // The way to the fault runs from list 2 through array 3 to object 4. Each of
                 // those is valid, so the check must reach down into the fields of an element.
                 st.w.Reference(4);
                 st.w.ClassRecord(4, s::Class(s::kIncense));
                 st.w.Nulls(1);
                 st.w.DateTime(0);
                 const std::size_t at = st.Mark();
                 // An enumeration is written as a small object holding its number. Both
                 // enumerations have that same shape, so only the class name tells them apart, and
                 // the value 1 must not be taken as an incense kind.
                 st.w.ClassRecord(-5, s::Class(s::kPromoType));
                 st.w.Int32(1);
                 return at;
             });
         },
         "holds an object of class Assets.Scripts.Enums.PromoType where an object of class "
         "Assets.Scripts.Enums.IncenseType belongs"},
        {"date after the year 9999",
         [] {
             Stream st;
             Root(st, {PrimitiveMember("LastLogin", PrimitiveType::DateTime)});
             const std::size_t at = st.Mark();
             // The first number is the last tick of the year 9999, with ticks of 100 nanoseconds,
             // so adding 1 gives the smallest value that must be refused.
             st.w.DateTime(3155378975999999999ull + 1);
             return Hostile{st.End(), at};
         },
         "member 'LastLogin' of SaveData is a date after the year 9999"},
        {"shared text copied beyond reason",
         [] {
             Stream st;
             Root(st, {ListMember("UnlockedDestinationIDs", s::kString)});
             st.w.Reference(2);
             st.w.ClassRecord(2, s::ListClass(s::kString));
             st.w.Reference(3);
             // Below the limit of 65536 slots, and each slot is backed by a five-byte reference,
             // so neither limit on arrays applies. Only the copies matter: 60000 texts of 1000
             // letters would be 60 million bytes from a file of about 300,000.
             st.w.Int32(60000);
             st.w.Int32(0);
             st.w.StringArray(3, 60000);
             const std::size_t first = st.Mark();
             st.w.String(4, std::string(1000, 'a'));
             const std::size_t refs = st.Mark();
             for (int i = 1; i < 60000; ++i)
                 st.w.Reference(4);
             auto bytes = st.End();
             // Each copy costs its text and a string record of 6 bytes; entry k (from 0) is
             // the first that does not fit.
             const std::size_t budget = 4 * bytes.size() + 65536;
             // With a file of a little over 300,000 bytes the budget is about 1.27 million, so k
             // is a little over 1260. Entries 0 to k - 1 fit, and entry k goes over. The factor 4,
             // the 65536 and the 6 repeat the reader's own limits and have to change together with
             // them.
             const std::size_t k = budget / 1006;
             // Entry 0 is the text itself, at `first`. Entry k from 1 on is a reference of five
             // bytes, the first of which stands at `refs`. The test for 0 keeps k - 1 from
             // wrapping round in an unsigned type.
             return Hostile{bytes, k == 0 ? first : refs + 5 * (k - 1)};
         },
         "the file's texts, shared between places, come to more than 4 times its size"},
    };
    cases.push_back({"number outside any object",
                     [] {
                         Stream st;
                         const std::size_t at = st.Mark();
                         // A typed number has no object id, so nothing could ever refer to it. It
                         // makes sense only as the value of a member or a slot, and no object is
                         // open here.
                         st.w.Byte(uint8_t(RecordType::MemberPrimitiveTyped));
                         st.w.Byte(uint8_t(PrimitiveType::Int32));
                         st.w.Int32(7);
                         return Hostile{st.End(), at};
                     },
                     "a MemberPrimitiveTyped (8) record outside any object"});
    // One case per record type, each with the type byte alone, so the refusal must come from that
    // byte without reading a body. The lambda captures `type` by value because it runs after this
    // loop has finished.
    for (uint8_t type : {2, 3, 21, 22, 99}) {
        cases.push_back({"record type " + std::to_string(type),
                         [type] {
                             Stream st;
                             const std::size_t at = st.Mark();
                             st.w.Byte(type);
                             return Hostile{st.End(), at};
                         },
                         type == 99 ? "unknown record type 99 is not used by save files"
                                    : "(" + std::to_string(type) + ") is not used by save files"});
    }
    return cases;
}

// A case that fails does not stop the others, as the checks are EXPECT and not ASSERT.
// SCOPED_TRACE adds the name of the case to each failure, which is needed because all of them
// share these lines.
TEST(NrbfHostile, EachIsRefusedWithItsOffsetAndReason) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Hostile h = c.make();
        try {
            ReadSaveData(h.bytes);
            // Reached only if the read returned, which is itself the failure. An exception of a
            // type other than FormatError is not caught below and fails the test as well.
            ADD_FAILURE() << "read without complaint";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.offset(), h.at) << e.what();
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(NrbfHostile, EveryTruncationOfARealFileIsRefused) {
    const auto file = FileBytes(SaveFixture("corpus/dotnet_progress.wnd"));
    // Starts at the empty file and stops one byte short of the whole, since the complete file is
    // valid. The last cut lacks only the final byte.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const std::span<const uint8_t> cut(file.data(), n);
        try {
            ReadSaveData(cut);
            ADD_FAILURE() << "a file cut at " << n << " was read";
        } catch (const FormatError& e) {
            // Where a cut is noticed depends on the record it falls in, so only a bound can be
            // checked. The offset may equal n, when the reader runs out exactly at the end, but
            // must not lie beyond the bytes it was given.
            EXPECT_LE(e.offset(), n) << e.what();
        }
    }
}

} // namespace
} // namespace ww::nrbf
