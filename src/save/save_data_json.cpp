#include "save/save_data_json.hpp"

#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace ww {

SaveJsonError::SaveJsonError(std::string path, std::string reason)
    : std::runtime_error((path.empty() ? std::string("the document") : path) + ": " + reason),
      path_(std::move(path)), reason_(std::move(reason)) {}

namespace {

using OJson = nlohmann::ordered_json;

// Writing

OJson Text(const NetString& s) {
    return s ? OJson(*s) : OJson(nullptr);
}

OJson Time(const DateTime& t) {
    return OJson{{"ticks", t.ticks}, {"kind", static_cast<int>(t.kind)}};
}

OJson Strings(const ListPtr<std::string>& list) {
    if (!list) return nullptr;
    OJson out = OJson::array();
    for (const std::string& s : *list)
        out.push_back(s);
    return out;
}

template <class T, class F> OJson Records(const ListPtr<std::shared_ptr<T>>& list, F&& one) {
    if (!list) return nullptr;
    OJson out = OJson::array();
    for (const auto& r : *list)
        out.push_back(r ? one(*r) : OJson(nullptr));
    return out;
}

OJson KnowledgeJson(const AnimalKnowledge& k) {
    return OJson{{"AnimalID", Text(k.AnimalID)},
                 {"KnownFoodIDs", Strings(k.KnownFoodIDs)},
                 {"TimesEncountered", k.TimesEncountered}};
}

OJson FoodJson(const FoodStatus& f) {
    return OJson{{"PlacementTime", Time(f.PlacementTime)},
                 {"FoodID", Text(f.FoodID)},
                 {"DestinationID", Text(f.DestinationID)}};
}

OJson DecorationJson(const DecorationStatus& d) {
    return OJson{{"DecorationID", Text(d.DecorationID)},
                 {"DestinationID", Text(d.DestinationID)},
                 {"IsBought", d.IsBought},
                 {"IsPlaced", d.IsPlaced}};
}

OJson JobJson(const Job& j) {
    return OJson{{"Reward", j.Reward},
                 {"TrophyAnimalIDs", Strings(j.TrophyAnimalIDs)},
                 {"JobText", Text(j.JobText)},
                 {"DestinationID", Text(j.DestinationID)}};
}

OJson SettingJson(const Setting& s) {
    return OJson{{"SettingID", Text(s.SettingID)}, {"IsActive", s.IsActive}};
}

OJson IncenseJson(const Incense& i) {
    return OJson{{"DestinationID", Text(i.DestinationID)},
                 {"PlacementTime", Time(i.PlacementTime)},
                 {"IncenseType", static_cast<int32_t>(i.IncenseType)}};
}

OJson PromoJson(const PromoTimer& p) {
    return OJson{{"StartTime", Time(p.StartTime)}, {"PromoType", static_cast<int32_t>(p.PromoType)}};
}

OJson CollectionJson(const CollectionStatus& c) {
    return OJson{{"CollectionID", Text(c.CollectionID)}, {"IsCompleted", c.IsCompleted}};
}

// Reading

std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Element(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

template <class J> class Reader {
public:
    // The object at `path` with exactly these keys.
    Reader(const J& json, std::string path, std::initializer_list<std::string_view> keys)
        : json_(json), path_(std::move(path)) {
        if (!json.is_object()) throw SaveJsonError(path_, "expected an object");
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            for (std::string_view k : keys)
                known = known || it.key() == k;
            if (!known) throw SaveJsonError(Member(path_, it.key()), "unknown key");
        }
        for (std::string_view k : keys)
            if (!json.contains(std::string(k))) throw SaveJsonError(Member(path_, k), "missing key");
    }

    const J& operator[](std::string_view key) const { return json_[std::string(key)]; }
    std::string PathOf(std::string_view key) const { return Member(path_, key); }

    int32_t Int32(std::string_view key) const { return ReadInt32(json_[std::string(key)], PathOf(key)); }
    bool Bool(std::string_view key) const {
        const J& v = json_[std::string(key)];
        if (!v.is_boolean()) throw SaveJsonError(PathOf(key), "expected true or false");
        return v.template get<bool>();
    }
    NetString Text(std::string_view key) const {
        const J& v = json_[std::string(key)];
        if (v.is_null()) return std::nullopt;
        if (!v.is_string()) throw SaveJsonError(PathOf(key), "expected a string or null");
        return v.template get<std::string>();
    }
    DateTime Time(std::string_view key) const;
    ListPtr<std::string> Strings(std::string_view key) const;

    // An integer from lo to hi, else an error saying what was expected.
    static int64_t Integer(const J& v, const std::string& path, int64_t lo, int64_t hi,
                           const char* expected) {
        bool fits =
            v.is_number_integer() &&
            (v.is_number_unsigned() ? v.template get<uint64_t>() <= uint64_t(hi)
                                    : v.template get<int64_t>() >= lo && v.template get<int64_t>() <= hi);
        if (!fits) throw SaveJsonError(path, std::string("expected ") + expected);
        return v.template get<int64_t>();
    }
    static int32_t ReadInt32(const J& v, const std::string& path) {
        return static_cast<int32_t>(Integer(v, path, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max(), "a 32-bit integer"));
    }

private:
    const J& json_;
    std::string path_;
};

template <class J> DateTime Reader<J>::Time(std::string_view key) const {
    Reader t((*this)[key], PathOf(key), {"ticks", "kind"});
    int64_t ticks = Integer(t["ticks"], t.PathOf("ticks"), 0, DateTime::kTickMask, "ticks from 0 to 2^62-1");
    int64_t kind = Integer(t["kind"], t.PathOf("kind"), 0, 3, "a kind from 0 to 3");
    return DateTime{ticks, static_cast<view::DateTimeKind>(kind)};
}

template <class J> ListPtr<std::string> Reader<J>::Strings(std::string_view key) const {
    const J& v = (*this)[key];
    if (v.is_null()) return nullptr;
    if (!v.is_array()) throw SaveJsonError(PathOf(key), "expected an array or null");
    std::vector<std::string> items;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) throw SaveJsonError(Element(PathOf(key), i), "expected a string");
        items.push_back(v[i].template get<std::string>());
    }
    return std::make_shared<StringList>(std::move(items));
}

