#pragma once

// What the three parts of the link object (RWLink, RWRead, RWWrite) share:
// the title of its status messages, where the settings block starts and the
// frame that starts the loader patch.
namespace k9r::rw {

inline constexpr const char* kStatusTitle = "K-9R 設定程式狀態";
inline constexpr int kSettingsAddress = 0x1080;
inline constexpr const char* kLoadPcFrame = "801A040420020000";

}  // namespace k9r::rw
