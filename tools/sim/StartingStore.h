#pragma once

#include <filesystem>

namespace sim {

// Writes the level (with no experience yet, and the tutorial seen) into the store in
// the folder, as a saved game some way into a career holds them; the store's other
// fields are kept.
void prepareStore(const std::filesystem::path& folder, int level);

}  // namespace sim
