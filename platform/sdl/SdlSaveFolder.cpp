#include "platform/sdl/SdlSaveFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// An absolute folder named by an environment variable, or nothing.
std::filesystem::path folderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return {};
    return value;
}

}  // namespace

std::filesystem::path saveFolder(const char* organisation, const char* app) {
    if (char* pref = SDL_GetPrefPath(organisation, app)) {
        std::filesystem::path folder(pref);
        SDL_free(pref);
        return folder;
    }
    const std::string why = SDL_GetError();
    // Where SDL puts it on Linux: the XDG data folder, else ~/.local/share.
    std::filesystem::path data = folderFrom("XDG_DATA_HOME");
    if (data.empty()) {
        const std::filesystem::path home = folderFrom("HOME");
        if (home.empty()) throw std::runtime_error("there is no folder for the saved game: " + why);
        data = home / ".local" / "share";
    }
    return data / organisation / app;
}

}  // namespace platform
