// The browser's C library has no renameat2: one that always answers ENOSYS sends the settings store down its
// own path for file systems that can't refuse to replace in the rename (look first, then rename). Goes once
// store_files no longer calls it.
#pragma once
#include <cerrno>
#include <fcntl.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
inline int renameat2(int, const char*, int, const char*, unsigned) {
  errno = ENOSYS;
  return -1;
}
#endif
