#pragma once

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

namespace platform {

// Whether this build may start threads of its own. A browser page served without
// cross-origin isolation has none: there every piece of work runs on the game's
// thread, one after another.
#ifdef CRUST_RUSH_NO_THREADS
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// How many pieces of work may run side by side: the cores, or 1 without threads.
inline unsigned workerCount() {
    if constexpr (!kHasThreads) return 1;
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs `aside` and `here` side by side, `aside` on a thread of its own, and returns
// when both are done; without threads, `aside` first, then `here`. What either throws
// is thrown again once both are done (`here`'s first).
template <class Aside, class Here>
void runSideBySide(Aside&& aside, Here&& here) {
    std::exception_ptr asideFailure, hereFailure;
    const auto keepFailure = [](auto& work, std::exception_ptr& failure) {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    if constexpr (kHasThreads) {
        std::thread other([&] { keepFailure(aside, asideFailure); });
        keepFailure(here, hereFailure);
        other.join();
    } else {
        keepFailure(aside, asideFailure);
        keepFailure(here, hereFailure);
    }
    if (hereFailure) std::rethrow_exception(hereFailure);
    if (asideFailure) std::rethrow_exception(asideFailure);
}

}  // namespace platform
