#pragma once

#include <string>
#include <string_view>

namespace k9r {

// The name of an element of a control array: "UP_FUNC(3)".
std::string Indexed(std::string_view arrayName, int index);

}  // namespace k9r
