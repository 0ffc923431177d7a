// The game's data files (maps, scenario tables, the countries) are part of the repository. A test that
// reads one asserts it is there, so a missing or renamed file fails with its path instead of skipping.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"

inline testing::AssertionResult data_file_present(const std::string& path) {
    if (tabula::files::is_file(path)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing data file of the repository: " << path;
}
