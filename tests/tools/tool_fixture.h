/*
 * Carries tests that run zrmtool on files of their own. SetUp makes an empty folder, Write puts an
 * input there and returns the path to hand to Tool, and Read fetches a file back as bytes. The
 * paths hold only until TearDown.
 */
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/process.h"

namespace testing_support {

// A folder of its own for each test, removed after it, and zrmtool run as a
// process.
class ToolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zrmtool-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that was killed may have left a folder with the same process number and test
    // name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const Bytes& bytes) const {
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return Path(name);
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  static ProcessResult Tool(const std::vector<std::string>& arguments,
                            const std::string& input = "") {
    return RunProcess(ZRMTOOL, arguments, input);
  }

  std::filesystem::path dir_;
};

}  // namespace testing_support
