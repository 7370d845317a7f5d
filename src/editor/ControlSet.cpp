/*
 * Owns the controls and indexes them by name, throwing on a duplicate name or on a missing
 * required control.
 */
#include "editor/ControlSet.h"

#include <stdexcept>

namespace k9r {

Control* ControlSet::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

void ControlSet::Register(std::unique_ptr<Control> control) {
  // A duplicate throws before the vector takes ownership, so the rejected control is destroyed and
  // neither container keeps it.
  const auto [_, inserted] = byName_.emplace(control->Name(), control.get());
  if (!inserted) throw std::logic_error("control " + control->Name() + " exists twice");
  controls_.push_back(std::move(control));
}

void ControlSet::ThrowMissing(std::string_view name) {
  throw std::logic_error("no control named " + std::string(name));
}

}  // namespace k9r
