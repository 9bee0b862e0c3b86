/*
 * Makes an object a root: its parent link is cleared and its scene link set, which is where
 * OwnerScene ends its climb.
 */
#include "view/scene.hpp"

#include "view/engine_impl.hpp"

namespace ww::view {

Object& Scene::AddRoot(std::unique_ptr<Object> root) {
    root->parent_ = nullptr;
    root->scene_ = this;
    roots_.push_back(std::move(root));
    detail::TreeChanged();
    return *roots_.back();
}

Object& Scene::AddRoot(std::string name) {
    return AddRoot(std::make_unique<Object>(std::move(name)));
}

} // namespace ww::view