// An array of records (null allowed for each) or null; `one` reads one record at a path.
template <class T, class J, class F>
std::vector<std::shared_ptr<T>> RecordVector(const J& v, const std::string& path, F&& one) {
    if (!v.is_array()) throw SaveJsonError(path, "expected an array or null");
    std::vector<std::shared_ptr<T>> items;
    for (size_t i = 0; i < v.size(); ++i)
        items.push_back(v[i].is_null() ? nullptr : std::make_shared<T>(one(v[i], Element(path, i))));
    return items;
}

template <class T, class J, class F>
ListPtr<std::shared_ptr<T>> RecordList(const Reader<J>& r, std::string_view key, F&& one) {
    const J& v = r[key];
    if (v.is_null()) return nullptr;
    return std::make_shared<List<std::shared_ptr<T>>>(RecordVector<T>(v, r.PathOf(key), one));
}

template <class J> AnimalKnowledge KnowledgeFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"AnimalID", "KnownFoodIDs", "TimesEncountered"});
    AnimalKnowledge k;
    k.AnimalID = r.Text("AnimalID");
    k.KnownFoodIDs = r.Strings("KnownFoodIDs");
    k.TimesEncountered = r.Int32("TimesEncountered");
    return k;
}

template <class J> FoodStatus FoodFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"PlacementTime", "FoodID", "DestinationID"});
    FoodStatus f;
    f.PlacementTime = r.Time("PlacementTime");
    f.FoodID = r.Text("FoodID");
    f.DestinationID = r.Text("DestinationID");
    return f;
}

template <class J> DecorationStatus DecorationFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"DecorationID", "DestinationID", "IsBought", "IsPlaced"});
    DecorationStatus d;
    d.DecorationID = r.Text("DecorationID");
    d.DestinationID = r.Text("DestinationID");
    d.IsBought = r.Bool("IsBought");
    d.IsPlaced = r.Bool("IsPlaced");
    return d;
}

template <class J> Job JobFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"Reward", "TrophyAnimalIDs", "JobText", "DestinationID"});
    Job job;
    job.Reward = r.Int32("Reward");
    job.TrophyAnimalIDs = r.Strings("TrophyAnimalIDs");
    job.JobText = r.Text("JobText");
    job.DestinationID = r.Text("DestinationID");
    return job;
}

