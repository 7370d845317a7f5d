#pragma once

// The link's own texts: its status lines and the built-in messages that a
// language file may replace, worded as technicians know them.
namespace k9r::linktext {

inline constexpr const char* kStatusTitle = "K-9R 設定程式狀態";
inline constexpr const char* kSyncOk = "90H=OK,SYNC=OK,同步成功";
inline constexpr const char* kSyncFailed = "SYNC=Falue ,同步失敗,請檢查設備市否確實連接";
inline constexpr const char* kPasswordOk = "PASSWORD is OK";
inline constexpr const char* kPasswordError = "PASSWORD is ERROR";
inline constexpr const char* kNoConnection = "連線錯誤,請檢查連接狀態??";
inline constexpr const char* kReadError = "資料讀取錯誤!!!";
inline constexpr const char* kWriteError = "設定資料寫入錯誤!!! ";
// The language file's message that a write failed; the setup data
// message (18) speaks of the setup, not of the unit.
inline constexpr int kWriteFailedNumber = 17;

}  // namespace k9r::linktext
