#pragma once

// Helpers for the save file codec's tests: fixture files, and finding one's way around a
// file read into an object graph.

#include "save/nrbf_graph.hpp"
#include "save/nrbf_reader.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace ww::nrbf::test {

inline std::string SaveFixture(const std::string& name) {
    return std::string(WW_TEST_DATA_DIR) + "/save/" + name;
}

inline std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline nlohmann::ordered_json FileJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return nlohmann::ordered_json::parse(in);
}

inline const Object& Deref(const Graph& g, const Value& v) {
    if (v.kind != Value::Kind::Reference) throw std::runtime_error("not a reference");
    return *g.Find(v.Id());
}

inline const Value& MemberOf(const Graph& g, const Object& o, const std::string& name) {
    const int i = g.ClassOf(o).FindMember(name);
    if (i < 0) throw std::runtime_error("no member " + name + " in " + g.ClassOf(o).name);
    return o.values[std::size_t(i)];
}

inline const Object& Root(const Graph& g) {
    return *g.Find(g.rootId);
}

// The object a member of the root refers to, and the storage array of a list.
inline const Object& RootMember(const Graph& g, const std::string& name) {
    return Deref(g, MemberOf(g, Root(g), name));
}
inline const Object& Items(const Graph& g, const Object& list) {
    return Deref(g, MemberOf(g, list, "_items"));
}

} // namespace ww::nrbf::test

#include "save/nrbf_save_schema.hpp"
#include "save/nrbf_writer.hpp"

namespace ww::nrbf::test {

// Hand-made streams: the header and the game's library, then whatever the test writes.
struct Stream {
    RecordWriter w;
    explicit Stream(int32_t root = 1) {
        w.Header(root);
        w.Library(schema::kGameLibraryId, schema::kGameLibrary);
    }
    std::size_t Mark() const { return w.bytes().size(); }
    std::vector<uint8_t> End() {
        w.End();
        return w.Take();
    }
};

using schema::GameClass;
using schema::GameMember;
using schema::ListMember;
using schema::PrimitiveMember;
using schema::TextMember;
inline MemberInfo IntMember(std::string name) {
    return PrimitiveMember(std::move(name), PrimitiveType::Int32);
}

} // namespace ww::nrbf::test

#include "save/save_data.hpp"

namespace ww::nrbf::test {

// The saved game interop/shared_objects.cs writes: records and lists shared between places,
// some in a row (kappa, kappa, tanuki, kappa; job, job, empty, job).
inline SaveData SharedObjects() {
    SaveData s;
    auto kappa = std::make_shared<AnimalKnowledge>();
    kappa->AnimalID = "Kappa";
    kappa->KnownFoodIDs = std::make_shared<StringList>(std::vector<std::string>{"Cucumber"});
    kappa->TimesEncountered = 2;
    auto tanuki = std::make_shared<AnimalKnowledge>();
    tanuki->AnimalID = "Tanuki";
    tanuki->KnownFoodIDs = kappa->KnownFoodIDs;
    tanuki->TimesEncountered = 1;
    s.AnimalKnowledges = std::make_shared<List<std::shared_ptr<AnimalKnowledge>>>(
        std::vector<std::shared_ptr<AnimalKnowledge>>{kappa, kappa, tanuki, kappa});
    auto job = std::make_shared<Job>();
    job->Reward = 5;
    job->TrophyAnimalIDs = std::make_shared<StringList>();
    job->JobText = "t";
    job->DestinationID = "Null";
    s.Jobs = std::make_shared<JobArray>(JobArray{job, job, nullptr, job});
    s.Settings = std::make_shared<List<std::shared_ptr<Setting>>>();
    s.FoodsPlaced = std::make_shared<List<std::shared_ptr<FoodStatus>>>();
    return s;
}

} // namespace ww::nrbf::test
