// Reading the saved game straight from the file, in one pass, when the file is laid out the way
// the game's serializer lays one out: each object's record after the first reference to it, texts
// and enumeration values in place, a text referred to only after it was written, a list's storage
// shared only while empty. An object is made at its first reference and filled when its record
// comes; a second reference shares it. Whatever else a file holds, a fault or merely another
// layout, is left to the graph reader, which takes any layout and names every fault: so the two
// take, refuse and make the same.

#include "save/arena.hpp"
#include "save/nrbf_input.hpp"
#include "save/nrbf_save_readers.hpp"
#include "save/nrbf_save_schema.hpp"
#include "save/save_data_fields.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

namespace ww::nrbf {
namespace {

namespace s = schema;

// Thrown where the file is not as this reader expects it.
struct OtherLayout {};
[[noreturn]] void Leave() {
    throw OtherLayout{};
}

constexpr uint8_t kNoField = UINT8_MAX;

// A class as a file declares it, and what it was last found to be.
struct Class {
    std::string_view name;
    std::span<MemberRecord> members;
    const void* matchedFor = nullptr; // the reading whose fields `fieldOf` holds
    const uint8_t* fieldOf = nullptr; // per member: the field it fills, or kNoField
    const void* named = nullptr;      // the reading its name was found right for
};

// A member's or an entry's value, as far as the record standing for it says.
struct Val {
    enum class Kind : uint8_t { Null, Reference, Text, Enum };
    Kind kind = Kind::Null;
    int32_t id = 0;        // Reference
    uint32_t cls = 0;      // Enum: its class
    int32_t number = 0;    // Enum: its value
    std::string_view text; // Text
};

// Texts have no entry: the index holds where each was written and how often it was read (0, 1,
// or 2 and more), and a later reference reads it there again.
constexpr uint32_t kText = 0x80000000u;
constexpr uint32_t kUseShift = 29;
constexpr uint32_t kAtMask = (1u << kUseShift) - 1; // more than the largest file's offsets
static_assert(kMaxFileBytes <= kAtMask);
constexpr uint32_t TextPlace(std::size_t at, uint32_t uses) {
    return kText | (uses << kUseShift) | uint32_t(at);
}

class StreamReader;
using Reading = void (*)(StreamReader&, uint32_t slot, RecordType type);

// Per object id: what it is read as and where it goes, or what it was.
struct Entry {
    Reading want = nullptr; // how its record is read
    // Records, lists, job arrays: the first shared_ptr holding them (none for the saved game);
    // a list's storage: its first list.
    const void* where = nullptr;
    uint32_t size = 0;     // storage: its first list's size, once read its length
    int32_t version = 0;   // storage: its first list's version
    uint32_t declares = 0; // objects declaring a class: 1 + the class
    uint32_t more = 0;     // storage: further lists, 1 + index into the waiting lists
    bool waiting = false;  // referred to, its record yet to come
};

// A further list waiting for a storage that lists share.
struct Waiter {
    void* list;
    uint32_t size;
    int32_t version;
    uint32_t more;
};

// The file's member names of a saved record's fields, in field order.
template <class T> const std::vector<std::string>& MemberNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        T record;
        ForEachField(record,
                     [&n](std::string_view field, auto&) { n.emplace_back(s::MemberName<T>(field)); });
        return n;
    }();
    return names;
}

// A list's members, as the schema declares them: _items, _size, _version.
const std::vector<std::string>& ListMemberNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const MemberInfo& m : s::ListClass(s::kString).members)
            n.push_back(m.name);
        return n;
    }();
    return names;
}

// Calls f with the field of `record` at `ordinal`.
template <class T, class F> void WithField(T& record, uint8_t ordinal, F&& f) {
    uint8_t i = 0;
    ForEachField(record, [&](std::string_view, auto& field) {
        if (i++ == ordinal) f(field);
    });
}

class StreamReader {
public:
    explicit StreamReader(std::span<const uint8_t> bytes)
        : in_(bytes, limits_), textBudget_(s::TextBudget(bytes.size())) {}

