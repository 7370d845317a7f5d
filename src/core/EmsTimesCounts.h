#pragma once

#include <array>

namespace k9r {

// The counts the EMS-times setting offers. A count is stored as the byte of
// its own value (10 -> 0x0A, 250 -> 0xFA).
inline constexpr std::array kEmsTimesCounts{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  15,  20,  25,
                                            30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 150, 200, 250};

}  // namespace k9r
