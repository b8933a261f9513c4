#pragma once
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

// Does one job a file on worker threads before anything asks for it (checking a picture, parsing an armature),
// so that a scene change finds its files done. Each file's job runs once, here or on the thread that takes it
// while it is still queued. Jobs say nothing: a file whose job fails has no result, and the taker does the job
// again itself, saying what is wrong as it always does.
template <class Result>
class WorkAhead {
public:
  using Job = std::optional<Result> (*)(const std::string& fullPath);

  WorkAhead(std::vector<std::string> fullPaths, size_t threads, Job job) : job_(job) {
    for (std::string& path : fullPaths)
      if (entries_.try_emplace(path).second) queue_.push_back(std::move(path));
    // Beside the thread that takes: with one core (or no threads, in a browser) takers do every job.
    const size_t cores = std::thread::hardware_concurrency();
    threads = std::min({threads, queue_.size(), cores > 1 ? cores - 1 : 0});
    try {
      for (size_t t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // no more threads to be had: take() does what is left
    }
  }
  // Drops what is still queued and waits for the jobs under way.
  ~WorkAhead() {
    {
      std::lock_guard lock(mutex_);
      queue_.clear();
    }
    for (std::thread& t : workers_) t.join();
  }
  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;

  // Moves those still queued to the front, in this order.
  void hurry(const std::vector<std::string>& fullPaths) {
    std::lock_guard lock(mutex_);
    for (auto path = fullPaths.rbegin(); path != fullPaths.rend(); ++path) {
      auto it = std::find(queue_.begin(), queue_.end(), *path);
      if (it == queue_.end()) continue;
      queue_.erase(it);
      queue_.push_front(*path);
    }
  }
  // True while the file is queued, under way, or done and not taken yet.
  bool holds(const std::string& fullPath) const {
    std::lock_guard lock(mutex_);
    return entries_.count(fullPath) != 0;
  }
  // The file's result, once: waits for a job under way and does one still queued on this thread. Empty when the
  // file was not given, was taken already or its job failed.
  std::optional<Result> take(const std::string& fullPath) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(fullPath);
    if (it == entries_.end()) return std::nullopt;
    if (it->second.state == State::Queued) {
      queue_.erase(std::find(queue_.begin(), queue_.end(), fullPath));
      entries_.erase(it);
      lock.unlock();
      return job_(fullPath);
    }
    done_.wait(lock, [&] { return it->second.state == State::Done; });
    std::optional<Result> result = std::move(it->second.result);
    entries_.erase(it);
    return result;
  }

private:
  enum class State { Queued, Running, Done };
  struct Entry {
    State state = State::Queued;
    std::optional<Result> result;
  };

  void work() {
    std::unique_lock lock(mutex_);
    // The queue only shrinks: once it is empty this worker's part is done.
    while (!queue_.empty()) {
      const std::string path = std::move(queue_.front());
      queue_.pop_front();
      Entry& entry = entries_.at(path);  // stays: take() waits for it to be done
      entry.state = State::Running;
      lock.unlock();
      std::optional<Result> result = job_(path);
      lock.lock();
      entry.result = std::move(result);
      entry.state = State::Done;
      done_.notify_all();
    }
  }

  Job job_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<std::string> queue_;
  std::vector<std::thread> workers_;
};

}  // namespace eng
