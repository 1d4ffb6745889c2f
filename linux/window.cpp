// Zarn Game, the portable Linux folder: where the window goes. The SDL built into it, classic
// SDL 1.2.15, moves its window where SDL_VIDEO_WINDOW_POS says whenever it sets a mode, and the
// game calls no library of the desktop's itself: it needs nothing of the system but the C library.
#include "media/media.h"

void PlaceWindow(int, int) {}
