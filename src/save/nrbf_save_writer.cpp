// Writing the saved game. Objects are numbered and queued the way the game's serializer
// does it, so that our files match its files byte for byte: one counter, advanced by every
// lookup of an object except a repeat of the one just looked up, and by every enumeration
// value, which takes the counter's value negated.

#include "save/arena.hpp"
#include "save/nrbf.hpp"
#include "save/nrbf_save_schema.hpp"
#include "save/nrbf_writer.hpp"
#include "save/save_data_fields.hpp"

#include <array>
#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ww::nrbf {
namespace {

namespace s = schema;

class SaveWriter {
public:
    std::vector<uint8_t> Run(const SaveData& save) {
        shared_ = save.SharedTexts.get();
        bool fresh = false;
        const int32_t root = Lookup({&save, Tag::Object}, fresh);
        // The game's library is looked up as an object too, right after the root.
        const int32_t library = Lookup({&kLibraryToken, Tag::Object}, fresh);
        w_.Reserve(kExpectedBytes);
        queue_.reserve(kExpectedObjects);
        w_.Header(root);
        w_.Library(library, s::kGameLibrary);
        Queue<SaveData, &SaveWriter::WriteRecord<SaveData>>(&save, root);
        // A FIFO: the records written append to the queue while it is walked.
        for (std::size_t next = 0; next < queue_.size(); ++next) {
            const Task task = queue_[next];
            task.write(*this, task.object, task.id);
        }
        w_.End();
        return w_.Take();
    }

private:
    enum class Tag : uint8_t { Object, Items, EmptyItems }; // small, so a slot of the id table is 16 bytes
    using Key = std::pair<const void*, Tag>;
    static inline const char kLibraryToken = 0;
    // A whole game's save is about 10 KiB in about 400 objects; more only costs a regrowth.
    static constexpr std::size_t kExpectedBytes = 16 << 10;
    static constexpr std::size_t kExpectedObjects = 512;

    // An object whose record comes later: the walked graph outlives the writer, so plain
    // pointers are enough.
    struct Task {
        void (*write)(SaveWriter&, const void*, int32_t);
        const void* object;
        int32_t id;
    };

    template <class T, void (SaveWriter::*Write)(int32_t, const T&)> void Queue(const T* object, int32_t id) {
        queue_.push_back(
            {[](SaveWriter& self, const void* o, int32_t i) { (self.*Write)(i, *static_cast<const T*>(o)); },
             object, id});
    }

    int32_t Lookup(Key key, bool& fresh) {
        if (key == previous_) {
            fresh = false;
            return previousId_;
        }
        const int32_t id = ids_.FindOrAdd(key, counter_++, fresh);
        previous_ = key;
        previousId_ = id;
        return id;
    }

    // Object -> id, open addressing in one block: the lookup done for every object and entry.
    class IdTable {
    public:
        explicit IdTable(Arena& arena) : slots_(ArenaAllocator<Slot>(arena)) { slots_.resize(kFirstSize); }
        // The id of `key`, or `id` given to it now (`fresh`).
        int32_t FindOrAdd(Key key, int32_t id, bool& fresh) {
            if (2 * (used_ + 1) > slots_.size()) Grow();
            Slot& slot = Place(key);
            fresh = slot.object == nullptr;
            if (fresh) {
                slot = {key.first, key.second, id};
                ++used_;
            }
            return slot.id;
        }

    private:
        struct Slot {
            const void* object = nullptr;
            Tag tag = Tag::Object;
            int32_t id = 0;
        };
        static constexpr std::size_t kFirstSize = 1024; // a whole game's save has some 400 objects

        Slot& Place(Key key) {
            const std::size_t mask = slots_.size() - 1;
            auto h = std::size_t((reinterpret_cast<std::uintptr_t>(key.first) >> 3) * 0x9E3779B97F4A7C15ull +
                                 std::size_t(key.second));
            for (std::size_t i = (h ^ (h >> 29)) & mask;; i = (i + 1) & mask) {
                Slot& s = slots_[i];
                if (s.object == nullptr || (s.object == key.first && s.tag == key.second)) return s;
            }
        }
        void Grow() {
            auto old = std::move(slots_);
            slots_ = decltype(old)(old.get_allocator());
            slots_.resize(old.size() * 2);
            for (const Slot& s : old)
                if (s.object) Place({s.object, s.tag}) = s;
        }

        std::vector<Slot, ArenaAllocator<Slot>> slots_;
        std::size_t used_ = 0;
    };

    // A string is never the object looked up just before (we keep no string identity).
    int32_t NewString() {
        previous_ = {nullptr, Tag::Object};
        return counter_++;
    }

    void ClassHeader(int32_t id, const ClassInfo& cls) {
        for (const auto& [known, first] : metadata_)
            if (known == &cls) return w_.ClassWithId(id, first);
        metadata_.emplace_back(&cls, id);
        w_.ClassRecord(id, cls);
    }

    void Text(const NetString& text) {
        if (!text) return w_.Nulls(1);
        String(*text);
    }

    // A text the file it was read from shared is written once and referred to after, as the
    // one string object it was; any other gets a record of its own.
    void String(const std::string& text) {
        if (shared_) {
            if (const auto it = shared_->find(text); it != shared_->end()) {
                bool fresh = false;
                const int32_t id = Lookup({&*it, Tag::Object}, fresh);
                return fresh ? w_.String(id, text) : w_.Reference(id);
            }
        }
        w_.String(NewString(), text);
    }

