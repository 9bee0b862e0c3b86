// Reading the saved game from an object graph: members matched by name, a member the file
// lacks left empty, a member the game does not know ignored, and every value checked to be
// of the kind its member needs. Objects referenced from several places are read once and
// shared, as they were in the game that wrote them. Each class refers only to classes below
// it (save data, lists, records, their lists, texts), so a reference cycle always meets a
// value of the wrong kind and is refused as such.

#include "save/arena.hpp"
#include "save/nrbf.hpp"
#include "save/nrbf_reader.hpp"
#include "save/nrbf_save_readers.hpp"
#include "save/nrbf_save_schema.hpp"
#include "save/save_data_fields.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <unordered_map>

namespace ww::nrbf {
namespace {

namespace s = schema;

using s::kMaxTicks;
using s::kStringRecordBytes;
using s::kTextGrowth;

std::string KindName(const Object& o, const Graph& g) {
    switch (o.kind) {
    case Object::Kind::String:
        return "a string";
    case Object::Kind::StringArray:
        return "a string array";
    case Object::Kind::ClassArray:
        return "an array of " + std::string(o.text);
    case Object::Kind::OtherArray:
        return "an array of a kind the saved game does not hold";
    case Object::Kind::Class:
        break;
    }
    return "an object of class " + g.ClassOf(o).name;
}

// What a value is, for error messages: spelled out only when something is wrong with it.
struct Where {
    enum class Kind { Member, ListElement, ArrayElement, Storage };
    Kind kind = Kind::Member;
    std::string_view member; // Member
    const ClassRecord* cls = nullptr;
    int32_t id = 0; // the list or array

    std::string Text() const {
        switch (kind) {
        case Kind::ListElement:
            return "an element of list " + std::to_string(id);
        case Kind::ArrayElement:
            return "an element of array " + std::to_string(id);
        case Kind::Storage:
            return "list " + std::to_string(id) + "'s storage";
        case Kind::Member:
            break;
        }
        return "member '" + std::string(member) + "' of " + cls->name;
    }
};

class SaveReader {
public:
    SaveReader(const Graph& g, std::size_t inputSize, std::vector<std::string>* dropped)
        : g_(g), textBudget_(s::TextBudget(inputSize)), dropped_(dropped),
          tables_(g.classes.size(), FieldTable{}, ArenaAllocator<FieldTable>(arena_)),
          textUses_(g.objects.size(), 0, ArenaAllocator<uint8_t>(arena_)), read_(g.objects.size()) {}

    SaveData Run() {
        const Object& root = *g_.Find(g_.rootId);
        if (root.kind != Object::Kind::Class || g_.ClassOf(root).name != s::kSaveData)
            throw FormatError(root.offset, "the root object is " + KindName(root, g_) + ", not a SaveData");
        SaveData save = ReadRecord<SaveData>(Record(*this, root, &kReadingOf<SaveData>));
        if (!shared_.empty())
            save.SharedTexts = std::make_shared<const std::set<std::string, std::less<>>>(std::move(shared_));
        return save;
    }

private:
    [[noreturn]] static void Fail(uint32_t at, const std::string& why) { throw FormatError(at, why); }

    std::shared_ptr<void>& ReadAlready(const Object& o) { return read_[std::size_t(&o - g_.objects.data())]; }

    // The object a value refers to; a value that is not a reference is refused.
    const Object& Deref(const Value& v, const Where& what) const {
        if (v.kind != Value::Kind::Reference)
            Fail(v.offset, what.Text() + " holds a primitive where an object belongs");
        return *g_.Find(v.Id());
    }

    // A member asked for by a reading: which of its fields, and the member's name. The same
    // reading asks for the same fields in the same order, so a class record can keep where
    // each field's member is.
    struct Field {
        std::size_t ordinal;
        std::string_view name;
    };

    // Per class record, where each field of the reading that last used it stands among its
    // members: looked up by name once per class record, not once per object.
    static constexpr std::size_t kTableFields = 16; // more than any saved record has
    static constexpr int kNotLooked = -2;
    struct FieldTable {
        const void* reading = nullptr;
        std::array<int, kTableFields> members{};
        // The game's class names (static texts) this class record was last found to be, and to
        // be a list of: each compared once per class record rather than once per object.
        std::string_view named;
        std::string_view listOf;
    };

