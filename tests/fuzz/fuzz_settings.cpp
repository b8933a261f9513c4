#include "engine/io/settings_store.h"

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One folder per process, in memory when the system has it, so the syncs cost little.
const std::string& folder() {
  static const std::string path = [] {
    std::string base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/sandbag-fuzz-settings-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
  }();
  return path;
}

// Every record reads back in both forms: an integer as itself and as its decimal text; a string as itself,
// and as an integer exactly when it is one whole decimal number ('-' and digits) in range.
void checkReadBack(const eng::SettingsStore& store) {
  const nlohmann::json records = store.contents();
  for (const auto& [key, value] : records.items()) {
    if (value.is_number_integer()) {
      int v = value.get<int>();
      if (store.getInt(key, v ^ 1) != v || store.getString(key, "") != std::to_string(v)) abort();
      continue;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (store.getString(key, text + "x") != text) abort();
    size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    bool whole = text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
    errno = 0;
    long long n = whole ? std::strtoll(text.c_str(), nullptr, 10) : 0;
    bool inRange = whole && errno != ERANGE && n >= INT_MIN && n <= INT_MAX;
    int a = store.getInt(key, 7), b = store.getInt(key, 8);
    if (inRange ? (a != n || b != n) : (a != 7 || b != 8)) abort();
  }
}

void removeFolder() {
  std::error_code ec;
  std::filesystem::remove_all(folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder();
  std::atexit(removeFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = folder() + "/settings.json";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  {
    eng::SettingsStore store(path);
    nlohmann::json expected = store.contents();
    checkReadBack(store);
    store.setString("\x01fuzz", "1");
    expected["\x01fuzz"] = "1";
    if (!store.flush()) {
      // Only a file the store leaves alone may keep it from saving, and then it is as it was.
      std::ifstream in(path, std::ios::binary);
      std::string now(std::istreambuf_iterator<char>(in), {});
      if (store.lastError().find("not saved in this run") == std::string::npos ||
          now != std::string(reinterpret_cast<const char*>(data), size))
        abort();
    } else {
      // What was read must come back the same.
      eng::SettingsStore again(path);
      if (!again.notices().empty() || again.contents() != expected) abort();
    }
    (void)expected.dump();
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove(entry.path());
  return 0;
}