    SaveData Run() {
        CheckFileSize(in_.Size(), limits_.maxInputBytes);
        int32_t rootId = 0;
        int32_t headerId = 0;
        in_.Header(rootId, headerId);
        // As the graph reader sizes its index; about one object per 25 bytes.
        index_.Reserve(uint32_t(std::min<std::size_t>(in_.Size() / 16 + 64, 1u << 16)));
        entries_.reserve(std::min<std::size_t>(in_.Size() / 24 + 16, 1u << 14));
        classes_.reserve(32); // the game's files declare 19
        waiters_.reserve(8);
        Wait(rootId, &StreamReader::Root, nullptr);
        while (true) {
            const uint8_t type = in_.U8("a record type");
            switch (static_cast<RecordType>(type)) {
            case RecordType::MessageEnd:
                if (waiting_ != 0) Leave();
                if (!shared_.empty())
                    save_.SharedTexts =
                        std::make_shared<const std::set<std::string, std::less<>>>(std::move(shared_));
                return std::move(save_);
            case RecordType::BinaryLibrary:
                Library();
                break;
            case RecordType::BinaryObjectString:
                InlineText(false);
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray:
                Awaited(static_cast<RecordType>(type));
                break;
            default:
                Leave();
            }
        }
    }

private:
    static constexpr std::size_t kMaxLibraries = 16;

    // Tags telling readings apart by their addresses.
    template <class T> static constexpr char kTag = 0;

    // The readings of records by what they are read as.
    static void Root(StreamReader& r, uint32_t slot, RecordType type) { r.ReadRecord(r.save_, slot, type); }
    template <class T> static void Record(StreamReader& r, uint32_t slot, RecordType type) {
        r.ReadRecord(*r.Held<T>(slot), slot, type);
    }
    template <class X> static void ListOf(StreamReader& r, uint32_t slot, RecordType type) {
        r.ReadList(*r.Held<ww::List<X>>(slot), slot, type);
    }
    template <class X> static void ItemsOf(StreamReader& r, uint32_t slot, RecordType type) {
        r.ReadItems<X>(slot, type);
    }
    static void Jobs(StreamReader& r, uint32_t slot, RecordType type) {
        r.ReadJobs(*r.Held<JobArray>(slot), type);
    }

    template <class P> P* Held(uint32_t slot) const {
        return static_cast<const std::shared_ptr<P>*>(entries_[slot].where)->get();
    }

    // An id given to an object now; one given before is not this layout (nor, at times, any).
    WW_INLINE uint32_t NewEntry(int32_t id) {
        if (id == 0) Leave();
        const auto slot = uint32_t(entries_.size());
        if (index_.Insert(id, slot) != ObjectIndex::kNone) Leave();
        if (entries_.size() == entries_.capacity()) [[unlikely]]
            MoreEntries();
        entries_.emplace_back();
        return slot;
    }

    // Out of the way of NewEntry, which is called once per object.
    [[gnu::noinline]] void MoreEntries() { entries_.reserve(2 * entries_.capacity() + 64); }

    // An object whose record has come.
    void Counted() {
        if (++objects_ > limits_.maxObjects) Leave();
    }

    // Objects waited for are made at their first reference, before their records show they are
    // there: a game's file never waits for more than a few hundred at once, and a file of
    // dangling references is not to cost more memory here than in the graph reader.
    static constexpr uint32_t kMostWaiting = 4096;

    uint32_t Wait(int32_t id, Reading want, const void* where) {
        if (waiting_ == kMostWaiting) Leave();
        const uint32_t slot = NewEntry(id);
        Entry& e = entries_[slot];
        e.want = want;
        e.where = where;
        e.waiting = true;
        ++waiting_;
        return slot;
    }

    // The entry of an object other than a text, or kNone.
    WW_INLINE uint32_t EntryOf(int32_t id) const {
        const uint32_t slot = index_.Find(id);
        if (slot != ObjectIndex::kNone && (slot & kText)) Leave();
        return slot;
    }

    // A record at the top of the stream: an object referred to before.
    void Awaited(RecordType type) {
        const int32_t id = in_.I32("an object record");
        const uint32_t slot = EntryOf(id);
        if (slot == ObjectIndex::kNone || !entries_[slot].waiting) Leave();
        entries_[slot].waiting = false;
        --waiting_;
        Counted();
        entries_[slot].want(*this, slot, type);
    }