    int MemberIndex(uint32_t cls, const void* reading, const Field& f) {
        if (f.ordinal >= kTableFields) return g_.classes[cls].FindMember(f.name);
        FieldTable& t = tables_[cls];
        if (t.reading != reading) {
            t.reading = reading;
            t.members.fill(kNotLooked);
        }
        int& i = t.members[f.ordinal];
        if (i == kNotLooked) i = g_.classes[cls].FindMember(f.name);
        return i;
    }

    // Tags telling readings apart: their addresses are all that counts.
    template <class T> static constexpr char kReadingOf = 0;
    static constexpr char kListReading = 0;
    static constexpr char kEnumReading = 0;

    // One class instance of the file, read member by member.
    class Record {
    public:
        Record(SaveReader& r, const Object& o, const void* reading)
            : r_(r), o_(o), cls_(r.g_.ClassOf(o)), reading_(reading) {}

        const Value* Member(const Field& f) const {
            const int i = r_.MemberIndex(o_.classIndex, reading_, f);
            return i < 0 ? nullptr : &o_.values[std::size_t(i)];
        }
        Where What(const Field& f) const { return {Where::Kind::Member, f.name, &cls_, 0}; }

        uint64_t Primitive(const Field& f, PrimitiveType type) const {
            const Value* v = Member(f);
            if (!v) return 0;
            if (v->kind != Value::Kind::Primitive || v->primitive != type)
                Fail(v->offset, What(f).Text() + " is not " + PrimitiveTypeName(uint8_t(type)));
            return v->bits;
        }
        int32_t Int32(const Field& f) const { return int32_t(uint32_t(Primitive(f, PrimitiveType::Int32))); }
        bool Boolean(const Field& f) const { return Primitive(f, PrimitiveType::Boolean) != 0; }
        DateTime Date(const Field& f) const {
            const DateTime d = DateTime::FromBinary(Primitive(f, PrimitiveType::DateTime));
            if (d.ticks > kMaxTicks)
                Fail(Member(f)->offset, What(f).Text() + " is a date after the year 9999");
            return d;
        }

        NetString Text(const Field& f) const {
            const Value* v = Member(f);
            return v ? r_.TextOf(*v, What(f)) : std::nullopt;
        }

        ListPtr<std::string> Strings(const Field& f) const {
            const Value* v = Member(f);
            return v ? r_.StringList(*v, What(f)) : nullptr;
        }

        template <class T>
        ListPtr<std::shared_ptr<T>> List(const Field& f, std::string_view element,
                                         void (SaveReader::*one)(const Record&, T&)) const {
            const Value* v = Member(f);
            return v ? r_.RecordList<T>(*v, What(f), element, one) : nullptr;
        }

        std::shared_ptr<JobArray> Jobs(const Field& f) const {
            const Value* v = Member(f);
            return v ? r_.JobsOf(*v, What(f)) : nullptr;
        }

        int32_t Enum(const Field& f, std::string_view cls) const {
            const Value* v = Member(f);
            if (!v || v->kind == Value::Kind::Null) return 0;
            const Object& e = r_.Deref(*v, What(f));
            r_.Expect(e, cls, *v, What(f));
            return Record(r_, e, &kEnumReading).Int32({0, "value__"});
        }

        // One field of a saved record, read by the kind of the field.
        void Read(const Field& f, int32_t& out) const { out = Int32(f); }
        void Read(const Field& f, bool& out) const { out = Boolean(f); }
        void Read(const Field& f, DateTime& out) const { out = Date(f); }
        void Read(const Field& f, NetString& out) const { out = Text(f); }
        void Read(const Field& f, ListPtr<std::string>& out) const { out = Strings(f); }
        void Read(const Field& f, std::shared_ptr<JobArray>& out) const { out = Jobs(f); }
        void Read(const Field& f, IncenseType& out) const { out = IncenseType(Enum(f, s::kIncenseType)); }
        void Read(const Field& f, PromoType& out) const { out = PromoType(Enum(f, s::kPromoType)); }
        template <class T> void Read(const Field& f, ListPtr<std::shared_ptr<T>>& out) const {
            out = List<T>(f, s::ClassName<T>(), &SaveReader::ReadInto<T>);
        }

    private:
        SaveReader& r_;
        const Object& o_;
        const ClassRecord& cls_;
        const void* reading_;
    };

    // The very same static text, not merely equal.
    static bool Same(std::string_view a, std::string_view b) {
        return a.data() == b.data() && a.size() == b.size();
    }

    void Expect(const Object& o, std::string_view cls, const Value& v, const Where& what) {
        if (o.kind == Object::Kind::Class && Same(tables_[o.classIndex].named, cls)) return;
        if (o.kind != Object::Kind::Class || g_.ClassOf(o).name != cls)
            Fail(v.offset, what.Text() + " holds " + KindName(o, g_) + " where an object of class " +
                               std::string(cls) + " belongs");
        tables_[o.classIndex].named = cls;
    }

