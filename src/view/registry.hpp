#pragma once

// What scene files may name: behaviours (created by name), operations (called by authored
// button actions with a text argument) and tags.

#include "view/behaviour.hpp"
#include "view/screen_row.hpp"
#include "view/view_contract.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ww::view {

class Registry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;
    using Operation = std::function<void(const std::string& argument)>;

    template <class T> void RegisterBehaviour(const std::string& name) {
        AddBehaviour(name, [] { return std::make_unique<T>(); });
    }
    void AddBehaviour(const std::string& name, Factory factory);
    void AddOperation(const std::string& name, Operation op);
    void AddTag(const std::string& tag);
    // A controller's declared view of the main scene, for checking a content folder without
    // starting the game. Made when asked for, as some tables follow the catalogue.
    void AddContract(std::function<ViewContract()> contract);
    const std::vector<std::function<ViewContract()>>& Contracts() const { return contracts_; }
    // A controller's declared view of each destination scene, checked in every one of them.
    void AddDestinationContract(std::function<ViewContract()> contract);
    const std::vector<std::function<ViewContract()>>& DestinationContracts() const {
        return destinationContracts_;
    }

    // A screen added by one row: its contract joins the others, the shell starts it, closes its
    // levels with the back key and counts it in the main-screen test.
    void AddScreen(ScreenRow screen);
    const std::vector<ScreenRow>& Screens() const { return screens_; }

    bool HasBehaviour(const std::string& name) const { return behaviours_.count(name) != 0; }
    bool HasOperation(const std::string& name) const { return operations_.count(name) != 0; }
    bool HasTag(const std::string& tag) const { return tags_.count(tag) != 0; }
    std::unique_ptr<Behaviour> CreateBehaviour(const std::string& name) const; // nullptr if unknown
    // Throws std::out_of_range naming the operation if it is unknown.
    void Call(const std::string& operation, const std::string& argument) const;
    void Clear();

private:
    std::map<std::string, Factory> behaviours_;
    std::map<std::string, Operation> operations_;
    std::set<std::string> tags_;
    std::vector<std::function<ViewContract()>> contracts_;
    std::vector<std::function<ViewContract()>> destinationContracts_;
    std::vector<ScreenRow> screens_;
};

} // namespace ww::view