    void Library() {
        const int32_t id = in_.I32("a BinaryLibrary record");
        in_.Text("a library name");
        if (std::find(libraries_.begin(), libraries_.end(), id) != libraries_.end()) Leave();
        if (libraries_.size() == kMaxLibraries) Leave();
        libraries_.push_back(id);
    }

    // The class of the object at `slot`, declared by its record or named by id.
    uint32_t ClassOf(RecordType type, uint32_t slot) {
        if (type == RecordType::ClassWithId) {
            const uint32_t declaring = EntryOf(in_.I32("a ClassWithId record"));
            if (declaring == ObjectIndex::kNone || entries_[declaring].declares == 0) Leave();
            return entries_[declaring].declares - 1;
        }
        if (type != RecordType::ClassWithMembersAndTypes &&
            type != RecordType::SystemClassWithMembersAndTypes)
            Leave();
        Class c;
        c.name = in_.Text("a class name");
        c.members = in_.Members([this](uint32_t count) {
            auto* m = static_cast<MemberRecord*>(
                arena_.Allocate(count * sizeof(MemberRecord), alignof(MemberRecord)));
            std::uninitialized_value_construct_n(m, count);
            return std::span<MemberRecord>(m, count);
        });
        if (type == RecordType::ClassWithMembersAndTypes) {
            const int32_t library = in_.I32("a class record's library id");
            if (std::find(libraries_.begin(), libraries_.end(), library) == libraries_.end()) Leave();
        }
        const auto cls = uint32_t(classes_.size());
        classes_.push_back(c);
        entries_[slot].declares = cls + 1;
        return cls;
    }

    // Per member of the class: the field of `names` it fills, the first member of each name.
    const uint8_t* FieldsOf(uint32_t cls, const void* reading, const std::vector<std::string>& names) {
        const Class& c = classes_[cls];
        if (c.matchedFor == reading) [[likely]]
            return c.fieldOf;
        return MatchFields(cls, reading, names);
    }

    const uint8_t* MatchFields(uint32_t cls, const void* reading, const std::vector<std::string>& names) {
        Class& c = classes_[cls];
        auto* fieldOf = static_cast<uint8_t*>(arena_.Allocate(c.members.size() + 1, 1));
        std::fill_n(fieldOf, c.members.size(), kNoField);
        for (std::size_t k = 0; k < names.size(); ++k)
            for (std::size_t i = 0; i < c.members.size(); ++i)
                if (c.members[i].name == names[k]) {
                    fieldOf[i] = uint8_t(k);
                    break;
                }
        c.matchedFor = reading;
        c.fieldOf = fieldOf;
        return fieldOf;
    }

    // Whether the class's name is `cls` (or names a list of `element`): compared once per class.
    bool Named(uint32_t cls, const void* reading, std::string_view name, bool list) {
        return classes_[cls].named == reading || NamedFirst(cls, reading, name, list);
    }

    bool NamedFirst(uint32_t cls, const void* reading, std::string_view name, bool list) {
        Class& c = classes_[cls];
        if (!(list ? s::IsListClassOf(c.name, name) : c.name == name)) return false;
        c.named = reading;
        return true;
    }

    // A text written in place, `read` into the game or not; a later reference may use it.
    std::string_view InlineText(bool read) {
        const int32_t id = in_.I32("a BinaryObjectString record");
        if (id == 0) Leave();
        const std::size_t at = in_.Pos();
        const std::string_view text = in_.Text("a string");
        if (index_.Insert(id, TextPlace(at, read ? 1 : 0)) != ObjectIndex::kNone) Leave();
        Counted();
        if (read) Charge(text);
        return text;
    }

    // A text read into the game is charged to the budget: a text that is shared becomes a copy
    // at every use.
    void Charge(std::string_view text) {
        const std::size_t cost = text.size() + s::kStringRecordBytes;
        if (cost > textBudget_) Leave();
        textBudget_ -= cost;
    }

    // A text written before, read into the game once more: from now on it is shared.
    std::string_view WrittenText(int32_t id) {
        const uint32_t place = index_.Find(id);
        if (place == ObjectIndex::kNone || !(place & kText)) Leave();
        const uint32_t uses = (place >> kUseShift) & 3;
        const std::string_view text = in_.TextAt(place & kAtMask);
        Charge(text);
        if (uses == 1) shared_.emplace(text);
        if (uses < 2) index_.Set(id, TextPlace(place & kAtMask, uses + 1));
        return text;
    }

