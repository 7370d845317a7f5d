// What a technician waits for: decoding an image into the window, a click on
// a setting list, saving and loading a setup, and a read and a write of the
// demo unit, on virtual time (the protocol and the simulated loader alone)
// and over a pseudo-terminal in real time at 9600 baud, as a unit on a
// serial port answers, with one loader entry per operation and in the
// link's classic mode.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/ByteMap.h"
#include "device/DefaultImages.h"
#include "editor/DeviceLink.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"
#include "script/ScriptRunner.h"
#include "sim/DemoUnit.h"

namespace {

using namespace k9r;

void FillWithDefaultImage(MainWindow& window) {
  const std::string& image = DefaultRepairImage("C5");
  for (int cell = 128; cell < 256; ++cell) {
    window.Image().SetCellText(cell, image.substr(static_cast<std::size_t>(2 * (cell - 128)), 2));
  }
}

void BM_DecodeCellsIntoTheWindow(benchmark::State& state) {
  ScriptRunner runner;
  runner.Window().StartUp();
  for (auto _ : state) {
    FillWithDefaultImage(runner.Window());
    if (!runner.Window().Transfer().DecodeCells()) state.SkipWithError("the image did not decode");
  }
}
BENCHMARK(BM_DecodeCellsIntoTheWindow)->Unit(benchmark::kMillisecond);

// A click on a list whose handler stores a setting: switches and time lists
// each decode the settings block, change a setting and write what moved.
void BM_ClickSettingLists(benchmark::State& state) {
  ScriptRunner runner;
  runner.Window().StartUp();
  const std::string lists[] = {"SAVE_POWER_SW", "AUTO_OFF_RX_TIMES", "TIME_INCHING", "INTL_DelayTime_UP(2)", "ems_times"};
  int item = 0;
  for (auto _ : state) {
    item = 1 - item;
    for (const std::string& list : lists) runner.Window().Controls().Get<Choice>(list).Select(item);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(lists)));
}
BENCHMARK(BM_ClickSettingLists)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadASetup(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("k9r-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ScriptRunner saver;
  saver.Window().StartUp();
  FillWithDefaultImage(saver.Window());
  saver.Window().Transfer().DecodeCells();
  ScriptRunner loader;
  loader.Window().StartUp();
  for (auto _ : state) {
    if (!WriteSetupFiles(saver.Window(), folder / "bench.K9S") ||
        !LoadSetupFiles(loader.Window(), folder / "bench.K9S")) {
      state.SkipWithError("the setup did not save and load");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndLoadASetup)->Unit(benchmark::kMillisecond);

void BM_ReadTheDemoUnit(benchmark::State& state) {
  ScriptRunner runner;
  runner.Window().StartUp();
  runner.UseDemoUnit(sim::FreshDemoMemory());
  for (auto _ : state) {
    runner.Window().Transfer().ReadSetupData();
    if (!runner.Window().Transfer().LastReadDecoded()) state.SkipWithError("the read failed");
  }
}
BENCHMARK(BM_ReadTheDemoUnit)->Unit(benchmark::kMillisecond);

void BM_WriteTheDemoUnit(benchmark::State& state) {
  ScriptRunner runner;
  runner.Window().StartUp();
  runner.UseDemoUnit(sim::FreshDemoMemory());
  runner.Window().Transfer().ReadSetupData();
  for (auto _ : state) {
    runner.Ui().QueueAnswer({ScriptedUserInterface::Answer::Kind::Yes, ""});
    runner.Window().Transfer().WriteSetupData();
    if (!runner.Window().Link().LastResult().Succeeded()) state.SkipWithError("the write failed");
  }
}
BENCHMARK(BM_WriteTheDemoUnit)->Unit(benchmark::kMillisecond);

// The demo unit of the window behind a pseudo-terminal, paced at line speed.
// The link enters the unit's loader once per operation, or before every
// step in its classic mode (the benchmark's argument 1).
class LineSpeedDemo {
 public:
  explicit LineSpeedDemo(bool classic)
      : memoryFile_(std::filesystem::temp_directory_path() / ("k9r-bench-unit-" + std::to_string(::getpid()))) {
    std::string error;
    if (!unit_.Start(memoryFile_.string(), error)) return;
    runner_.Window().StartUp();
    runner_.UsePort(unit_.TerminalPath(), sim::DemoProductData());
    runner_.Window().Link().Unit().SetEntryMode(classic ? EntryMode::EveryStep : EntryMode::OncePerOperation);
    started_ = true;
  }
  ~LineSpeedDemo() { std::filesystem::remove(memoryFile_); }
  bool Started() const { return started_; }
  ScriptRunner& Runner() { return runner_; }

 private:
  std::filesystem::path memoryFile_;
  sim::PtyDemoUnit unit_;
  ScriptRunner runner_;
  bool started_ = false;
};

// The time the bytes of the last operation took on the wire at 9600 baud,
// 11 bits a byte: what no link can go below.
double WireSeconds(const ByteLog& log) {
  std::size_t bytes = 0;
  for (const ByteLog::Entry& entry : log.Entries()) {
    if (entry.kind == ByteLog::Kind::Sent || entry.kind == ByteLog::Kind::Received) bytes += entry.bytes.size();
  }
  return static_cast<double>(bytes) * 11.0 / 9600.0;
}

void BM_ReadTheDemoUnitAtLineSpeed(benchmark::State& state) {
  LineSpeedDemo demo(state.range(0) == 1);
  if (!demo.Started()) state.SkipWithError("the demo unit did not start");
  ByteLog& log = demo.Runner().Window().Link().Unit().Log();
  for (auto _ : state) {
    log.Clear();
    demo.Runner().Window().Transfer().ReadSetupData();
    if (!demo.Runner().Window().Transfer().LastReadDecoded()) state.SkipWithError("the read failed");
  }
  state.counters["wire_s"] = WireSeconds(log);
}
BENCHMARK(BM_ReadTheDemoUnitAtLineSpeed)
    ->ArgName("classic")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_WriteTheDemoUnitAtLineSpeed(benchmark::State& state) {
  LineSpeedDemo demo(state.range(0) == 1);
  if (!demo.Started()) state.SkipWithError("the demo unit did not start");
  demo.Runner().Window().Transfer().ReadSetupData();
  ByteLog& log = demo.Runner().Window().Link().Unit().Log();
  // Each write changes byte 10C5, which names no setting: a write that
  // would change nothing stops before the erase.
  SetupImage& image = demo.Runner().Window().Image();
  const int changedCell = bytemap::kFirstUpperCell + 0x45;
  for (auto _ : state) {
    log.Clear();
    image.SetCellText(changedCell, image.CellText(changedCell) == "12" ? "13" : "12");
    demo.Runner().Ui().QueueAnswer({ScriptedUserInterface::Answer::Kind::Yes, ""});
    demo.Runner().Window().Transfer().WriteSetupData();
    if (!demo.Runner().Window().Link().LastResult().Succeeded()) state.SkipWithError("the write failed");
  }
  state.counters["wire_s"] = WireSeconds(log);
}
BENCHMARK(BM_WriteTheDemoUnitAtLineSpeed)
    ->ArgName("classic")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
