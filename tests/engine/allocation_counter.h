#pragma once

// Heap allocations made through operator new by this process so far; compare two readings around code that
// must not allocate.
long allocationCount();
