#include "engine/io/settings_store.h"

#include "engine/core/log.h"
#include "engine/io/json_at.h"
#include "engine/io/output_file.h"
#include "engine/io/store_files.h"

#include <sys/types.h>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>

namespace eng {
namespace {

// A settings file is a few hundred bytes; anything near this is not one.
constexpr off_t kMaxFileSize = 16 << 20;

std::optional<int> intValue(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() <= uint64_t(INT_MAX)) return int(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    int64_t v = value.get<int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return int(v);
  }
  return std::nullopt;
}

template <class Records>
nlohmann::json asJson(const Records& records) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& entry : records) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { load(); }

SettingsStore::Read SettingsStore::readFile(Records& records, std::string& bytes, std::vector<std::string>& leftOut,
                                            std::string& why) const {
  switch (store_files::readRegular(file_, kMaxFileSize, bytes, why)) {
    case store_files::Read::Missing: return Read::Missing;
    case store_files::Read::Failed: return Read::Failed;
    case store_files::Read::TooLarge: return Read::Foreign;
    case store_files::Read::Done: break;
  }
  nlohmann::json doc;
  if (!parseJson(bytes, doc, why)) return Read::Foreign;
  if (!doc.is_object()) {
    why = "not a JSON object";
    return Read::Foreign;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string())
      records.emplace(key, value.get<std::string>());
    else if (std::optional<int> i = intValue(value))
      records.emplace(key, *i);
    else
      leftOut.push_back(key);
  }
  return Read::Done;
}

void SettingsStore::load() {
  if (path_.empty()) return;
  using Kind = store_files::Target::Kind;
  store_files::Target target = store_files::findTarget(path_);
  file_ = target.file;
  if (target.kind == Kind::Other) {
    refusal_ = "cannot keep progress in " + path_ + ": it " +
               (target.linked ? "links to " + target.what + " (" + file_ + ")" : "is " + target.what) + ", not a file";
    return;
  }
  if (target.kind == Kind::Unreachable)
    return leaveAlone("cannot read settings file " + file_ + " (" + target.what + ")");
  // A link to nothing may be a save folder not mounted yet: making it here would hide the real one.
  if (target.kind == Kind::Missing && target.linked)
    return leaveAlone("settings file " + path_ + " is a symlink to " + file_ + ", which does not exist");
  if (target.kind == Kind::Missing) return;

  std::string bytes, why;
  std::vector<std::string> leftOut;
  switch (readFile(values_, bytes, leftOut, why)) {
    case Read::Missing: return;
    case Read::Failed: return leaveAlone("cannot read settings file " + file_ + " (" + why + ")");
    case Read::Foreign: return leaveAlone("settings file " + file_ + " is no settings file (" + printable(why) + ")");
    case Read::Done: break;
  }
  for (const std::string& key : leftOut)
    say("settings file " + file_ + ": left out '" + printable(key) +
        "': its value is neither a string nor a whole number from -2147483648 to 2147483647");
}

// What the player had there may still be read another time; overwriting it would lose it for good.
void SettingsStore::leaveAlone(const std::string& what) {
  leftAlone_ = what;
  say(what + ": it is left alone, and progress will not be saved in this run (move or remove it to start afresh)");
}

void SettingsStore::say(std::string line) {
  logLine(line);
  notices_.push_back(std::move(line));
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  return std::get<std::string>(it->second);
}

void SettingsStore::set(std::string_view key, Record value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    changed_ = true;
  } else if (it->second != value) {
    it->second = std::move(value);
    changed_ = true;
  }
}

void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

int SettingsStore::getInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  return intOf(it->second).value_or(def);
}

std::optional<int> SettingsStore::intOf(const Record& record) {
  if (const int* i = std::get_if<int>(&record)) return *i;
  const std::string& s = std::get<std::string>(record);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }

nlohmann::json SettingsStore::contents() const { return asJson(values_); }

bool SettingsStore::flush() {
  lastError_.clear();
  if (path_.empty()) return true;
  if (!refusal_.empty()) {
    lastError_ = refusal_;
    return false;
  }
  if (leftAlone_.empty() && !changed_) return true;
  bool saved = leftAlone_.empty() && save();
  if (!leftAlone_.empty()) {
    lastError_ = "progress is not saved in this run: " + leftAlone_;  // said once, when it was found
    return false;
  }
  if (!saved && !failing_) logLine(lastError_ + " (later changes will try again)");
  failing_ = !saved;
  return saved;
}

bool SettingsStore::save() {
  std::string failure;
  auto fail = [&](const std::string& why) {
    lastError_ = "cannot write settings file " + file_ + ": " + why;
    return false;
  };
  std::string folder = store_files::folderOf(file_);
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec) && !std::filesystem::create_directories(folder, ec))
    return fail("cannot create folder " + folder + ": " + ec.message());

  // Another copy of the game may have saved since this one read the file: read it again and merge, under a
  // lock so that two saves never interleave.
  store_files::Lock lock(file_);
  if (!lock.held()) return fail(lock.reason());
  Records merged;
  std::string bytes, why;
  std::vector<std::string> leftOut;
  switch (readFile(merged, bytes, leftOut, why)) {
    case Read::Missing: break;
    case Read::Failed: return fail("cannot read it again (" + why + ")");
    case Read::Foreign:
      leaveAlone("settings file " + file_ + " became no settings file (" + printable(why) + ")");
      return false;
    case Read::Done: break;
  }
  if (!leftOut.empty()) {
    std::string aside = store_files::copyAside(file_, bytes, failure);
    if (aside.empty()) return fail("cannot keep a copy of it first: " + failure);
    say("settings file " + file_ + ": copied as it was to " + aside + " before saving over it");
  }
  for (const auto& [key, ours] : values_) {
    auto it = merged.find(key);
    if (it == merged.end())
      merged.emplace(key, ours);
    else if (it->second != ours && !(keepTheirs_ && keepTheirs_(key, ours, it->second)))
      it->second = ours;
  }

  // Bytes that are not UTF-8 can't go into JSON as they are; they are written as U+FFFD.
  std::string text = asJson(merged).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // The player's file keeps its permissions (a private 0600 file stays private).
  OutputFile out;
  if (!out.create(file_, failure)) return fail(failure);
  out.write(text);  // a failure is kept for the commit to give
  if (!out.commit(failure)) return fail(failure);
  values_ = std::move(merged);
  changed_ = false;
  if (onSaved_) onSaved_();
  return true;
}

}  // namespace eng