    // An enumeration value written in place: one Int32 member, value__.
    Val InlineEnum(RecordType type) {
        const uint32_t slot = NewEntry(in_.I32("an object record"));
        Counted();
        const uint32_t cls = ClassOf(type, slot);
        const std::span<MemberRecord> members = classes_[cls].members;
        if (members.size() != 1 || members[0].name != "value__" || members[0].type != BinaryType::Primitive ||
            members[0].primitive != PrimitiveType::Int32)
            Leave();
        Val v;
        v.kind = Val::Kind::Enum;
        v.cls = cls;
        v.number = int32_t(uint32_t(in_.Primitive(members[0])));
        return v;
    }

    // The record standing for a member's value; a text in place is `read` into the game or not.
    Val MemberValue(bool read) {
        while (true) {
            const auto type = static_cast<RecordType>(in_.U8("a member value"));
            switch (type) {
            case RecordType::ObjectNull:
                return {};
            case RecordType::MemberReference: {
                Val v;
                v.kind = Val::Kind::Reference;
                v.id = in_.I32("a MemberReference record");
                if (v.id == 0) Leave();
                return v;
            }
            case RecordType::BinaryObjectString: {
                Val v;
                v.kind = Val::Kind::Text;
                v.text = InlineText(read);
                return v;
            }
            case RecordType::BinaryLibrary:
                Library();
                continue;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return InlineEnum(type);
            default:
                Leave();
            }
        }
    }

    // A field that refers to an object: made now, or shared with the places that referred to it.
    template <class P> void Refer(std::shared_ptr<P>& field, int32_t id, Reading want) {
        const uint32_t slot = EntryOf(id);
        if (slot == ObjectIndex::kNone) {
            field = std::make_shared<P>();
            Wait(id, want, &field);
            return;
        }
        const Entry& e = entries_[slot];
        if (e.want != want) Leave();
        field = *static_cast<const std::shared_ptr<P>*>(e.where);
    }

    // A field from a primitive member.
    static void Put(int32_t& field, PrimitiveType type, uint64_t bits) {
        if (type != PrimitiveType::Int32) Leave();
        field = int32_t(uint32_t(bits));
    }
    static void Put(bool& field, PrimitiveType type, uint64_t bits) {
        if (type != PrimitiveType::Boolean) Leave();
        field = bits != 0;
    }
    static void Put(DateTime& field, PrimitiveType type, uint64_t bits) {
        if (type != PrimitiveType::DateTime) Leave();
        field = DateTime::FromBinary(bits);
        if (field.ticks > s::kMaxTicks) Leave();
    }
    template <class F> static void Put(F&, PrimitiveType, uint64_t) { Leave(); }

    // A field from a member's value record.
    void Put(NetString& field, const Val& v) {
        if (v.kind == Val::Kind::Null)
            field.reset();
        else if (v.kind == Val::Kind::Text)
            field.emplace(v.text);
        else if (v.kind == Val::Kind::Reference)
            field.emplace(WrittenText(v.id));
        else
            Leave();
    }
    template <class X> void Put(ListPtr<X>& field, const Val& v) {
        if (v.kind == Val::Kind::Null) return field.reset();
        if (v.kind != Val::Kind::Reference) Leave();
        Refer(field, v.id, &StreamReader::ListOf<X>);
    }
    void Put(std::shared_ptr<JobArray>& field, const Val& v) {
        if (v.kind == Val::Kind::Null) return field.reset();
        if (v.kind != Val::Kind::Reference) Leave();
        Refer(field, v.id, &StreamReader::Jobs);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Put(E& field, const Val& v) {
        if (v.kind == Val::Kind::Null) {
            field = E(0);
            return;
        }
        if (v.kind != Val::Kind::Enum) Leave();
        constexpr std::string_view cls = std::is_same_v<E, IncenseType> ? s::kIncenseType : s::kPromoType;
        if (!Named(v.cls, &kTag<E>, cls, false)) Leave();
        field = E(v.number);
    }
    template <class F> void Put(F&, const Val&) { Leave(); }

    // A saved record's members, each into the field of its name.
    template <class T> void ReadRecord(T& out, uint32_t slot, RecordType type) {
        const uint32_t cls = ClassOf(type, slot);
        if (!Named(cls, &kTag<T>, s::ClassName<T>(), false)) Leave();
        const uint8_t* fieldOf = FieldsOf(cls, &kTag<T>, MemberNames<T>());
        const std::span<const MemberRecord> members = classes_[cls].members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const MemberRecord& m = members[i];
            if (m.type == BinaryType::Primitive) {
                const uint64_t bits = in_.Primitive(m);
                if (fieldOf[i] != kNoField)
                    WithField(out, fieldOf[i], [&](auto& field) { Put(field, m.primitive, bits); });
                continue;
            }
            const Val v = MemberValue(fieldOf[i] != kNoField);
            if (fieldOf[i] != kNoField)
                WithField(out, fieldOf[i], [&](auto& field) { this->Put(field, v); });
            else if (v.kind == Val::Kind::Reference)
                Leave();
        }
    }

