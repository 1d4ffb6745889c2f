// Zarn Game media: gamepads, the kinds the game knows and what each pad holds.
#include "pad.h"

#include "game/game.h"

#include <array>
#include <cstdlib>
#include <iterator>

const PadLayout PAD_LAYOUTS[] = {
    // The browser's Gamepad API, its "standard" mapping: axes 0 and 1 the left stick, 2 and 3
    // the right one; buttons 12 and 13 the D-pad's Up and Down. A page has no end of its own.
    {STANDARD_GAMEPAD, "standard gamepad", ANY_COUNT, ANY_COUNT, 1, 2, 3, 12, 13, NO_BUTTON,
     NO_BUTTON},
    // sdl12-compat playing pads as SDL's game controllers (SDL12COMPAT_USE_GAME_CONTROLLERS): the
    // axes in SDL_GameControllerAxis order (left x, left y, right x, right y, the triggers) and
    // the buttons in SDL_GameControllerButton order (A, B, X, Y, Back, Guide, Start, the sticks,
    // the shoulders, then the D-pad's Up 11 and Down 12); no hat.
    {SDL_GAME_CONTROLLER, "SDL game controller", ANY_COUNT, ANY_COUNT, 1, 2, 3, 11, 12, 4, 6},

    // Classic SDL 1.2 on Linux numbers the absolute axes a pad has in the kernel's code order,
    // without the hats (ABS_X 0, ABS_Y 1, ABS_Z 2, ABS_RX 3, ABS_RY 4, ABS_RZ 5, as far as the pad
    // has them), and its buttons from BTN_JOYSTICK on in code order, then those below. The D-pad
    // is ABS_HAT0X/Y, SDL's hat 0. What each driver reports, in its source:
    // xpad.c: X Y Z RX RY RZ, the triggers on Z and RZ; A B X Y TL TR SELECT START MODE THUMBL
    // THUMBR. Steam shows every pad, a Steam Deck's controls too, as such an Xbox 360 pad.
    {LINUX_GAMEPAD, "Xbox 360 or One pad (xpad), Steam's", 6, 11, 1, 3, 4, NO_BUTTON, NO_BUTTON, 6,
     7},
    // xpad.c for a wireless Xbox 360 pad adds the D-pad as four buttons after those, and for an
    // Elite pad its four paddles.
    {LINUX_GAMEPAD, "wireless Xbox 360 or Elite pad (xpad)", 6, 15, 1, 3, 4, NO_BUTTON, NO_BUTTON,
     6, 7},
    // hid-playstation.c (and hid-sony.c before it): X Y Z RX RY RZ, the triggers on Z and RZ;
    // SOUTH EAST NORTH WEST TL TR TL2 TR2 SELECT (Share, Create) START (Options) MODE THUMBL
    // THUMBR.
    {LINUX_GAMEPAD, "DualShock 4 or DualSense (hid-playstation)", 6, 13, 1, 3, 4, NO_BUTTON,
     NO_BUTTON, 8, 9},
    // hid-nintendo.c: X Y RX RY; SOUTH EAST NORTH WEST Z (Capture) TL TR TL2 TR2 SELECT (-)
    // START (+) MODE THUMBL THUMBR.
    {LINUX_GAMEPAD, "Switch Pro Controller (hid-nintendo)", 4, 14, 1, 2, 3, NO_BUTTON, NO_BUTTON, 9,
     10},
    // hid-input.c for a DualShock 4 that no driver of its own takes (older kernels): its HID
    // descriptor's X Y Z RX RY RZ as named, where Z and RZ are the right stick and RX and RY the
    // triggers, resting at -32768; its 14 buttons from BTN_GAMEPAD, Share the 9th, Options the
    // 10th.
    {LINUX_GAMEPAD, "DualShock 4 as a plain HID pad", 6, 14, 1, 2, 5, NO_BUTTON, NO_BUTTON, 8, 9},
    // hid-input.c for a common USB pad: X Y Z RZ, the right stick on Z and RZ; 12 buttons from
    // BTN_TRIGGER, the 9th and 10th printed Select and Start.
    {LINUX_GAMEPAD, "generic USB pad", 4, 12, 1, 2, 3, NO_BUTTON, NO_BUTTON, 8, 9},
    // Another pad: with four axes the right stick is the last two, as above; with more, on RX and
    // RY, where the kernel's gamepad layout (Documentation/input/gamepad.rst) puts it.
    {LINUX_GAMEPAD, "another pad with four axes", 4, ANY_COUNT, 1, 2, 3, NO_BUTTON, NO_BUTTON,
     NO_BUTTON, NO_BUTTON},
    {LINUX_GAMEPAD, "another pad", ANY_COUNT, ANY_COUNT, 1, 3, 4, NO_BUTTON, NO_BUTTON, NO_BUTTON,
     NO_BUTTON},

    // Classic SDL 1.2 on Windows reads winmm's axes X, Y, Z, R, U, V (JOYINFOEX's dwXpos to
    // dwVpos) and numbers them in that order, as many as the pad has. The D-pad is the
    // point-of-view hat, SDL's hat 0.
    // An Xbox pad: the left stick on X and Y, both triggers on Z, the right stick across on U and
    // up and down on R; A B X Y LB RB Back Start and the sticks.
    {WINDOWS_JOYSTICK, "Xbox pad", 5, 10, 1, 4, 3, NO_BUTTON, NO_BUTTON, 6, 7},
    // A DualShock 4: the right stick on Z and on R (its Rz), the triggers on U and V; Square
    // Cross Circle Triangle L1 R1 L2 R2 Share Options, the sticks, PS and the touchpad.
    {WINDOWS_JOYSTICK, "DualShock 4", 6, 14, 1, 2, 3, NO_BUTTON, NO_BUTTON, 8, 9},
    // A common USB pad has no U: the right stick is on Z and R; 12 buttons, the 9th and 10th
    // Select and Start.
    {WINDOWS_JOYSTICK, "generic USB pad", 4, 12, 1, 2, 3, NO_BUTTON, NO_BUTTON, 8, 9},
    {WINDOWS_JOYSTICK, "another pad with five axes", 5, ANY_COUNT, 1, 4, 3, NO_BUTTON, NO_BUTTON,
     NO_BUTTON, NO_BUTTON},
    {WINDOWS_JOYSTICK, "another pad", ANY_COUNT, ANY_COUNT, 1, 2, 3, NO_BUTTON, NO_BUTTON,
     NO_BUTTON, NO_BUTTON},
};
extern const int PAD_LAYOUT_COUNT = std::size(PAD_LAYOUTS);

