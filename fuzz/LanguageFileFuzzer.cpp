// A language file applied to the window model: any file is either refused
// or gives its texts to the captions, lists and messages.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "CodePageChoice.h"
#include "FuzzCheck.h"
#include "core/Clock.h"
#include "editor/MainWindow.h"
#include "core/ScriptedUserInterface.h"

namespace {

// The file each input is written to, in a folder of this run that goes
// when the run ends.
class LanguageFileFolder {
 public:
  LanguageFileFolder()
      : folder_(std::filesystem::temp_directory_path() / ("k9r-language-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~LanguageFileFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path File() const { return folder_ / "FUZZ.ini"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const LanguageFileFolder folder;
  const std::filesystem::path path = folder.File();
  const k9r::fuzz::CodePageFile file = k9r::fuzz::SplitCodePageFile(data, size);
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  }
  // One window for every input, started once, as the Language command
  // applies one file after another to the same window.
  static k9r::ScriptedUserInterface ui;
  static k9r::VirtualClock clock;
  static k9r::MainWindow window(ui, clock);
  static const bool started = (window.StartUp(), true);
  (void)started;
  k9r::fuzz::Require(window.Settings().OverrideCodePage(file.codePage), "the code page is known");
  window.Language().filePath = path.string();
  window.ApplyLanguageFile();
  return 0;
}
