#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace k9r::testing {

// Expects two dumps to show the same setup: every control and cells
// 1080-10FF. What a setup does not decide is left out: the port list (a
// read's port), the status bar (how the setup came) and the cells
// 1000-107F with their text boxes, which a setup file does not hold.
inline void ExpectSameSetupShown(nlohmann::json shown, nlohmann::json expected) {
  for (auto* dump : {&shown, &expected}) {
    for (const char* name : {"COM_PORT_SETUP", "STATUS_PORT", "STATUS_LINK", "STATUS_ACTION", "STATUS_FILE"}) {
      (*dump)["controls"].erase(name);
    }
    for (int cell = 0; cell < 128; ++cell) (*dump)["controls"].erase("SETUP_DATA_TXTBOX(" + std::to_string(cell) + ")");
  }
  EXPECT_EQ(shown["controls"], expected["controls"]);
  for (int address = 0x1080; address <= 0x10FF; ++address) {
    char key[5];
    std::snprintf(key, sizeof key, "%04X", address);
    EXPECT_EQ(shown["cells"][key], expected["cells"][key]) << key;
  }
}

}  // namespace k9r::testing
