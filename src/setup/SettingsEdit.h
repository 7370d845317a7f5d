#pragma once

#include <functional>

#include "core/SettingsCodec.h"

namespace k9r {

class SetupImage;

using SettingsChange = std::function<void(UnitSettings&)>;

// Lets `change` edit the settings the image's block holds and writes back
// what the edit moved: the block is encoded once as decoded and once as
// changed, on the same base, and only the bits that differ between the two
// are written. So an edit never rewrites a byte it does not change, even
// where the codec would store a setting in another form than the image
// has it, and a cell whose text is no byte keeps its text unless the edit
// moves a bit of it.
//
// A list stores its item's bytes whenever its item changes, even when the
// image holds the same value in another form. `storedOutright` changes
// those fields of the decoded value before it is encoded so that all
// their bits count as moved: a time cleared to nullopt is compared with
// the image as it stands, a switch set to its other value differs in
// every bit it has. Their bits are then written in the codec's form.
void EditSettings(SetupImage& image, UnitModel model, const SettingsChange& change,
                  const SettingsChange& storedOutright = {});

// The same for the model of the setup whose cells the image holds.
void EditSettings(SetupImage& image, const SettingsChange& change, const SettingsChange& storedOutright = {});

}  // namespace k9r