const PadLayout& PadLayoutFor(PadFamily family, int axes, int buttons) {
    for (const PadLayout& layout : PAD_LAYOUTS) {
        if (layout.family == family && (layout.axes == ANY_COUNT || layout.axes == axes) &&
            (layout.buttons == ANY_COUNT || layout.buttons == buttons)) {
            return layout;
        }
    }
    return PAD_LAYOUTS[PAD_LAYOUT_COUNT - 1]; // not reached: a family's last row takes any pad
}

// SDL 1.2 numbers pads from 0; a player has no more than this many.
const int MAX_PADS = 8;

// The axes and buttons the game reads of a pad, and their numbers in its layout.
enum PadAxis { PADDLE_AXIS, POINTER_AXIS_X, POINTER_AXIS_Y, PAD_AXES };
enum PadButton { UP_BUTTON, DOWN_BUTTON, BACK_BUTTON, START_BUTTON, PAD_BUTTONS };
static std::array<int, PAD_AXES> AxisNumbers(const PadLayout& layout) {
    return {layout.paddleAxis, layout.pointerAxisX, layout.pointerAxisY};
}
static std::array<int, PAD_BUTTONS> ButtonNumbers(const PadLayout& layout) {
    return {layout.upButton, layout.downButton, layout.backButton, layout.startButton};
}

struct PadState {
    SDL_Joystick* handle; // where the game opened it
    const PadLayout* layout;
    Uint8 hat;
    bool held[PAD_BUTTONS];
    int tilt[PAD_AXES];
    // An axis counts once the game has seen it at rest, within the dead zone: a trigger resting
    // at one end of its axis never does, and a stick pushed when the game starts counts once let
    // go.
    bool rested[PAD_AXES];
};
static PadState Pads[MAX_PADS];
static PadFamily Family = LINUX_GAMEPAD;
// Natively a pad plays only the window that has the keyboard's focus, as the keys do.
static bool WindowHasFocus = true;

// sdl12-compat reports pads in one layout whatever the pad, as SDL's game controllers, when
// asked to; the player's own choice stands.
void StartPads() {
    if (!getenv("SDL12COMPAT_USE_GAME_CONTROLLERS")) {
        putenv(const_cast<char*>("SDL12COMPAT_USE_GAME_CONTROLLERS=1"));
    }
    Family = PadFamilyHere();
    WindowHasFocus = true;
}

static void NoteTilt(PadState& pad, PadAxis axis, int value) {
    pad.tilt[axis] = value;
    pad.rested[axis] = pad.rested[axis] || std::abs(value) < STICK_DEAD_ZONE;
}