    // A list: its size and version now, its elements with its storage.
    template <class X> void ReadList(ww::List<X>& list, uint32_t slot, RecordType type) {
        const uint32_t cls = ClassOf(type, slot);
        if (!Named(cls, &kTag<ww::List<X>>, ElementOf<X>(), true)) Leave();
        const uint8_t* fieldOf = FieldsOf(cls, &kTag<ww::List<X>>, ListMemberNames());
        const std::span<const MemberRecord> members = classes_[cls].members;
        std::array<int32_t, 3> numbers{}; // _items unused, _size, _version
        Val items;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const MemberRecord& m = members[i];
            if (m.type == BinaryType::Primitive) {
                const uint64_t bits = in_.Primitive(m);
                if (fieldOf[i] == 0) Leave();
                if (fieldOf[i] != kNoField) Put(numbers[fieldOf[i]], m.primitive, bits);
                continue;
            }
            const Val v = MemberValue(false);
            if (fieldOf[i] == 0)
                items = v;
            else if (fieldOf[i] != kNoField || v.kind == Val::Kind::Reference)
                Leave();
        }
        const int32_t size = numbers[1];
        const int32_t version = numbers[2];
        if (size < 0) Leave();
        if (items.kind == Val::Kind::Null) {
            if (size > 0) Leave();
            list = ww::List<X>({}, 0, version);
            return;
        }
        if (items.kind != Val::Kind::Reference) Leave();
        const uint32_t storage = EntryOf(items.id);
        if (storage == ObjectIndex::kNone) {
            Entry& e = entries_[Wait(items.id, &StreamReader::ItemsOf<X>, &list)];
            e.size = uint32_t(size);
            e.version = version;
            return;
        }
        Entry& e = entries_[storage];
        if (e.want != &StreamReader::ItemsOf<X>) Leave();
        if (e.waiting) {
            waiters_.push_back({&list, uint32_t(size), version, e.more});
            e.more = uint32_t(waiters_.size());
            return;
        }
        // A storage read already: only the empty one that lists share.
        if (e.size != 0 || size != 0) Leave();
        list = ww::List<X>({}, 0, version);
    }

    template <class X> static constexpr std::string_view ElementOf() {
        if constexpr (std::is_same_v<X, std::string>)
            return s::kString;
        else
            return s::ClassName<typename X::element_type>();
    }

    // An array of the game's class `element`: its length once its header is checked.
    uint32_t ClassArrayHeader(RecordType type, std::string_view element) {
        if (type != RecordType::BinaryArray) Leave();
        if (in_.U8("a BinaryArray record") != uint8_t(BinaryArrayType::Single)) Leave();
        if (in_.I32("a BinaryArray record") != 1) Leave();
        const uint32_t length = in_.ArrayLength();
        if (in_.U8("a BinaryArray record") != uint8_t(BinaryType::Class)) Leave();
        if (in_.Text("an array's element class name") != element) Leave();
        in_.I32("an array's element library id");
        return length;
    }

    // A run of nulls in an array: its length, within the slots left.
    uint32_t NullRun(RecordType type, uint32_t room) {
        const int64_t n = type == RecordType::ObjectNullMultiple256
                              ? int64_t(in_.U8("an ObjectNullMultiple256 record"))
                              : int64_t(in_.I32("an ObjectNullMultiple record"));
        if (n <= 0 || n > int64_t(room)) Leave();
        return uint32_t(n);
    }

    // The `length` entries of a storage or an array, the first `size` of them the elements in
    // `items`, which has room for them: the places records are held stay put while others come
    // to share them.
    template <class X> void Entries(uint32_t length, uint32_t size, std::vector<X>& items) {
        constexpr bool text = std::is_same_v<X, std::string>;
        uint32_t filled = 0;
        while (filled < length) {
            const auto type = static_cast<RecordType>(in_.U8("a member value"));
            switch (type) {
            case RecordType::ObjectNull:
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                const uint32_t n = type == RecordType::ObjectNull ? 1 : NullRun(type, length - filled);
                if constexpr (text) {
                    // A null among a list's texts is left out, and said so, by the graph reader.
                    if (filled < size) Leave();
                } else {
                    for (uint32_t k = filled; k < filled + n && k < size; ++k)
                        items.emplace_back();
                }
                filled += n;
                break;
            }
            case RecordType::BinaryObjectString: {
                if constexpr (!text) {
                    Leave();
                } else {
                    const std::string_view t = InlineText(filled < size);
                    if (filled < size) items.emplace_back(t);
                    ++filled;
                }
                break;
            }
            case RecordType::MemberReference: {
                const int32_t id = in_.I32("a MemberReference record");
                if (id == 0 || filled >= size) Leave();
                if constexpr (text)
                    items.emplace_back(WrittenText(id));
                else
                    Refer(items.emplace_back(), id, &StreamReader::Record<typename X::element_type>);
                ++filled;
                break;
            }
            case RecordType::BinaryLibrary:
                Library();
                break;
            default:
                Leave();
            }
        }
    }

    // A list's storage: the list's elements, and the lists sharing it, which it holds none of.
    template <class X> void ReadItems(uint32_t slot, RecordType type) {
        const Entry first = entries_[slot];
        uint32_t length = 0;
        if constexpr (std::is_same_v<X, std::string>) {
            if (type != RecordType::ArraySingleString) Leave();
            length = in_.ArrayLength();
        } else {
            length = ClassArrayHeader(type, ElementOf<X>());
        }
        // The list's size, taken from the file, is known to fit only now.
        if (first.size > length) Leave();
        std::vector<X> items;
        items.reserve(first.size);
        Entries(length, first.size, items);
        if (first.more != 0 && length != 0) Leave();
        entries_[slot].size = length;
        *static_cast<ww::List<X>*>(const_cast<void*>(first.where)) =
            ww::List<X>(std::move(items), int32_t(length), first.version);
        for (uint32_t w = first.more; w != 0; w = waiters_[w - 1].more) {
            const Waiter& other = waiters_[w - 1];
            if (other.size != 0) Leave();
            *static_cast<ww::List<X>*>(other.list) = ww::List<X>({}, 0, other.version);
        }
    }

    void ReadJobs(JobArray& jobs, RecordType type) {
        const uint32_t length = ClassArrayHeader(type, s::kJob);
        jobs.reserve(length);
        Entries(length, length, jobs);
    }

    ReadLimits limits_;
    Input in_;
    std::size_t textBudget_;
    SaveData save_;
    // The bookkeeping of a whole game's file lives in one block: ids, entries, classes.
    InlineArena<40 << 10> arena_;
    ObjectIndex index_{arena_};
    std::vector<Entry, ArenaAllocator<Entry>> entries_{ArenaAllocator<Entry>(arena_)};
    std::vector<Class, ArenaAllocator<Class>> classes_{ArenaAllocator<Class>(arena_)};
    std::vector<Waiter, ArenaAllocator<Waiter>> waiters_{ArenaAllocator<Waiter>(arena_)};
    std::vector<int32_t, ArenaAllocator<int32_t>> libraries_{ArenaAllocator<int32_t>(arena_)};
    std::set<std::string, std::less<>> shared_;
    uint32_t waiting_ = 0;
    uint32_t objects_ = 0;
};

} // namespace

std::optional<SaveData> ReadSaveDataInOnePass(std::span<const uint8_t> bytes) {
    try {
        StreamReader reader(bytes);
        return reader.Run();
    } catch (const OtherLayout&) {
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

} // namespace ww::nrbf
