// Zarn Game media: gamepads. The game reads them from SDL's joystick events, as it reads the
// keys from the keyboard's: what each pad holds is noted at the drain, and the update step asks.
#pragma once

#include <SDL.h>

// SDL reports a pad's sticks and buttons by number, and each SDL numbers them its own way: the
// browser's Gamepad API, sdl12-compat's game controllers, classic SDL 1.2 on Linux (what the
// kernel reports) and on Windows (what winmm reports).
enum PadFamily { STANDARD_GAMEPAD, SDL_GAME_CONTROLLER, LINUX_GAMEPAD, WINDOWS_JOYSTICK };
// A row matches a pad of any number of axes or buttons; a pad has no such button.
const int ANY_COUNT = -1;
const int NO_BUTTON = -1;
// One kind of pad as an SDL reports it, told apart by how many axes and buttons it has. Every
// layout reads the D-pad from hat 0 as well.
struct PadLayout {
    PadFamily family;
    const char* name;
    int axes, buttons;              // what the pad reports, or ANY_COUNT
    int paddleAxis;                 // the left stick's vertical axis
    int pointerAxisX, pointerAxisY; // the right stick's axes
    int upButton, downButton;       // the D-pad's buttons, where it reports buttons
    int backButton, startButton;    // held together, they end the game
};
extern const PadLayout PAD_LAYOUTS[];
extern const int PAD_LAYOUT_COUNT;
// The first row of the family that a pad with these numbers of axes and buttons matches; each
// family ends with a row for any pad.
const PadLayout& PadLayoutFor(PadFamily family, int axes, int buttons);
// Each platform's own: the family its SDL reports pads in.
PadFamily PadFamilyHere();

// Before SDL starts: asks SDL for its pads in a family of the table, and takes that family.
void StartPads();
// Opens the pads that have come, and forgets those that have gone; called before each drain.
void WatchPads();
void NotePadEvent(const SDL_Event& event);
// Whether any pad holds the D-pad or the left stick that way (SDL_HAT_UP or SDL_HAT_DOWN).
bool PadHolds(Uint8 direction);
// The right stick's tilt each way, -32768 to 32767: of all pads, the one tilted furthest.
void PadPointerTilt(int* x, int* y);
// Whether a pad holds Back and Start together, which ends the game as Escape does.
bool PadAsksToQuit();
void ForgetPads();
