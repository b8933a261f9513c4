#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

// A field that is missing or of the wrong form; what() is "PLACE: problem".
struct JsonFieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value with its place in the document (a JSON pointer such as "/children/2/tag"), so that a reader
// can check fields one by one and the first problem names where it is.
class JsonAt {
public:
  JsonAt(const nlohmann::json& value, std::string place) : value_(&value), place_(std::move(place)) {}

  const nlohmann::json& value() const { return *value_; }
  const std::string& place() const { return place_; }

  [[noreturn]] void fail(std::string_view problem) const;

  // The value must be an object; a required member, or whether an optional one is there.
  JsonAt member(std::string_view key) const;
  bool has(std::string_view key) const;
  // The value must be an array; its size and its elements.
  size_t size() const;
  JsonAt operator[](size_t index) const;

  int asInt() const;
  float asFloat() const;  // finite, also as a float
  bool asBool() const;
  const std::string& asString() const;

  int optInt(std::string_view key, int def) const { return has(key) ? member(key).asInt() : def; }
  float optFloat(std::string_view key, float def) const { return has(key) ? member(key).asFloat() : def; }
  bool optBool(std::string_view key, bool def) const { return has(key) ? member(key).asBool() : def; }

private:
  void requireObject() const;
  const nlohmann::json* value_;
  std::string place_;
};

// Parses text as JSON; on failure problem is "invalid JSON: where and why", in plain ASCII whatever the bytes.
bool parseJson(std::string_view text, nlohmann::json& out, std::string& problem);

}  // namespace eng
