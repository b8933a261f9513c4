#pragma once
// Odd things to leave where a program expects a file, and a description of a folder to check afterwards.
#include <nlohmann/json.hpp>

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace odd_files {

inline bool makeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

// Character device 0:0 has no driver behind it, and any user may make one (Linux 5.8 and later): a device
// node that is no real device. False where the system does not allow it.
inline bool makeDevice(const std::string& path) { return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(0, 0)) == 0; }

inline bool makeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return made;
}

// "file " and the bytes, JSON as compact JSON so that its layout does not matter.
inline std::string fileHolding(std::string_view bytes) {
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  return "file " + (doc.is_discarded() ? std::string(bytes) : doc.dump());
}

// Every name below a folder (relative, folders included) with what it is: fileHolding(its bytes),
// "file, mode 000", "link to TARGET", "folder", "FIFO", "device" or "socket".
inline std::map<std::string, std::string> listing(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = entry.path().lexically_relative(folder).string();
    struct stat st;
    if (::lstat(entry.path().c_str(), &st) != 0) {
      out[name] = "gone";
    } else if (S_ISLNK(st.st_mode)) {
      out[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (S_ISREG(st.st_mode) && (st.st_mode & 0777) == 0) {
      out[name] = "file, mode 000";
    } else if (S_ISREG(st.st_mode)) {
      std::ifstream in(entry.path(), std::ios::binary);
      out[name] = fileHolding(std::string(std::istreambuf_iterator<char>(in), {}));
    } else if (S_ISDIR(st.st_mode)) {
      out[name] = "folder";
    } else {
      out[name] = S_ISFIFO(st.st_mode) ? "FIFO" : S_ISSOCK(st.st_mode) ? "socket" : "device";
    }
  }
  return out;
}

// Root reads and writes any file whatever its mode bits; without its effective capabilities this thread obeys
// them like any other user. Anyone else is one already.
class AsPlainUser {
public:
  AsPlainUser() {
    if (::geteuid() != 0 || syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct none[2] = {};
    for (int i = 0; i < 2; ++i) {
      none[i].permitted = saved_[i].permitted;
      none[i].inheritable = saved_[i].inheritable;
    }
    dropped_ = syscall(SYS_capset, &header_, none) == 0;
  }
  ~AsPlainUser() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  AsPlainUser(const AsPlainUser&) = delete;
  AsPlainUser& operator=(const AsPlainUser&) = delete;

  // False for root when its capabilities could not be put down: mode bits do not hold for it.
  bool holds() const { return ::geteuid() != 0 || dropped_; }

private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool dropped_ = false;
};

}  // namespace odd_files
