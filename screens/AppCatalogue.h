#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace screens {

// One of the studio's other apps: the address of its store page and its title.
// Its place in the catalogue (from 0) picks its picture: state place + 1 of the
// app picture symbol "appPicture".
struct AppEntry {
    std::string address;
    std::string title;
};

// Reads the catalogue of other apps from the game's data folder
// (data/apps.json: {"apps": [{"title", "address"}, ...]}). Every entry needs a
// title and an http(s) address of its own; a file that breaks this throws
// std::runtime_error, as the game cannot run without its product content.
std::vector<AppEntry> loadAppCatalogue(const std::filesystem::path& assetFolder);

}  // namespace screens
