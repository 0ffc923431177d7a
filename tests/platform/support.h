// Helpers shared by the platform tests.
#pragma once

#include <cstdio>
#include <cstdlib>

// The object behind a pointer that the test knows is set (aborts loudly otherwise).
template <class T>
T& must(T* p) {
    if (!p) {
        std::fputs("must: null pointer\n", stderr);
        std::abort();
    }
    return *p;
}
