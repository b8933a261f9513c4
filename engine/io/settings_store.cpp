#include "engine/io/settings_store.h"

#include "engine/io/json_at.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

// A settings file is a few hundred bytes; anything near this is not one.
constexpr off_t kMaxFileSize = 16 << 20;

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Reads the whole file; false with the reason when it can't.
bool readAll(int fd, std::string& text, std::string& reason) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return reason = errnoText(), false;
  if (!S_ISREG(st.st_mode)) return reason = "not a regular file", false;
  if (st.st_size > kMaxFileSize) return reason = "larger than 16 MB", false;
  text.resize(size_t(st.st_size));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return reason = errnoText(), false;
    if (n == 0) break;  // shrank while we read
    done += size_t(n);
  }
  text.resize(done);
  return true;
}

std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

bool fsyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems can't sync a folder; the rename has happened all the same.
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { load(); }

void SettingsStore::load() {
  if (path_.empty()) return;
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return;
  if (fd < 0) return keepAside(errnoText());
  std::string text, reason;
  bool read = readAll(fd, text, reason);
  ::close(fd);
  if (!read) return keepAside(reason);

  nlohmann::json doc;
  if (!parseJson(text, doc, reason)) return keepAside(reason);
  if (!doc.is_object()) return keepAside("not a JSON object");
  for (auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer() && !value.is_number_unsigned() && value.get<int64_t>() >= INT_MIN &&
               value.get<int64_t>() <= INT_MAX) {
      values_.emplace(key, int(value.get<int64_t>()));
    } else if (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(INT_MAX)) {
      values_.emplace(key, int(value.get<uint64_t>()));
    } else {
      values_.clear();
      return keepAside("the value of '" + key + "' is neither a string nor an integer");
    }
  }
}

void SettingsStore::keepAside(const std::string& reason) {
  std::string aside;
  for (int n = 1; n <= 10000 && aside.empty(); ++n) {
    std::string candidate = path_ + ".corrupt-" + std::to_string(n);
    struct stat st;
    if (::lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) aside = candidate;
  }
  std::string what = "settings file " + path_ + " was unreadable (" + reason + ")";
  if (!aside.empty() && ::rename(path_.c_str(), aside.c_str()) == 0)
    notice_ = what + "; kept as " + aside + ", starting from defaults";
  else
    notice_ = what + " and could not be kept aside (" + (aside.empty() ? "no free name" : errnoText()) +
              "); starting from defaults";
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  return std::get<std::string>(it->second);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::string(value));
  else
    it->second = std::string(value);
}

int SettingsStore::getInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const int* i = std::get_if<int>(&it->second)) return *i;
  const std::string& s = std::get<std::string>(it->second);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? v : def;
}

void SettingsStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
}

nlohmann::json SettingsStore::contents() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

bool SettingsStore::flush() {
  lastError_.clear();
  if (path_.empty()) return true;
  // Bytes that are not UTF-8 can't go into JSON as they are; they are written as U+FFFD.
  std::string text = contents().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string folder = folderOf(path_);
  std::string tmp = path_ + ".tmp";
  auto fail = [&](const std::string& step) {
    lastError_ = "cannot write settings file " + path_ + ": " + step + ": " + errnoText();
    ::unlink(tmp.c_str());
    return false;
  };

  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec) &&
      !std::filesystem::create_directories(folder, ec)) {
    lastError_ = "cannot write settings file " + path_ + ": cannot create folder " + folder + ": " + ec.message();
    return false;
  }
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open " + tmp);
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    errno = error;
    return fail("write " + tmp);
  }
  if (::close(fd) != 0) return fail("close " + tmp);
  if (::rename(tmp.c_str(), path_.c_str()) != 0) return fail("rename " + tmp);
  if (!fsyncFolder(folder)) return fail("sync folder " + (folder.empty() ? std::string(".") : folder));
  return true;
}

}  // namespace eng
