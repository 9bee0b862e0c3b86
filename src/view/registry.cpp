/*
 * Stores what the program registers by name and looks it up when a scene file or button action
 * asks for it. Contracts are kept as functions and are not run here.
 */
#include "view/registry.hpp"

#include <stdexcept>

namespace ww::view {

void Registry::AddBehaviour(const std::string& name, Factory factory) {
    // A name registered again replaces the earlier factory.
    behaviours_[name] = std::move(factory);
}

void Registry::AddOperation(const std::string& name, Operation op) {
    operations_[name] = std::move(op);
}

void Registry::AddTag(const std::string& tag) {
    tags_.insert(tag);
}

std::unique_ptr<Behaviour> Registry::CreateBehaviour(const std::string& name) const {
    const auto it = behaviours_.find(name);
    if (it == behaviours_.end()) return nullptr;
    std::unique_ptr<Behaviour> behaviour = it->second();
    // The registered name is stamped on the new object here, so one made without CreateBehaviour
    // does not get it this way. A factory may return null, which is passed on.
    if (behaviour) behaviour->typeName_ = name;
    return behaviour;
}

void Registry::Call(const std::string& operation, const std::string& argument) const {
    const auto it = operations_.find(operation);
    if (it == operations_.end()) throw std::out_of_range("unknown operation \"" + operation + "\"");
    it->second(argument);
}

void Registry::AddContract(std::function<ViewContract()> contract) {
    contracts_.push_back(std::move(contract));
}

void Registry::AddDestinationContract(std::function<ViewContract()> contract) {
    destinationContracts_.push_back(std::move(contract));
}

void Registry::AddScreen(ScreenRow screen) {
    // Copied before the move below, which would leave `screen.contract` unspecified.
    if (screen.contract) contracts_.push_back(screen.contract);
    screens_.push_back(std::move(screen));
}

void Registry::Clear() {
    behaviours_.clear();
    operations_.clear();
    tags_.clear();
    contracts_.clear();
    destinationContracts_.clear();
    screens_.clear();
}

} // namespace ww::view