    // A member or entry that refers to an object; `Write` writes the object's record later.
    template <class T, void (SaveWriter::*Write)(int32_t, const T&)> void Ref(const T* object, Tag tag) {
        if (!object) return w_.Nulls(1);
        bool fresh = false;
        const int32_t id = Lookup({object, tag}, fresh);
        w_.Reference(id);
        if (fresh) Queue<T, Write>(object, id);
    }

    template <class E> void Enum(const ClassInfo& cls, E value) {
        const int32_t id = -(counter_++);
        ClassHeader(id, cls);
        w_.Int32(int32_t(value));
    }

    // The element class of a list's storage, by what the list holds.
    template <class T> static constexpr std::string_view ElementOf() {
        if constexpr (std::is_same_v<T, std::string>)
            return s::kString;
        else
            return s::ClassName<typename T::element_type>();
    }
    template <class T> static const ClassInfo& ListClassOf() {
        static const ClassInfo& cls = s::ListClass(ElementOf<T>());
        return cls;
    }

    // A list: its record now, its storage array later. A list that never held an element
    // shares one empty array with every such list of its element class.
    template <class T> void List(const ListPtr<T>& list) {
        Ref<ww::List<T>, &SaveWriter::WriteList<T>>(list.get(), Tag::Object);
    }

    template <class T> void WriteList(int32_t id, const ww::List<T>& l) {
        const ClassInfo& cls = ListClassOf<T>();
        ClassHeader(id, cls);
        if (l.Capacity() == 0)
            Ref<ClassInfo, &SaveWriter::WriteEmptyItems<T>>(&cls, Tag::EmptyItems);
        else
            Ref<ww::List<T>, &SaveWriter::WriteItems<T>>(&l, Tag::Items);
        w_.Int32(l.Count());
        w_.Int32(l.Version());
    }

    template <class T> void WriteEmptyItems(int32_t arrayId, const ClassInfo&) {
        ArrayHeader(arrayId, ElementOf<T>(), 0);
    }

    template <class T> void WriteItems(int32_t arrayId, const ww::List<T>& items) {
        ArrayHeader(arrayId, ElementOf<T>(), items.Capacity());
        for (const T& e : items)
            Entry(e);
        Flush(uint32_t(items.Capacity() - items.Count()));
    }

    void ArrayHeader(int32_t id, std::string_view element, int32_t length) {
        if (element == s::kString)
            w_.StringArray(id, length);
        else
            w_.ClassArray(id, length, element, s::kGameLibraryId);
    }

    // Array entries gather their nulls into one record before the next entry or the end.
    void Flush(uint32_t more = 0) {
        w_.Nulls(nulls_ + more);
        nulls_ = 0;
    }

    template <class T> void Entry(const std::shared_ptr<T>& e) {
        if (!e) {
            ++nulls_;
            return;
        }
        Flush();
        bool fresh = false;
        const int32_t id = Lookup({e.get(), Tag::Object}, fresh);
        w_.Reference(id);
        if (fresh) Queue<T, &SaveWriter::WriteRecord<T>>(e.get(), id);
    }

    void Entry(const std::string& text) {
        Flush();
        String(text);
    }

    // A saved record: its class, then its fields in order, each by its kind.
    template <class T> void WriteRecord(int32_t id, const T& record) {
        static const ClassInfo& cls = s::Class(s::ClassName<T>());
        ClassHeader(id, cls);
        ForEachField(record, [this](std::string_view, const auto& value) { this->Field(value); });
    }

    void WriteJobs(int32_t arrayId, const JobArray& all) {
        w_.ClassArray(arrayId, int32_t(all.size()), s::kJob, s::kGameLibraryId);
        for (const auto& job : all)
            Entry(job);
        Flush();
    }

    void Field(int32_t v) { w_.Int32(v); }
    void Field(bool v) { w_.Boolean(v); }
    void Field(const DateTime& t) { w_.DateTime(t.ToBinary()); }
    void Field(const NetString& text) { Text(text); }
    void Field(IncenseType v) {
        static const ClassInfo& cls = s::Class(s::kIncenseType);
        Enum(cls, v);
    }
    void Field(PromoType v) {
        static const ClassInfo& cls = s::Class(s::kPromoType);
        Enum(cls, v);
    }
    template <class T> void Field(const ListPtr<T>& list) { List(list); }
    void Field(const std::shared_ptr<JobArray>& jobs) {
        Ref<JobArray, &SaveWriter::WriteJobs>(jobs.get(), Tag::Object);
    }

    // The bookkeeping of one file lives in one block: no allocation per object.
    InlineArena<32 << 10> arena_;
    RecordWriter w_;
    int32_t counter_ = 1;
    Key previous_{nullptr, Tag::Object};
    int32_t previousId_ = 0;
    IdTable ids_{arena_};
    // Each class's first full record: the schema's records are unique, so their address names them.
    std::vector<std::pair<const ClassInfo*, int32_t>, ArenaAllocator<std::pair<const ClassInfo*, int32_t>>>
        metadata_{ArenaAllocator<int>(arena_)};
    std::vector<Task, ArenaAllocator<Task>> queue_{ArenaAllocator<int>(arena_)};
    uint32_t nulls_ = 0;
    const std::set<std::string, std::less<>>* shared_ = nullptr;
};

} // namespace

std::vector<uint8_t> WriteSaveData(const SaveData& save) {
    // Default-initialised, not `SaveWriter()`: that would zero the arena's whole inline block.
    SaveWriter writer;
    return writer.Run(save);
}

} // namespace ww::nrbf
