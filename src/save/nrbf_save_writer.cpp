// Writing the saved game. Objects are numbered and queued the way the game's serializer
// does it, so that our files match its files byte for byte: one counter, advanced by every
// lookup of an object except a repeat of the one just looked up, and by every enumeration
// value, which takes the counter's value negated.

#include "save/nrbf.hpp"
#include "save/nrbf_save_schema.hpp"
#include "save/nrbf_writer.hpp"
#include "save/save_data_fields.hpp"

#include <deque>
#include <functional>
#include <map>
#include <utility>

namespace ww::nrbf {
namespace {

namespace s = schema;

class SaveWriter {
public:
    std::vector<uint8_t> Run(const SaveData& save) {
        bool fresh = false;
        const int32_t root = Lookup({&save, Tag::Object}, fresh);
        // The game's library is looked up as an object too, right after the root.
        const int32_t library = Lookup({&kLibraryToken, Tag::Object}, fresh);
        w_.Header(root);
        w_.Library(library, s::kGameLibrary);
        queue_.push_back([this, &save, root] { WriteRecord(root, save); });
        while (!queue_.empty()) {
            auto next = std::move(queue_.front());
            queue_.pop_front();
            next();
        }
        w_.End();
        return w_.Take();
    }

private:
    enum class Tag { Object, Items, EmptyItems };
    using Key = std::pair<const void*, Tag>;
    static inline const char kLibraryToken = 0;

    int32_t Lookup(Key key, bool& fresh) {
        if (key == previous_) {
            fresh = false;
            return previousId_;
        }
        const auto [it, inserted] = ids_.emplace(key, counter_++);
        fresh = inserted;
        previous_ = key;
        previousId_ = it->second;
        return it->second;
    }

    // A string is never the object looked up just before (we keep no string identity).
    int32_t NewString() {
        previous_ = {nullptr, Tag::Object};
        return counter_++;
    }

    void ClassHeader(int32_t id, const ClassInfo& cls) {
        const auto [it, first] = metadata_.emplace(cls.name, id);
        if (first)
            w_.ClassRecord(id, cls);
        else
            w_.ClassWithId(id, it->second);
    }

    void Text(const NetString& text) {
        if (!text) return w_.Nulls(1);
        w_.String(NewString(), *text);
    }

    // A member or entry that refers to an object; `write` writes the object's record later.
    template <class P, class F> void Ref(const P& ptr, Tag tag, F write) {
        if (!ptr) return w_.Nulls(1);
        ReferTo({ptr.get(), tag}, [write, ptr](int32_t id) { write(id, *ptr); });
    }

    void ReferTo(Key key, std::function<void(int32_t)> write) {
        bool fresh = false;
        const int32_t id = Lookup(key, fresh);
        w_.Reference(id);
        if (fresh) queue_.push_back([write = std::move(write), id] { write(id); });
    }

    template <class E> void Enum(std::string_view cls, E value) {
        const int32_t id = -(counter_++);
        ClassHeader(id, s::Class(cls));
        w_.Int32(int32_t(value));
    }

    // A list: its record now, its storage array later. A list that never held an element
    // shares one empty array with every such list of its element class.
    template <class T, class F> void List(const ListPtr<T>& list, std::string_view element, F writeElement) {
        Ref(list, Tag::Object, [this, element, writeElement](int32_t id, const ww::List<T>& l) {
            ClassHeader(id, s::ListClass(element));
            const ww::List<T>* items = &l;
            if (l.Capacity() == 0) {
                ReferTo({&s::ListClass(element), Tag::EmptyItems},
                        [this, element](int32_t arrayId) { ArrayHeader(arrayId, element, 0); });
            } else {
                ReferTo({items, Tag::Items}, [this, items, element, writeElement](int32_t arrayId) {
                    ArrayHeader(arrayId, element, items->Capacity());
                    for (const T& e : *items)
                        writeElement(e);
                    Flush(uint32_t(items->Capacity() - items->Count()));
                });
            }
            w_.Int32(l.Count());
            w_.Int32(l.Version());
        });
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

    template <class T, class F> auto Entry(F write) {
        return [this, write](const std::shared_ptr<T>& e) {
            if (!e) {
                ++nulls_;
                return;
            }
            Flush();
            ReferTo({e.get(), Tag::Object}, [write, e](int32_t id) { write(id, *e); });
        };
    }

    auto StringEntry() {
        return [this](const std::string& text) {
            Flush();
            w_.String(NewString(), text);
        };
    }

    template <class T> auto Writer(void (SaveWriter::*member)(int32_t, const T&)) {
        return [this, member](int32_t id, const T& record) { (this->*member)(id, record); };
    }

    // A saved record: its class, then its fields in order, each by its kind.
    template <class T> void WriteRecord(int32_t id, const T& record) {
        ClassHeader(id, s::Class(s::ClassName<T>()));
        ForEachField(record, [this](std::string_view, const auto& value) { this->Field(value); });
    }

    void Field(int32_t v) { w_.Int32(v); }
    void Field(bool v) { w_.Boolean(v); }
    void Field(const DateTime& t) { w_.DateTime(t.ToBinary()); }
    void Field(const NetString& text) { Text(text); }
    void Field(IncenseType v) { Enum(s::kIncenseType, v); }
    void Field(PromoType v) { Enum(s::kPromoType, v); }
    void Field(const ListPtr<std::string>& list) { List(list, s::kString, StringEntry()); }
    template <class T> void Field(const ListPtr<std::shared_ptr<T>>& list) {
        List(list, s::ClassName<T>(), Entry<T>(Writer(&SaveWriter::WriteRecord<T>)));
    }
    void Field(const std::shared_ptr<JobArray>& jobs) {
        Ref(jobs, Tag::Object, [this](int32_t arrayId, const JobArray& all) {
            w_.ClassArray(arrayId, int32_t(all.size()), s::kJob, s::kGameLibraryId);
            auto entry = Entry<Job>(Writer(&SaveWriter::WriteRecord<Job>));
            for (const auto& job : all)
                entry(job);
            Flush();
        });
    }

    RecordWriter w_;
    int32_t counter_ = 1;
    Key previous_{nullptr, Tag::Object};
    int32_t previousId_ = 0;
    std::map<Key, int32_t> ids_;
    std::map<std::string, int32_t, std::less<>> metadata_; // class name -> id of its full record
    std::deque<std::function<void()>> queue_;
    uint32_t nulls_ = 0;
};

} // namespace

std::vector<uint8_t> WriteSaveData(const SaveData& save) {
    return SaveWriter().Run(save);
}

} // namespace ww::nrbf
