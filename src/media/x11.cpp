// Zarn Game media: where the game's window goes, on an X11 desktop.
#include "media.h"

#include <SDL_syswm.h>

// Classic SDL 1.2 moves its window where SDL_VIDEO_WINDOW_POS says whenever it sets a mode;
// sdl12-compat before 1.2.68 only resizes the window it has, so the game moves it itself.
void PlaceWindow(int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) {
        return; // no X11 window: SDL's dummy video, or another window system
    }
    // The window the window manager handles; sdl12-compat has only the one.
    ::Window topLevel = info.info.x11.wmwindow ? info.info.x11.wmwindow : info.info.x11.window;
    if (info.info.x11.lock_func) {
        info.info.x11.lock_func();
    }
    XMoveWindow(info.info.x11.display, topLevel, x, y);
    XFlush(info.info.x11.display);
    if (info.info.x11.unlock_func) {
        info.info.x11.unlock_func();
    }
}
