#include "engine/io/json_at.h"

#include <climits>
#include <cmath>

namespace eng {

void JsonAt::fail(std::string_view problem) const {
  throw JsonFieldError((place_.empty() ? std::string("/") : place_) + ": " + std::string(problem));
}

void JsonAt::requireObject() const {
  if (!value_->is_object()) fail("expected an object");
}

JsonAt JsonAt::member(std::string_view key) const {
  requireObject();
  auto it = value_->find(key);
  if (it == value_->end()) fail("missing field '" + std::string(key) + "'");
  return JsonAt(*it, place_ + "/" + std::string(key));
}

bool JsonAt::has(std::string_view key) const {
  requireObject();
  return value_->contains(key);
}

size_t JsonAt::size() const {
  if (!value_->is_array()) fail("expected an array");
  return value_->size();
}

JsonAt JsonAt::operator[](size_t index) const { return JsonAt((*value_)[index], place_ + "/" + std::to_string(index)); }

int JsonAt::asInt() const {
  // Unsigned and signed JSON integers are told apart so that huge values are refused, not wrapped.
  if (value_->is_number_unsigned()) {
    if (value_->get<uint64_t>() <= uint64_t(INT_MAX)) return int(value_->get<uint64_t>());
  } else if (value_->is_number_integer()) {
    int64_t v = value_->get<int64_t>();
    if (v >= INT_MIN && v <= INT_MAX) return int(v);
  } else {
    fail("expected an integer");
  }
  fail("integer out of range");
}

float JsonAt::asFloat() const {
  if (!value_->is_number()) fail("expected a number");
  double d = value_->get<double>();
  float f = float(d);
  if (!std::isfinite(d) || !std::isfinite(f)) fail("number out of range");
  return f;
}

bool JsonAt::asBool() const {
  if (!value_->is_boolean()) fail("expected true or false");
  return value_->get<bool>();
}

const std::string& JsonAt::asString() const {
  if (!value_->is_string()) fail("expected a string");
  return value_->get_ref<const std::string&>();
}

bool parseJson(std::string_view text, nlohmann::json& out, std::string& problem) {
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers too large for a double both land here. Drop the library's
    // "[json.exception.parse_error.101] " prefix; the rest says where and why. It quotes the bytes it last
    // read, which may be anything.
    std::string_view what = e.what();
    if (size_t end = what.find("] "); what.starts_with("[") && end != std::string_view::npos)
      what.remove_prefix(end + 2);
    problem = "invalid JSON: ";
    for (char c : what) problem += (c >= ' ' && c <= '~') ? c : '?';
    return false;
  }
}

}  // namespace eng