template <class J> Setting SettingFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"SettingID", "IsActive"});
    Setting s;
    s.SettingID = r.Text("SettingID");
    s.IsActive = r.Bool("IsActive");
    return s;
}

template <class J> Incense IncenseFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"DestinationID", "PlacementTime", "IncenseType"});
    Incense i;
    i.DestinationID = r.Text("DestinationID");
    i.PlacementTime = r.Time("PlacementTime");
    i.IncenseType = static_cast<IncenseType>(r.Int32("IncenseType"));
    return i;
}

template <class J> PromoTimer PromoFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"StartTime", "PromoType"});
    PromoTimer p;
    p.StartTime = r.Time("StartTime");
    p.PromoType = static_cast<PromoType>(r.Int32("PromoType"));
    return p;
}

template <class J> CollectionStatus CollectionFrom(const J& j, const std::string& path) {
    Reader r(j, path, {"CollectionID", "IsCompleted"});
    CollectionStatus c;
    c.CollectionID = r.Text("CollectionID");
    c.IsCompleted = r.Bool("IsCompleted");
    return c;
}

template <class J> SaveData SaveFrom(const J& json) {
    Reader r(json, "",
             {"UnlockedDestinationIDs", "_wallet", "AnimalKnowledges", "LastDestinationID", "FoodsPlaced",
              "DecorationsPlaced", "LastLogin", "Jobs", "Settings", "IsNew", "Incenses", "PromoTimers",
              "CollectionStatuses"});
    SaveData save;
    save.UnlockedDestinationIDs = r.Strings("UnlockedDestinationIDs");
    save._wallet = r.Int32("_wallet");
    save.AnimalKnowledges = RecordList<AnimalKnowledge>(r, "AnimalKnowledges", KnowledgeFrom<J>);
    save.LastDestinationID = r.Text("LastDestinationID");
    save.FoodsPlaced = RecordList<FoodStatus>(r, "FoodsPlaced", FoodFrom<J>);
    save.DecorationsPlaced = RecordList<DecorationStatus>(r, "DecorationsPlaced", DecorationFrom<J>);
    save.LastLogin = r.Time("LastLogin");
    if (!r["Jobs"].is_null())
        save.Jobs = std::make_shared<JobArray>(RecordVector<Job>(r["Jobs"], r.PathOf("Jobs"), JobFrom<J>));
    save.Settings = RecordList<Setting>(r, "Settings", SettingFrom<J>);
    save.IsNew = r.Bool("IsNew");
    save.Incenses = RecordList<Incense>(r, "Incenses", IncenseFrom<J>);
    save.PromoTimers = RecordList<PromoTimer>(r, "PromoTimers", PromoFrom<J>);
    save.CollectionStatuses = RecordList<CollectionStatus>(r, "CollectionStatuses", CollectionFrom<J>);
    return save;
}

} // namespace

OJson ToJson(const SaveData& s) {
    OJson jobs = nullptr;
    if (s.Jobs) {
        jobs = OJson::array();
        for (const auto& j : *s.Jobs)
            jobs.push_back(j ? JobJson(*j) : OJson(nullptr));
    }
    return OJson{{"UnlockedDestinationIDs", Strings(s.UnlockedDestinationIDs)},
                 {"_wallet", s._wallet},
                 {"AnimalKnowledges", Records(s.AnimalKnowledges, KnowledgeJson)},
                 {"LastDestinationID", Text(s.LastDestinationID)},
                 {"FoodsPlaced", Records(s.FoodsPlaced, FoodJson)},
                 {"DecorationsPlaced", Records(s.DecorationsPlaced, DecorationJson)},
                 {"LastLogin", Time(s.LastLogin)},
                 {"Jobs", std::move(jobs)},
                 {"Settings", Records(s.Settings, SettingJson)},
                 {"IsNew", s.IsNew},
                 {"Incenses", Records(s.Incenses, IncenseJson)},
                 {"PromoTimers", Records(s.PromoTimers, PromoJson)},
                 {"CollectionStatuses", Records(s.CollectionStatuses, CollectionJson)}};
}

SaveData FromJson(const nlohmann::ordered_json& json) {
    return SaveFrom(json);
}
SaveData FromJson(const nlohmann::json& json) {
    return SaveFrom(json);
}

} // namespace ww
