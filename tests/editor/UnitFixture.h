/*
 * Builds a main window wired to an in-memory demo unit through a fake serial port on a virtual
 * clock, with a user whose answers are scripted, for editor tests. SetUp starts the window and
 * connects a fresh demo unit. A test may call ConnectUnit again to use other memory, loader
 * options or product data. The helpers then read results from the window's controls and image
 * cells, the unit's own memory and frames, the recorded user messages, and a kept backup file.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Clock.h"
#include "core/SetupImage.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "core/ScriptedUserInterface.h"
#include "editor/UnitTransfer.h"
#include "files/ImageLine.h"
#include "files/TextFile.h"
#include "sim/DemoUnit.h"

namespace k9r {

// The main window with the demo unit behind its link, in memory and on
// virtual time, and a user who answers from a queue.
class UnitTest : public ::testing::Test {
 protected:
  using Kind = ScriptedUserInterface::Answer::Kind;

  void SetUp() override {
    window.StartUp();
    ConnectUnit(sim::FreshDemoMemory());
  }
  void ConnectUnit(const sim::UnitMemory& memory, sim::LoaderOptions options = {},
                   ProductData productData = sim::DemoProductData()) {
    // The new engine and port are built and attached before the old ones are released, so the old
    // port still exists while the window is switched over.
    auto newEngine = std::make_unique<sim::LoaderEngine>(memory, options);
    auto newPort = std::make_unique<sim::FakeSerialPort>(clock, *newEngine, "/dev/ttyS0");
    window.AttachSerialPort(*newPort, std::move(productData));
    engine = std::move(newEngine);
    port = std::move(newPort);
    window.Ports().ShowPortForThisRun("COM1");
  }
  // A fresh demo unit with some bytes changed.
  static sim::UnitMemory UnitWith(std::initializer_list<std::pair<int, std::uint8_t>> bytes, bool sixPair = false) {
    sim::UnitMemory memory = sim::FreshDemoMemory(sixPair);
    // Pairs are written in order over the fresh memory, so a later pair for the same address wins.
    for (const auto& [address, value] : bytes) memory.Set(address, value);
    return memory;
  }

  void Read() { window.Transfer().ReadSetupData(); }
  std::string Text(const char* name) const { return window.Controls().Get<TextField>(name).Text(); }
  bool Visible(const char* name) const { return window.Controls().Find(name)->Visible(); }
  std::string Cell(int address) { return window.Image().CellText(ImageCellIndex(address)); }
  std::array<std::string, SetupImage::kCellCount> Cells() {
    std::array<std::string, SetupImage::kCellCount> cells;
    for (int cell = 0; cell < SetupImage::kCellCount; ++cell) cells[static_cast<std::size_t>(cell)] = window.Image().CellText(cell);
    return cells;
  }
  std::string UnitSettings() const {
    std::string text;
    // The 128 unit bytes from 0x1080 give a 256-digit string, in the same form as BackupImage
    // returns.
    for (std::uint8_t byte : engine->Memory().Range(0x1080, 128)) text += ByteText(byte);
    return text;
  }
  std::string UpperHalf() {
    std::string text;
    for (int cell = 128; cell < 256; ++cell) text += window.Image().CellText(cell);
    return text;
  }
  bool Shown(const std::string& part) const {
    return std::any_of(ui.Records().begin(), ui.Records().end(),
                       [&](const auto& record) { return record.text.find(part) != std::string::npos; });
  }
  int FramesWithCommand(std::uint8_t command) const {
    return static_cast<int>(std::count_if(engine->Frames().begin(), engine->Frames().end(),
                                          [&](const auto& frame) { return frame.command == command; }));
  }

  // The cells 1080-10FF of a kept setup, as 256 hex digits.
  static std::string BackupImage(const std::filesystem::path& mainFile) {
    std::filesystem::path image = mainFile;
    // replace_filename also drops the extension: for setup.txt the file read is setup_3.DU3 in the
    // same folder.
    image.replace_filename(mainFile.stem().string() + "_3.DU3");
    const auto lines = ReadTextLines(image, "WINDOWS-1252");
    // A missing, unreadable or empty file gives an empty string, and so does a last line that does
    // not parse.
    if (!lines || lines->empty()) return {};
    const auto cells = ParseImageLine(lines->back());
    std::string text;
    for (const std::string& cell : cells.value_or(ImageFileCells{})) text += cell;
    return text;
  }

  ScriptedUserInterface ui;
  VirtualClock clock;
  std::unique_ptr<sim::LoaderEngine> engine;
  std::unique_ptr<sim::FakeSerialPort> port;
  // Members are built in declaration order and destroyed in reverse. The window comes last, so it
  // is built after ui and clock, which it takes, and destroyed first. Port follows engine, which
  // it wraps, so it goes before it.
  MainWindow window{ui, clock};
};

}  // namespace k9r
