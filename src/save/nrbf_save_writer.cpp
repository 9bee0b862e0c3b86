// Writing the saved game. Objects are numbered and queued the way the game's serializer
// does it, so that our files match its files byte for byte: one counter, advanced by every
// lookup of an object except a repeat of the one just looked up, and by every enumeration
// value, which takes the counter's value negated.

#include "save/nrbf.hpp"
#include "save/nrbf_save_schema.hpp"
#include "save/nrbf_writer.hpp"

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
        queue_.push_back([this, &save, root] { WriteSaveData(root, save); });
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

    void WriteSaveData(int32_t id, const SaveData& d) {
        ClassHeader(id, s::Class(s::kSaveData));
        List(d.UnlockedDestinationIDs, s::kString, StringEntry());
        w_.Int32(d._wallet);
        List(d.AnimalKnowledges, s::kAnimalKnowledge,
             Entry<AnimalKnowledge>(Writer(&SaveWriter::WriteKnowledge)));
        Text(d.LastDestinationID);
        List(d.FoodsPlaced, s::kFoodStatus, Entry<FoodStatus>(Writer(&SaveWriter::WriteFood)));
        List(d.DecorationsPlaced, s::kDecorationStatus,
             Entry<DecorationStatus>(Writer(&SaveWriter::WriteDecoration)));
        w_.DateTime(d.LastLogin.ToBinary());
        Ref(d.Jobs, Tag::Object, [this](int32_t arrayId, const JobArray& jobs) {
            w_.ClassArray(arrayId, int32_t(jobs.size()), s::kJob, s::kGameLibraryId);
            auto entry = Entry<Job>(Writer(&SaveWriter::WriteJob));
            for (const auto& job : jobs)
                entry(job);
            Flush();
        });
        List(d.Settings, s::kSetting, Entry<Setting>(Writer(&SaveWriter::WriteSetting)));
        w_.Boolean(d.IsNew);
        List(d.Incenses, s::kIncense, Entry<Incense>(Writer(&SaveWriter::WriteIncense)));
        List(d.PromoTimers, s::kPromoTimer, Entry<PromoTimer>(Writer(&SaveWriter::WritePromo)));
        List(d.CollectionStatuses, s::kCollectionStatus,
             Entry<CollectionStatus>(Writer(&SaveWriter::WriteCollection)));
    }

    void WriteKnowledge(int32_t id, const AnimalKnowledge& k) {
        ClassHeader(id, s::Class(s::kAnimalKnowledge));
        Text(k.AnimalID);
        List(k.KnownFoodIDs, s::kString, StringEntry());
        w_.Int32(k.TimesEncountered);
    }

    void WriteFood(int32_t id, const FoodStatus& f) {
        ClassHeader(id, s::Class(s::kFoodStatus));
        w_.DateTime(f.PlacementTime.ToBinary());
        Text(f.FoodID);
        Text(f.DestinationID);
    }

    void WriteDecoration(int32_t id, const DecorationStatus& d) {
        ClassHeader(id, s::Class(s::kDecorationStatus));
        Text(d.DecorationID);
        Text(d.DestinationID);
        w_.Boolean(d.IsBought);
        w_.Boolean(d.IsPlaced);
    }

    void WriteJob(int32_t id, const Job& j) {
        ClassHeader(id, s::Class(s::kJob));
        w_.Int32(j.Reward);
        List(j.TrophyAnimalIDs, s::kString, StringEntry());
        Text(j.JobText);
        Text(j.DestinationID);
    }

    void WriteSetting(int32_t id, const Setting& st) {
        ClassHeader(id, s::Class(s::kSetting));
        Text(st.SettingID);
        w_.Boolean(st.IsActive);
    }

    void WriteIncense(int32_t id, const Incense& i) {
        ClassHeader(id, s::Class(s::kIncense));
        Text(i.DestinationID);
        w_.DateTime(i.PlacementTime.ToBinary());
        Enum(s::kIncenseType, i.IncenseType);
    }

    void WritePromo(int32_t id, const PromoTimer& p) {
        ClassHeader(id, s::Class(s::kPromoTimer));
        w_.DateTime(p.StartTime.ToBinary());
        Enum(s::kPromoType, p.PromoType);
    }

    void WriteCollection(int32_t id, const CollectionStatus& c) {
        ClassHeader(id, s::Class(s::kCollectionStatus));
        Text(c.CollectionID);
        w_.Boolean(c.IsCompleted);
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
