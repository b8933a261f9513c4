#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// Strings and integers by key, kept in one JSON object file that a person can read and prepare by hand. The
// store only ever writes or replaces a regular file it reads as its own; what it does with odd files is said
// on stderr. Several programs may share the file: each save merges with what the file holds by then.
class SettingsStore {
public:
  using Record = std::variant<std::string, int>;
  // At a save, for a key both this store and the file hold with different values: true keeps the file's
  // value (another program's), false writes this store's. Without a rule this store's value is written.
  using KeepTheirs = std::function<bool(std::string_view key, const Record& ours, const Record& theirs)>;

  // An empty path keeps the store in memory only (flush succeeds and writes nothing). A symlink is followed:
  // its target is read and written. A missing file is an empty store. A record whose value is neither a
  // string nor an int is left out, and the file is copied aside to PATH.corrupt-N before it is first saved
  // over. A file that can't be read, is no JSON object, or a symlink to nothing is left as it is, and nothing
  // is saved in this run.
  explicit SettingsStore(std::string path = {});

  // Why the path can't hold a store (it names a folder, a device, a FIFO, a socket or a symlink loop), with
  // nothing opened or changed; empty when it can. A refused store keeps its values in memory only.
  const std::string& refusal() const { return refusal_; }

  void setMergeRule(KeepTheirs rule) { keepTheirs_ = std::move(rule); }
  // Called after each save that wrote the file (a browser copies it to its lasting storage then).
  void setOnSaved(std::function<void()> hook) { onSaved_ = std::move(hook); }

  std::string getString(std::string_view key, std::string_view def) const;  // an integer reads as its decimal text
  void setString(std::string_view key, std::string_view value);
  int getInt(std::string_view key, int def) const;        // a string holding a whole decimal integer reads as it
  static std::optional<int> intOf(const Record& record);  // the record as getInt reads it, if it reads as one
  void setInt(std::string_view key, int value);

  // Makes every write so far durable, when there is one (writing a value already held changes nothing).
  // Under a lock on PATH.lock the file is read again and merged with (see KeepTheirs; the store then holds
  // the merged records), PATH.tmp is made afresh, written and synced, renamed over PATH with PATH's mode, and
  // the folder is synced, so a kill at any moment leaves either the old or the new file. False on failure
  // (see lastError); the first of a row of failures is said on stderr, and every later flush tries again.
  bool flush();

  const std::string& path() const { return path_; }
  nlohmann::json contents() const;  // the whole store as one JSON object
  // Every line the store has said on stderr about its file (records left out, a copy kept, a file left alone).
  const std::vector<std::string>& notices() const { return notices_; }
  const std::string& lastError() const { return lastError_; }

private:
  using Records = std::map<std::string, Record, std::less<>>;
  enum class Read { Done, Missing, Foreign, Failed };
  Read readFile(Records& records, std::string& bytes, std::vector<std::string>& leftOut, std::string& why) const;
  void load();
  void set(std::string_view key, Record value);
  void leaveAlone(const std::string& what);
  void say(std::string line);
  bool save();

  std::string path_;
  std::string file_;  // path_ with the links at its end followed
  Records values_;
  KeepTheirs keepTheirs_;
  std::function<void()> onSaved_;
  std::string refusal_;
  std::string leftAlone_;  // why nothing is saved in this run; empty when saves go ahead
  std::vector<std::string> notices_;
  std::string lastError_;
  bool changed_ = false;  // a value changed since the last save
  bool failing_ = false;  // the last flush failed and said so
};

}  // namespace eng
