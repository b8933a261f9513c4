#pragma once

namespace eng {

// Hands the heap's freed pages back to the system: megabytes freed inside the heap (a scene's reading and
// decoding, large copies let go) stay counted against the process until then.
void handBackFreedMemory();

}  // namespace eng
