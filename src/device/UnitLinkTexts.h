#pragma once

// The link's status lines, kept as technicians know them from the log.
namespace k9r::linktext {

inline constexpr const char* kSyncOk = "90H=OK,SYNC=OK,同步成功";
inline constexpr const char* kSyncFailed = "SYNC=Falue ,同步失敗,請檢查設備市否確實連接";
inline constexpr const char* kPasswordOk = "PASSWORD is OK";
inline constexpr const char* kPasswordError = "PASSWORD is ERROR";

}  // namespace k9r::linktext
