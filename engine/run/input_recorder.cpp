#include "engine/run/input_recorder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/director.h"
#include "engine/core/float_chars.h"
#include "engine/io/output_file.h"

namespace eng {

std::string_view exactDecimal(float value, char (&buffer)[32]) {
  auto shortest = floatToChars(buffer, buffer + sizeof buffer, value);
  double back = 0;
  floatFromChars(buffer, shortest.ptr, back);
  if (static_cast<float>(back) == value) return {buffer, static_cast<size_t>(shortest.ptr - buffer)};
  // The script reader goes through a double: the float's own exact value can't round the wrong way.
  auto exact = floatToChars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  return {buffer, static_cast<size_t>(exact.ptr - buffer)};
}

InputRecorder::InputRecorder(Sink sink) : sink_(std::move(sink)) {}

void InputRecorder::write(std::string_view line) {
  if (!failed_ && !sink_(line)) failed_ = true;
}

void InputRecorder::writeFrames() {
  if (frames_ == 0) return;
  char line[32] = "frames ";
  auto end = std::to_chars(line + 7, line + sizeof line - 1, frames_).ptr;
  *end++ = '\n';
  frames_ = 0;
  write({line, static_cast<size_t>(end - line)});
}

void InputRecorder::comment(std::string_view text) {
  writeFrames();
  std::string line = "# ";
  for (char c : text) line += c == '\n' || c == '\r' ? ' ' : c;
  line += '\n';
  write(line);
}

void InputRecorder::finish() { writeFrames(); }

void InputRecorder::touchQueued(TouchPhase phase, int id, Vec2 location) {
  if (phase == TouchPhase::Cancelled) return;  // only the system cancels a touch; scripts have no word for it
  const char* verb = phase == TouchPhase::Began ? "down " : phase == TouchPhase::Moved ? "move " : "up ";
  writeFrames();
  char line[128];
  size_t n = std::strlen(verb);
  std::copy_n(verb, n, line);
  char number[32];
  for (float v : {location.x, location.y}) {
    std::string_view text = exactDecimal(v, number);
    std::memcpy(line + n, text.data(), text.size());
    n += text.size();
    line[n++] = ' ';
  }
  n = static_cast<size_t>(std::to_chars(line + n, line + sizeof line, id).ptr - line);
  line[n++] = '\n';
  write({line, n});
}

void InputRecorder::animationChanged(bool running) {
  writeFrames();
  write(running ? "foreground\n" : "background\n");
}

void InputRecorder::keyPressed(Key key) {
  if (key != Key::Back) return;  // full screen changes nothing the game keeps
  writeFrames();
  write("back\n");
}

std::unique_ptr<RecordFile> RecordFile::create(const std::string& path, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot record to " + path + ": " +
            (errno == EEXIST ? std::string("something already has that name") : std::strerror(errno));
    return nullptr;
  }
  return std::unique_ptr<RecordFile>(new RecordFile(fd, path));
}

RecordFile::~RecordFile() { ::close(fd_); }

bool RecordFile::write(std::string_view text) {
  if (int error = writeAll(fd_, text)) {
    error_ = "cannot write the recording " + path_ + ": " + std::strerror(error);
    return false;
  }
  return true;
}

}  // namespace eng
