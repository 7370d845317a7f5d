#pragma once

#include <nlohmann/json.hpp>

namespace k9r {

struct DecodedSettings;
struct Setup;

// The settings as `k9r show --json` prints them (docs/show.schema.json):
// every setting the bytes hold as a value that does not depend on the
// language, null where the bytes give none, grouped as the window groups
// them; the unit information the setup holds; and the bytes no table knows.
nlohmann::ordered_json SettingsDocument(const Setup& setup, const DecodedSettings& decoded);

}  // namespace k9r
