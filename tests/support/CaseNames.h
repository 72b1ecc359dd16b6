#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

// Table cases named by their `name`. GoogleTest prints a case it has no printer for
// as its bytes, pointers and all, and CTest makes that part of the test's name, so the
// name would change with every build and `ctest -R` on it find nothing next time. A
// test file with a table of named cases brings the printer in beside its case types:
//
//     using testing_support::PrintTo;
//     INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ::testing::Values(...),
//                              testing_support::CaseName());

namespace testing_support {

template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string(c.name);
};

// A named case prints as its name.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The name of each instance: the case's name, every character that a test name may
// not hold made an underscore.
struct CaseName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }
};

}  // namespace testing_support
