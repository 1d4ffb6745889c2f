// Zarn Game media: what the desktop asks of the game's window, and how SDL reports pads, on
// Linux.
#include "media.h"
#include "pad.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

void AskTheDesktop(Desktop& desktop) {
    // GNOME and other desktops tell X11 programs their whole-number scale factor this way.
    const char* gdkScale = getenv("GDK_SCALE");
    int factor = gdkScale ? atoi(gdkScale) : 1;
    desktop.scaleFactor = factor > 1 ? factor : 1;
}

// sdl12-compat (SDL 1.2.50 and later) plays pads as SDL's game controllers unless the player
// asked it not to; classic SDL 1.2, and sdl12-compat so asked, report what the kernel reports.
PadFamily PadFamilyHere() {
    const char* controllers = getenv("SDL12COMPAT_USE_GAME_CONTROLLERS");
    bool asControllers =
        controllers && strcmp(controllers, "0") && strcasecmp(controllers, "false");
    bool compat = SDL_Linked_Version()->patch >= 50;
    return compat && asControllers ? SDL_GAME_CONTROLLER : LINUX_GAMEPAD;
}
