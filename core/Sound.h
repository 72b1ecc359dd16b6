#pragma once

#include <string>

namespace core {

// A sound of the game, known to the audio output by its name.
struct Sound {
    std::string name;
};

}  // namespace core
