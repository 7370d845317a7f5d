#pragma once

namespace k9r {

// For the batch programs: Qt draws without a display, and the offscreen
// platform's chat about what it cannot do for a window that is never on a
// screen is dropped, keeping only real errors. Call before the application
// object is made.
void UseOffscreenPlatform();

}  // namespace k9r
