#pragma once
#include <string>

namespace eng {

// Holds back what a library prints to stderr by itself (the sound system's complaints about missing cards)
// while it runs, so that the program's own lines stay the only ones; the caller decides what of it to say.
// Without a temporary file to catch it, and in a browser, the text passes through. It swaps the process's stderr: one
// at a time, from one thread.
class StderrCapture {
public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Gives stderr back and returns what was caught, its lines joined by "; ".
  std::string release();

private:
  int saved_ = -1;
  int file_ = -1;
};

}  // namespace eng
