/*
 * Builds a control-array element's name as the array's name followed by the index in parentheses.
 */
#include "core/ControlNames.h"

namespace k9r {

std::string Indexed(std::string_view arrayName, int index) {
  return std::string(arrayName) + "(" + std::to_string(index) + ")";
}

}  // namespace k9r
