#include "platform/atomic_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/error.h"

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zr-atomic-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    target_ = (dir_ / "map.zrm").string();
    std::ofstream(target_) << "previous";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Content() const {
    std::ifstream in(target_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
  std::string target_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetWholeOnSuccess) {
  platform::WriteFileAtomically(target_, [](platform::Stream& s) { s.WriteBuffer("new map", 7); });
  EXPECT_EQ(Content(), "new map");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesThePreviousFileAndNoLitter) {
  try {
    platform::WriteFileAtomically(target_, [](platform::Stream& s) {
      s.WriteBuffer("half", 4);
      throw platform::StreamWriteError();
    });
    FAIL() << "no error";
  } catch (const platform::FileError& e) {
    EXPECT_NE(std::string(e.what()).find(target_), std::string::npos) << e.what();
  }
  EXPECT_EQ(Content(), "previous");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(AtomicFileTest, AnyOtherFailureOfTheWriterAlsoKeepsThePreviousFile) {
  EXPECT_THROW(platform::WriteFileAtomically(target_,
                                             [](platform::Stream& s) {
                                               s.WriteBuffer("half", 4);
                                               throw platform::Error("model refused");
                                             }),
               platform::Error);
  EXPECT_EQ(Content(), "previous");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(AtomicFileTest, KeepsTheModeOfTheFileItReplaces) {
  std::filesystem::permissions(target_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_write |
                                            std::filesystem::perms::group_read);
  platform::WriteFileAtomically(target_, [](platform::Stream& s) { s.WriteBuffer("x", 1); });
  EXPECT_EQ(std::filesystem::status(target_).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsReported) {
  EXPECT_THROW(platform::AtomicFile((dir_ / "none" / "x.zrm").string()), platform::FileError);
}

}  // namespace
