/*
 * Reads the app list from the asset folder and checks it entry by entry, returning it in file
 * order. The first problem found abandons the whole load, so a caller gets a complete catalogue or
 * an exception, never a partial list.
 */
#include "screens/AppCatalogue.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/AppServices.h"

namespace screens {

namespace {

std::runtime_error broken(const std::string& why) {
    return std::runtime_error("the list of other apps cannot be read: " + why);
}

std::string textOf(const nlohmann::json& entry, const char* key, std::size_t place) {
    // The order of these tests matters: a const json object must not be indexed with a key it
    // lacks, and get_ref needs a string.
    if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string() ||
        entry[key].get_ref<const std::string&>().empty()) {
        throw broken("entry " + std::to_string(place + 1) + " has no " + key);
    }
    return entry[key].get<std::string>();
}

}  // namespace

std::vector<AppEntry> loadAppCatalogue(const std::filesystem::path& assetFolder) {
    const std::filesystem::path file = assetFolder / "data" / "apps.json";
    std::ifstream in(file);
    if (!in) throw broken("no file " + file.string());
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // The json library's exceptions do not derive from std::runtime_error, so they are turned
        // into the type callers expect.
        throw broken(e.what());
    }
    if (!data.is_object() || !data.contains("apps") || !data["apps"].is_array()) {
        throw broken("no list of apps in " + file.string());
    }

    std::vector<AppEntry> catalogue;
    for (const auto& entry : data["apps"]) {
        // The catalogue's size is this entry's index, since every earlier entry was either added
        // or ended the load.
        AppEntry app{textOf(entry, "address", catalogue.size()),
                     textOf(entry, "title", catalogue.size())};
        if (!platform::isOpenableUrl(app.address)) throw broken("bad address " + app.address);
        if (std::any_of(catalogue.begin(), catalogue.end(),
                        [&](const AppEntry& seen) { return seen.address == app.address; })) {
            throw broken("address listed twice: " + app.address);
        }
        catalogue.push_back(std::move(app));
    }
    return catalogue;
}

}  // namespace screens
