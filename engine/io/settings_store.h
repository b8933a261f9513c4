#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// Strings and integers by key, kept in one JSON object file that a person can read and prepare by hand.
class SettingsStore {
public:
  // An empty path keeps the store in memory only (flush succeeds and writes nothing). A missing file is an
  // empty store; an unreadable one is renamed aside to PATH.corrupt-N and the store starts empty.
  explicit SettingsStore(std::string path = {});

  std::string getString(std::string_view key, std::string_view def) const;  // an integer reads as its decimal text
  void setString(std::string_view key, std::string_view value);
  int getInt(std::string_view key, int def) const;  // a string holding a whole decimal integer reads as it
  void setInt(std::string_view key, int value);

  // Makes every write so far durable: PATH.tmp is written and synced, renamed over PATH, and the folder is
  // synced, so a kill at any moment leaves either the old or the new file. False on failure (see lastError).
  bool flush();

  const std::string& path() const { return path_; }
  nlohmann::json contents() const;  // the whole store as one JSON object
  // What happened to an unreadable file at load; empty when nothing did.
  const std::string& notice() const { return notice_; }
  const std::string& lastError() const { return lastError_; }

private:
  using Value = std::variant<std::string, int>;
  void load();
  void keepAside(const std::string& reason);

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  std::string notice_;
  std::string lastError_;
};

}  // namespace eng
