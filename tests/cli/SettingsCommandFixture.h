#pragma once

// k9r show and k9r diff, run as a user runs them, on the demo unit (kept in
// a data folder of the test's own) and on setups saved from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/RunK9r.h"

namespace k9r::testing {

// The fresh demo unit's settings block, as image lines.
inline const std::string kDemoImage =
    "1080: 33 55 00 00 00 00 00 00 33 55 00 00 00 00 00 00\n"
    "1090: 00 EE 20 2E EF 0A 05 00 C0 4A 01 00 00 7D 40 1F\n"
    "10A0: B8 00 B8 00 B8 00 B8 00 B8 00 A6 00 01 01 01 01\n"
    "10B0: 01 10 01 01 01 01 01 01 01 01 01 01 01 01 06 38\n"
    "10C0: 12 12 12 12 12 12 12 12 12 12 00 00 00 00 00 00\n"
    "10D0: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
    "10E0: 24 00 00 00 09 03 16 00 15 42 80 10 15 E2 82 10\n"
    "10F0: 15 E2 84 10 15 E2 86 10 30 41 00 00 00 00 00 00\n";

class SettingsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / ("k9r-settings-command-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The demo image with bytes from an address on changed: (0x10A0, "55 00")
  // puts 55 00 at 10A0 and 10A1.
  static std::string DemoImageWith(int address, const std::string& bytes) {
    std::string image = kDemoImage;
    char lineStart[8];
    std::snprintf(lineStart, sizeof lineStart, "%04X:", address & ~0xF);
    const std::size_t line = image.find(lineStart);
    image.replace(line + 6 + 3 * static_cast<std::size_t>(address & 0xF), bytes.size(), bytes);
    return image;
  }
  // Writes the image into the demo unit.
  void WriteDemo(const std::string& image) {
    const std::filesystem::path file = folder_ / "image.txt";
    std::ofstream(file) << image;
    const RunResult write = RunK9r("write --demo --yes --image " + file.string(), "");
    ASSERT_EQ(write.status, 0) << write.out << write.err;
  }
  // Reads the demo unit and saves it as a setup; returns the main file.
  std::string SaveDemo(const std::string& name) {
    const std::string file = (folder_ / (name + ".K9S")).string();
    const RunResult read = RunK9r("read --demo --save " + file, "");
    EXPECT_EQ(read.status, 0) << read.out << read.err;
    return file;
  }

  std::filesystem::path folder_;
};

}  // namespace k9r::testing
