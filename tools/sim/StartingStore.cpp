/*
 * Opens the folder's store, overwrites three of its fields and commits them together.
 */
#include "tools/sim/StartingStore.h"

#include <stdexcept>

#include "core/Settings.h"
#include "platform/KeyValueStore.h"

namespace sim {

void prepareStore(const std::filesystem::path& folder, int level) {
    std::filesystem::create_directories(folder);
    platform::KeyValueStore store(folder, core::settings::kStoreName);
    store.set("currentLevel", level);
    store.set("currentXP", 0);
    store.set("firstPlay", false);
    // A failed commit throws, so the caller never carries on with a store that was not written.
    if (!store.commit()) throw std::runtime_error("cannot write the store in " + folder.string());
}

}  // namespace sim
