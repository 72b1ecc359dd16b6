#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameMain.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

using Json = platform::KeyValueStore::Value;

Json repeated(const Json& value, std::size_t count);
// The fifteen saved fields of a game, by key.
Json savedFields(const core::GameMain& game);
// Those of a new game.
Json defaultFields();
// A game some way into a career: every key holds something other than its default.
Json careerFields();
// Every key of `expected` holds its value in the game.
void expectFields(const core::GameMain& game, const Json& expected);

std::string readBytes(const std::filesystem::path& path);
// The store file in a save folder, and what it holds now.
std::filesystem::path storeFile(const std::filesystem::path& saveFolder);
Json storedFields(const std::filesystem::path& saveFolder);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// A save folder inside a temp folder, and the game launched on it.
class SavedGame {
  public:
    SavedGame();

    // Starts the game as a new launch of the app does.
    core::GameMain& launch();
    Harness& harness() { return *harness_; }
    const std::filesystem::path& temp() const { return temp_.path(); }
    std::filesystem::path folder() const { return temp_.path() / "save"; }
    std::filesystem::path file(const std::string& suffix = "") const;
    void store(const Json& fields, const std::string& suffix = "") const;
    Json stored() const;

  private:
    TempFolder temp_;
    std::unique_ptr<Harness> harness_;
};

}  // namespace testing_support
