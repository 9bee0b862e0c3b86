// Timed calls: run from the frame loop in due order, ties in the order they were scheduled.

#include "view/engine.hpp"
#include "view/engine_impl.hpp"

namespace ww::view {

namespace {
// Frames add up 1/60 s steps; a call due at 1 s must not wait for a frame more.
constexpr double kDueSlack = 1e-9;
} // namespace

void Engine::Schedule(Behaviour* owner, std::string op, double seconds, std::function<void()> call) {
    impl_->timed.emplace(
        std::make_pair(time_ + seconds, impl_->nextSequence++),
        Impl::TimedCall{owner, owner ? owner->aliveFlag() : nullptr, std::move(op), std::move(call)});
}

bool Engine::IsScheduled(const Behaviour* owner, std::string_view op) const {
    for (const auto& [key, entry] : impl_->timed)
        if (entry.owner == owner && entry.op == op && entry.Live()) return true;
    return false;
}

void Engine::Cancel(const Behaviour* owner, std::string_view op) {
    std::erase_if(impl_->timed, [&](const auto& item) {
        return !item.second.Live() || (item.second.owner == owner && (op.empty() || item.second.op == op));
    });
}

void Engine::ForgetBehaviour(const Behaviour* owner) {
    Cancel(owner, "");
}

void Engine::RunTimedCalls() {
    // Calls scheduled while these run wait for the next frame, even with no delay.
    const uint64_t limit = impl_->nextSequence;
    while (!impl_->timed.empty()) {
        auto it = impl_->timed.begin();
        if (it->first.first > time_ + kDueSlack || it->first.second >= limit) break;
        // A call whose behaviour is gone (removed while another engine was current) is dropped.
        std::function<void()> call = it->second.Live() ? std::move(it->second.call) : nullptr;
        impl_->timed.erase(it);
        if (call) call();
    }
}

} // namespace ww::view
