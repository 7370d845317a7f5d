#pragma once

#include <nlohmann/json.hpp>

namespace k9r {

class MainWindow;
struct DecodedSettings;

// The settings as `k9r show --json` prints them (docs/show.schema.json):
// every setting the bytes hold as a value that does not depend on the
// language, null where the bytes give none, grouped as the window groups
// them; the unit information the window shows; and the bytes no table knows.
nlohmann::ordered_json SettingsDocument(MainWindow& window, const DecodedSettings& decoded);

}  // namespace k9r