    bool IsListOf(const Object& o, std::string_view element) {
        if (o.kind != Object::Kind::Class) return false;
        FieldTable& t = tables_[o.classIndex];
        if (Same(t.listOf, element)) return true;
        if (!s::IsListClassOf(g_.ClassOf(o).name, element)) return false;
        t.listOf = element;
        return true;
    }

    // The text a value refers to, none for a null; its copy is charged to the text budget.
    const std::string_view* TextIn(const Value& v, const Where& what) {
        if (v.kind == Value::Kind::Null) return nullptr;
        const Object& o = Deref(v, what);
        if (o.kind != Object::Kind::String)
            Fail(v.offset, what.Text() + " holds " + KindName(o, g_) + " where text belongs");
        // A shared string becomes a copy at every use, and a string record of its own when
        // the game writes the file again; copies may not grow the file beyond reason.
        const std::size_t cost = o.text.size() + kStringRecordBytes;
        if (cost > textBudget_)
            Fail(v.offset, "the file's texts, shared between places, come to more than " +
                               std::to_string(kTextGrowth) + " times its size");
        textBudget_ -= cost;
        // A string object met a second time is shared.
        uint8_t& uses = textUses_[std::size_t(&o - g_.objects.data())];
        if (uses == 1) shared_.emplace(o.text);
        if (uses < 2) ++uses;
        return &o.text;
    }

    NetString TextOf(const Value& v, const Where& what) {
        const std::string_view* text = TextIn(v, what);
        return text ? NetString(std::in_place, *text) : std::nullopt;
    }

    // The list object behind a member: checked to be a list of `element`, its storage array
    // of the right kind and at least its size.
    struct ListParts {
        const Object* list = nullptr;
        const Object* items = nullptr; // none when the list has no storage
        uint32_t size = 0;
        int32_t capacity = 0;
        int32_t version = 0;

        template <class F> void ForEachEntry(F f) const {
            if (items) items->ForEachEntry(size, f);
        }
    };

    ListParts Parts(const Value& v, const Where& what, std::string_view element) {
        ListParts p;
        const Object& o = Deref(v, what);
        if (!IsListOf(o, element))
            Fail(v.offset, what.Text() + " holds " + KindName(o, g_) + " where a list of " +
                               std::string(element) + " belongs");
        p.list = &o;
        Record list(*this, o, &kListReading);
        const auto listWhat = [&o] { return "list " + std::to_string(o.id); };
        const int32_t size = list.Int32({0, "_size"});
        p.version = list.Int32({1, "_version"});
        const Value* items = list.Member({2, "_items"});
        if (size < 0) Fail(o.offset, listWhat() + " has a negative size " + std::to_string(size));
        if (!items || items->kind == Value::Kind::Null) {
            if (size > 0)
                Fail(o.offset, listWhat() + " has " + std::to_string(size) + " elements but no storage");
            return p;
        }
        const Object& a = Deref(*items, {Where::Kind::Storage, {}, nullptr, o.id});
        const bool text = element == s::kString;
        if (text ? a.kind != Object::Kind::StringArray
                 : (a.kind != Object::Kind::ClassArray || a.text != element))
            Fail(items->offset, listWhat() + "'s storage is " + KindName(a, g_) + ", not an array of " +
                                    std::string(element));
        if (uint32_t(size) > a.length)
            Fail(o.offset, listWhat() + " has " + std::to_string(size) + " elements in a storage of " +
                               std::to_string(a.length));
        p.items = &a;
        p.size = uint32_t(size);
        p.capacity = int32_t(a.length);
        return p;
    }

    ListPtr<std::string> StringList(const Value& v, const Where& what) {
        if (v.kind == Value::Kind::Null) return nullptr;
        ListParts p = Parts(v, what, s::kString);
        std::shared_ptr<void>& done = ReadAlready(*p.list);
        if (done) return std::static_pointer_cast<ww::List<std::string>>(done);
        std::vector<std::string> items;
        items.reserve(p.size);
        const Where entryWhat{Where::Kind::ListElement, {}, nullptr, p.list->id};
        p.ForEachEntry([&](const Value& e) {
            const std::string_view* t = TextIn(e, entryWhat);
            // The game's lists of text cannot hold a null: it is left out, as empty records are.
            if (!t) {
                if (dropped_)
                    dropped_->push_back("offset " + std::to_string(e.offset) + ": a null in list " +
                                        std::to_string(p.list->id) + " of text was left out");
                return;
            }
            items.emplace_back(*t);
        });
        auto list = std::make_shared<ww::List<std::string>>(std::move(items), p.capacity, p.version);
        done = list;
        return list;
    }

