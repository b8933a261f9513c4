#include "engine/io/layout_data.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::LayoutNodeData root;
  std::string error;
  eng::parseLayout({reinterpret_cast<const char*>(data), size}, "level01.json", root, error);
  return 0;
}
