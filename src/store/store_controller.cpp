#include "store/store_controller.hpp"

#include "shell/scene_lookup.hpp"

namespace ww {

void StoreController::InitStore() {
    StoreMenu = FirstNamed("Store");
    UpdatePromos();
    CloseStore();
}

void StoreController::UpdatePromos() {}

void StoreController::CloseStore() {
    if (IsStoreOpen()) StoreMenu->Hide();
}

bool StoreController::IsStoreOpen() {
    return IsOpen(StoreMenu);
}

void StoreController::Reset() {
    StoreMenu = nullptr;
}

} // namespace ww
