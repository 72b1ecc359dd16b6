#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "round/Draws.h"

namespace testing_support {

// Draws given in advance, in order: `ints` answer between(), `uniforms` answer
// uniform() (so real(lo, hi) gives lo + u * (hi - lo)). A draw nobody scripted, or a
// scripted whole number outside the range asked, throws and fails the test; a
// scripted draw left unused fails the test when the draws go out of scope.
//
//     ScriptedDraws draws{{.ints = {7}, .uniforms = {0.5}}};
class ScriptedDraws final : public day::Draws {
  public:
    struct Script {
        std::vector<int> ints{};
        std::vector<double> uniforms{};
    };

    explicit ScriptedDraws(Script script) : script_(std::move(script)) {}
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    ~ScriptedDraws() override {
        if (nextInt_ < script_.ints.size()) {
            ADD_FAILURE() << script_.ints.size() - nextInt_ << " scripted between() draw(s) unused";
        }
        if (nextUniform_ < script_.uniforms.size()) {
            ADD_FAILURE() << script_.uniforms.size() - nextUniform_
                          << " scripted uniform() draw(s) unused";
        }
    }

    int between(int lo, int hi) override {
        const std::string asked = "between(" + std::to_string(lo) + ", " + std::to_string(hi) + ")";
        if (nextInt_ == script_.ints.size()) {
            throw std::logic_error("unscripted draw " + asked);
        }
        const int value = script_.ints[nextInt_++];
        if (value < lo || value > hi) {
            throw std::logic_error("scripted " + std::to_string(value) + " lies outside " + asked);
        }
        ranges_.emplace_back(lo, hi);
        return value;
    }

    double uniform() override {
        if (nextUniform_ == script_.uniforms.size()) {
            throw std::logic_error("unscripted draw uniform()");
        }
        const double value = script_.uniforms[nextUniform_++];
        if (value < 0 || value >= 1) {
            throw std::logic_error("scripted uniform " + std::to_string(value) +
                                   " lies outside [0, 1)");
        }
        return value;
    }

    // The [lo, hi] of every between() asked so far, in order.
    const std::vector<std::pair<int, int>>& ranges() const { return ranges_; }

  private:
    Script script_;
    std::size_t nextInt_ = 0;
    std::size_t nextUniform_ = 0;
    std::vector<std::pair<int, int>> ranges_;
};

}  // namespace testing_support