// A pad is read as it is when it is opened: in a browser, the press that shows the pad plays.
// Classic SDL 1.2 says every axis is at 0 until the pad moves it, so there only the events tell
// whether an axis has rested.
static void OpenPad(int index) {
    PadState& pad = Pads[index];
    pad.handle = SDL_JoystickOpen(index);
    if (!pad.handle) {
        return;
    }
    int axes = SDL_JoystickNumAxes(pad.handle);
    int buttons = SDL_JoystickNumButtons(pad.handle);
    pad.layout = &PadLayoutFor(Family, axes, buttons);
    std::array<int, PAD_BUTTONS> buttonNumbers = ButtonNumbers(*pad.layout);
    for (int button = 0; button < PAD_BUTTONS; ++button) {
        int number = buttonNumbers[button];
        pad.held[button] =
            number >= 0 && number < buttons && SDL_JoystickGetButton(pad.handle, number);
    }
    pad.hat = SDL_JoystickNumHats(pad.handle) > 0 ? SDL_JoystickGetHat(pad.handle, 0) : 0;
    bool classicSdl = Family == LINUX_GAMEPAD || Family == WINDOWS_JOYSTICK;
    std::array<int, PAD_AXES> axisNumbers = AxisNumbers(*pad.layout);
    for (int axis = 0; axis < PAD_AXES && !classicSdl; ++axis) {
        if (axisNumbers[axis] < axes) {
            NoteTilt(pad, PadAxis(axis), SDL_JoystickGetAxis(pad.handle, axisNumbers[axis]));
        }
    }
}

// SDL lists the pads it found when it started; a browser lists a pad from its first press on,
// and drops it when it is unplugged. A pad that has gone holds nothing.
void WatchPads() {
    int count = SDL_NumJoysticks();
    for (int i = 0; i < MAX_PADS; ++i) {
        bool present = i < count && SDL_JoystickName(i) != NULL;
        if (present && !Pads[i].handle) {
            OpenPad(i);
        } else if (!present && Pads[i].handle) {
            SDL_JoystickClose(Pads[i].handle);
            Pads[i] = PadState();
        }
    }
}

// The pad an event comes from, if the game has opened it.
static PadState* PadOf(Uint8 which) {
    return which < MAX_PADS && Pads[which].layout ? &Pads[which] : NULL;
}

void NotePadEvent(const SDL_Event& event) {
    PadState* pad = NULL;
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        if (event.active.state & SDL_APPINPUTFOCUS) {
            WindowHasFocus = event.active.gain;
        }
        break;
    case SDL_JOYAXISMOTION:
        if ((pad = PadOf(event.jaxis.which))) {
            std::array<int, PAD_AXES> numbers = AxisNumbers(*pad->layout);
            for (int axis = 0; axis < PAD_AXES; ++axis) {
                if (event.jaxis.axis == numbers[axis]) {
                    NoteTilt(*pad, PadAxis(axis), event.jaxis.value);
                }
            }
        }
        break;
    case SDL_JOYHATMOTION:
        if ((pad = PadOf(event.jhat.which)) && event.jhat.hat == 0) {
            pad->hat = event.jhat.value;
        }
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if ((pad = PadOf(event.jbutton.which))) {
            std::array<int, PAD_BUTTONS> numbers = ButtonNumbers(*pad->layout);
            for (int button = 0; button < PAD_BUTTONS; ++button) {
                if (event.jbutton.button == numbers[button]) {
                    pad->held[button] = event.type == SDL_JOYBUTTONDOWN;
                }
            }
        }
        break;
    }
}

// How far the axis is tilted, as far as it counts.
static int Tilt(const PadState& pad, PadAxis axis) {
    return pad.rested[axis] ? pad.tilt[axis] : 0;
}

bool PadHolds(Uint8 direction) {
    if (!WindowHasFocus) {
        return false;
    }
    for (const PadState& pad : Pads) {
        bool button = pad.held[direction == SDL_HAT_UP ? UP_BUTTON : DOWN_BUTTON];
        int tilt = direction == SDL_HAT_UP ? -Tilt(pad, PADDLE_AXIS) : Tilt(pad, PADDLE_AXIS);
        if ((pad.hat & direction) || button || tilt >= STICK_DEAD_ZONE) {
            return true;
        }
    }
    return false;
}

// The furthest tilt, not the sum: Steam shows a pad twice, as itself and as its own Xbox pad,
// and the two must play as one.
void PadPointerTilt(int* x, int* y) {
    *x = *y = 0;
    if (!WindowHasFocus) {
        return;
    }
    for (const PadState& pad : Pads) {
        int tiltX = Tilt(pad, POINTER_AXIS_X);
        int tiltY = Tilt(pad, POINTER_AXIS_Y);
        *x = std::abs(tiltX) > std::abs(*x) ? tiltX : *x;
        *y = std::abs(tiltY) > std::abs(*y) ? tiltY : *y;
    }
}

// For a player with only a pad: a TV, a cabinet, a Steam Deck.
bool PadAsksToQuit() {
    for (const PadState& pad : Pads) {
        if (WindowHasFocus && pad.held[BACK_BUTTON] && pad.held[START_BUTTON]) {
            return true;
        }
    }
    return false;
}

// Before SDL stops: a start after this one finds its pads afresh.
void ForgetPads() {
    for (PadState& pad : Pads) {
        if (pad.handle) {
            SDL_JoystickClose(pad.handle);
        }
        pad = PadState();
    }
}