    // Records are read once per object and shared between every place that refers to it.
    template <class T>
    std::shared_ptr<T> RecordOf(const Value& e, const Where& what, std::string_view cls,
                                void (SaveReader::*one)(const Record&, T&)) {
        if (e.kind == Value::Kind::Null) return nullptr;
        const Object& o = Deref(e, what);
        Expect(o, cls, e, what);
        std::shared_ptr<void>& done = ReadAlready(o);
        if (done) return std::static_pointer_cast<T>(done);
        // Read in place: the record's texts and lists are not moved again.
        auto record = std::make_shared<T>();
        (this->*one)(Record(*this, o, &kReadingOf<T>), *record);
        done = record;
        return record;
    }

    template <class T>
    ListPtr<std::shared_ptr<T>> RecordList(const Value& v, const Where& what, std::string_view element,
                                           void (SaveReader::*one)(const Record&, T&)) {
        if (v.kind == Value::Kind::Null) return nullptr;
        ListParts p = Parts(v, what, element);
        std::shared_ptr<void>& done = ReadAlready(*p.list);
        if (done) return std::static_pointer_cast<ww::List<std::shared_ptr<T>>>(done);
        std::vector<std::shared_ptr<T>> items;
        items.reserve(p.size);
        const Where entryWhat{Where::Kind::ListElement, {}, nullptr, p.list->id};
        p.ForEachEntry([&](const Value& e) { items.push_back(RecordOf<T>(e, entryWhat, element, one)); });
        auto list = std::make_shared<ww::List<std::shared_ptr<T>>>(std::move(items), p.capacity, p.version);
        done = list;
        return list;
    }

    std::shared_ptr<JobArray> JobsOf(const Value& v, const Where& what) {
        if (v.kind == Value::Kind::Null) return nullptr;
        const Object& a = Deref(v, what);
        if (a.kind != Object::Kind::ClassArray || a.text != s::kJob)
            Fail(v.offset, what.Text() + " holds " + KindName(a, g_) + " where an array of Job belongs");
        auto jobs = std::make_shared<JobArray>();
        jobs->reserve(a.length);
        const Where entryWhat{Where::Kind::ArrayElement, {}, nullptr, a.id};
        a.ForEachEntry(a.length, [&](const Value& e) {
            jobs->push_back(RecordOf<Job>(e, entryWhat, s::kJob, &SaveReader::ReadInto<Job>));
        });
        return jobs;
    }

    // A saved record, field by field, each from the member of its name.
    template <class T> void ReadInto(const Record& r, T& out) {
        std::size_t ordinal = 0;
        ForEachField(out, [&r, &ordinal](std::string_view field, auto& value) {
            r.Read({ordinal++, s::MemberName<T>(field)}, value);
        });
    }
    template <class T> T ReadRecord(const Record& r) {
        T out;
        ReadInto(r, out);
        return out;
    }

    const Graph& g_;
    std::size_t textBudget_;
    std::vector<std::string>* dropped_;
    std::set<std::string, std::less<>> shared_;
    // What has been read already, by object id; the bookkeeping lives in one block.
    InlineArena<16 << 10> arena_;
    std::vector<FieldTable, ArenaAllocator<FieldTable>> tables_; // by class index
    std::vector<uint8_t, ArenaAllocator<uint8_t>> textUses_;     // by object slot: 0, 1 or 2 and more
    // Records and lists read so far, by object slot: each object is read once and then shared.
    std::vector<std::shared_ptr<void>> read_;
};

} // namespace

SaveData ReadSaveDataByGraph(std::span<const uint8_t> bytes, std::vector<std::string>* dropped) {
    const Graph g = ReadGraph(bytes);
    return SaveReader(g, bytes.size(), dropped).Run();
}

SaveData ReadSaveData(std::span<const uint8_t> bytes, std::vector<std::string>* dropped) {
    // Every file the game or its serializer writes is read in one pass; any other, and any
    // that is wrong, goes through the graph, which says what is wrong with it.
    if (std::optional<SaveData> save = ReadSaveDataInOnePass(bytes)) return std::move(*save);
    return ReadSaveDataByGraph(bytes, dropped);
}

} // namespace ww::nrbf
