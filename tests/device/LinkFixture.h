/*
 * Provides the shared fixture for link tests. MakeUnitWithMemory builds a simulated loader engine,
 * a fake serial port on virtual time that answers from that engine, and a UnitLink over the port.
 * ProductData is made up so that only build A's password matches the simulated unit. The helpers
 * inspect what the engine received, what the user was shown and what ended up in the settings
 * block.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/SetupImage.h"
#include "device/UnitLink.h"
#include "core/ScriptedUserInterface.h"
#include "transfer/StandaloneLinkHost.h"
#include "sim/DemoUnit.h"
#include "sim/FakeSerialPort.h"

namespace k9r {

// Made-up product data of the right shape: build A is the simulated unit's
// password, the patch is 194 bytes of filler.
inline ProductData TestProductData(bool withPatch = true) {
  ProductData data;
  // Only build 0 gets the simulated unit's password exactly.
  data.passwords.content.builds[0] = sim::kDemoPassword;
  // Every other build differs only in byte 31 (0xE1, 0xE2, …), so none of them logs in to the
  // simulated unit.
  for (int build = 1; build < kFirmwareBuildCount; ++build) {
    LoaderPassword other = sim::kDemoPassword;
    other[31] = static_cast<std::uint8_t>(0xE0 + build);
    data.passwords.content.builds[static_cast<std::size_t>(build)] = other;
  }
  // Without a patch, the loader patch content is left as ProductData has it by default.
  if (withPatch) data.loaderPatch.content = Bytes(kLoaderPatchLength, 0x3F);
  return data;
}

// The link against a simulated unit behind an in-memory port, on virtual
// time, with a user who only reads messages.
class LinkTest : public ::testing::Test {
 protected:
  void MakeUnit(sim::UnitIdentity identity = {}, sim::LoaderOptions options = {}, ProductData data = TestProductData()) {
    // An identity whose password equals a value-initialised LoaderPassword gets the demo password,
    // so MakeUnit() with no arguments builds a unit the test data can enter.
    if (identity.password == LoaderPassword{}) identity.password = sim::kDemoPassword;
    MakeUnitWithMemory(sim::UnitMemory::Fresh(identity), options, std::move(data));
  }
  void MakeUnitWithMemory(const sim::UnitMemory& memory, sim::LoaderOptions options = {},
                          ProductData data = TestProductData()) {
    // Built in dependency order: the port answers from the engine, and the link talks through the
    // port.
    engine = std::make_unique<sim::LoaderEngine>(memory, options);
    port = std::make_unique<sim::FakeSerialPort>(clock, *engine, "/dev/ttyS0");
    link = std::make_unique<UnitLink>(host, *port, std::move(data));
  }
  // Every link test starts with a default unit already built.
  void SetUp() override { MakeUnit(); }

  int FramesWithCommand(std::uint8_t command) const {
    int count = 0;
    // Counts the frames the engine received with this command byte. The bool adds as 0 or 1.
    for (const auto& frame : engine->Frames()) count += frame.command == command;
    return count;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : ui.Records()) texts.push_back(record.text);
    return texts;
  }
  static bool LogContains(const LinkResult& result, const std::string& part) {
    // A substring match against any single log line is enough.
    for (const std::string& line : result.log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // The 128-byte settings block 0x1080–0x10FF as the simulated unit now holds it.
  Bytes UnitSettings() const { return engine->Memory().Range(0x1080, 128); }

  VirtualClock clock;
  ScriptedUserInterface ui;
  // Declared after ui and clock because members are built in declaration order and the host takes
  // both.
  StandaloneLinkHost host{ui, clock};
  std::unique_ptr<sim::LoaderEngine> engine;
  std::unique_ptr<sim::FakeSerialPort> port;
  std::unique_ptr<UnitLink> link;
  const std::string device = "/dev/ttyS0";
};

}  // namespace k9r
