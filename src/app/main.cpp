// Tabula: starts the menu scene on the SDL backend.
#include <cstdio>

int main() {
#ifdef TABULA_HAVE_SDL
    std::fputs("Tabula: the window and the scenes are not built yet; nothing to show.\n", stderr);
#else
    std::fputs("Tabula: built without SDL2, so it cannot open a window.\n", stderr);
#endif
    return 0;
}
