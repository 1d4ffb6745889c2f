// Gamepads of every kind the game knows on the SDL it runs on, plugged in as SDL reports them
// and fed to the game as SDL's joystick events: no pad exists on the machines that test it.
#include "media/pad.h"
#include "support.h"

// The pads plugged in: the test program is linked with --wrap for SDL's calls that find, open and
// read pads, which sends the game's calls here. A pad is a row's kind, reporting that many axes
// and buttons, its axes at AxisAtOpen when the game opens it, its hat centred, no button held.
static std::vector<const PadLayout*> Plugged;
static Sint16 AxisAtOpen = 0;
static SDL_Joystick* Handle(int index) {
    return reinterpret_cast<SDL_Joystick*>(size_t(index) + 1);
}
static const PadLayout& Kind(SDL_Joystick* pad) {
    return *Plugged.at(reinterpret_cast<size_t>(pad) - 1);
}
// A row for any pad is played by a pad that no row before it matches: 7 axes, 20 buttons.
static int Reported(int count, int any) {
    return count == ANY_COUNT ? any : count;
}
// One call a line, as a table:
// clang-format off
extern "C" {
int __wrap_SDL_NumJoysticks() { return int(Plugged.size()); }
const char* __wrap_SDL_JoystickName(int i) { return Plugged.at(i)->name; }
SDL_Joystick* __wrap_SDL_JoystickOpen(int i) { return Handle(i); }
int __wrap_SDL_JoystickNumAxes(SDL_Joystick* pad) { return Reported(Kind(pad).axes, 7); }
int __wrap_SDL_JoystickNumButtons(SDL_Joystick* pad) { return Reported(Kind(pad).buttons, 20); }
int __wrap_SDL_JoystickNumHats(SDL_Joystick*) { return 1; }
Sint16 __wrap_SDL_JoystickGetAxis(SDL_Joystick*, int) { return AxisAtOpen; }
Uint8 __wrap_SDL_JoystickGetButton(SDL_Joystick*, int) { return 0; }
Uint8 __wrap_SDL_JoystickGetHat(SDL_Joystick*, int) { return SDL_HAT_CENTERED; }
void __wrap_SDL_JoystickClose(SDL_Joystick*) {}
}
// clang-format on

// Every kind of pad the SDL here reports, as the game's table knows them.
static std::vector<const PadLayout*> KindsHere() {
    std::vector<const PadLayout*> kinds;
    for (int row = 0; row < PAD_LAYOUT_COUNT; ++row) {
        if (PAD_LAYOUTS[row].family == PadFamilyHere()) {
            kinds.push_back(&PAD_LAYOUTS[row]);
        }
    }
    return kinds;
}

// An axis's event, or a hat's or a button's, which SDL 1.2 lays out alike.
static SDL_Event Pad(Uint8 type, int number, int value, Uint8 which = 0) {
    SDL_Event event = {};
    if (type == SDL_JOYAXISMOTION) {
        event.jaxis = {type, which, Uint8(number), Sint16(value)};
    } else {
        event.jbutton = {type, which, Uint8(number), Uint8(value)};
    }
    return event;
}
// The D-pad pressed or let go as this kind reports it: its buttons, or hat 0.
static SDL_Event Dpad(const PadLayout& kind, Uint8 direction, bool pressed = true) {
    int button = direction == SDL_HAT_UP ? kind.upButton : kind.downButton;
    return button < 0 ? Pad(SDL_JOYHATMOTION, 0, pressed ? direction : SDL_HAT_CENTERED)
                      : Pad(pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, button, pressed);
}
// The events drained and a frame played; whether the game goes on.
static bool Play(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) {
        EXPECT_EQ(SDL_PushEvent(&event), 0);
    }
    bool running = ProgramIsRunning();
    StepFrame();
    return running;
}
static std::pair<int, int> Pointer() {
    int x = 0, y = 0;
    GamePointer(&x, &y);
    return {x, y};
}

// Each test plugs in two pads of the first kind here, the one every SDL reports a common pad as.
class PadTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        PlugIn(*KindsHere().front(), 2);
    }
    void TearDown() override {
        PlugIn(*KindsHere().front(), 0);
        AxisAtOpen = 0;
        GameTest::TearDown();
    }
    void PlugIn(const PadLayout& kind, int count) {
        ForgetPads();
        Plugged.assign(count, &kind);
    }
};

TEST_F(PadTest, TheDpadOrTheLeftStickHoldsUpOrDownAsTheArrowKeysDo) {
    const PadLayout& kind = *Plugged[0];
    const int stick = kind.paddleAxis, hat = SDL_JOYHATMOTION, axis = SDL_JOYAXISMOTION;
    const SDL_Event rest = Pad(axis, stick, 0);
    std::vector<SDL_Event> otherButtons;
    for (int button = 0; button < 11; ++button) {
        if (button != kind.backButton && button != kind.startButton) {
            otherButtons.push_back(Pad(SDL_JOYBUTTONDOWN, button, 1));
        }
    }
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        int moved;
        bool upKey = false;
        Sint16 atOpen = 0;
    } cases[] = {
        {"D-pad up", {Dpad(kind, SDL_HAT_UP)}, -10},
        {"D-pad down", {Dpad(kind, SDL_HAT_DOWN)}, 10},
        {"D-pad down with the Up key", {Dpad(kind, SDL_HAT_DOWN)}, 0, true},
        {"D-pad up with the Up key", {Dpad(kind, SDL_HAT_UP)}, -10, true},
        {"hat down and left", {Pad(hat, 0, SDL_HAT_LEFTDOWN)}, 10},
        {"the second pad", {Pad(hat, 0, SDL_HAT_UP, 1)}, -10},
        {"a third pad, not plugged in", {Pad(hat, 0, SDL_HAT_UP, 2)}, 0},
        {"a ninth pad", {Pad(hat, 0, SDL_HAT_UP, 8)}, 0},
        {"left stick just past the dead zone", {rest, Pad(axis, stick, -8192)}, -10},
        {"left stick at full tilt", {rest, Pad(axis, stick, 32767)}, 10},
        {"left stick within the dead zone", {Pad(axis, stick, -8191)}, 0},
        {"left stick pushed from the start", {Pad(axis, stick, 32767)}, 0, false, 32767},
        {"left stick pushed from the start, let go, pushed",
         {rest, Pad(axis, stick, 32767)},
         10,
         false,
         32767},
        {"every other button", otherButtons, 0},
        // What SDL reports of a pad unplugged while held: all let go and centred.
        {"unplugged",
         {Dpad(kind, SDL_HAT_UP), rest, Pad(axis, stick, -32768), Dpad(kind, SDL_HAT_UP, false),
          Pad(axis, stick, 0)},
         0},
    };
    Uint8* keys = SDL_GetKeyState(NULL);
    for (const auto& c : cases) {
        ForgetPads();
        AxisAtOpen = c.atOpen;
        keys[SDLK_UP] = c.upKey;
        PlayerPaddleRect.y = 200;
        EXPECT_TRUE(Play(c.events)) << c.what;
        Play({});
        EXPECT_EQ(PlayerPaddleRect.y, 200 + 2 * c.moved) << c.what << ", held two frames";
    }
    keys[SDLK_UP] = 0;
}

// A pixel a frame onto the marker column, marked there even at rest; at full tilt into the
// corner and no further; the mouse moved elsewhere takes the pointer back.
TEST_F(PadTest, TheRightStickMovesThePointerOntoTheMarkerAndTheMouseTakesItBack) {
    const int across = Plugged[0]->pointerAxisX, down = Plugged[0]->pointerAxisY;
    SDL_WarpMouse(110, 5);
    EnemyPaddleRect.x = 100; // its marker column is 120
    Play({Pad(SDL_JOYAXISMOTION, across, 0), Pad(SDL_JOYAXISMOTION, across, 9830)});
    for (int x = 111; x < 120; ++x) {
        ASSERT_EQ(PlayerScore, 0) << "at " << x;
        Play({});
    }
    EXPECT_EQ(PlayerScore, POINTS_PER_HIT);
    Play({Pad(SDL_JOYAXISMOTION, across, 0)});
    Play({});
    EXPECT_EQ(PixelAt(Backbuffer, 120, 5), WHITE);
    EXPECT_EQ(PixelAt(Backbuffer, 121, 6), BLACK);
    Play({Pad(SDL_JOYAXISMOTION, down, 0), Pad(SDL_JOYAXISMOTION, across, 32767),
          Pad(SDL_JOYAXISMOTION, down, 32767)});
    for (int frame = 0; frame < FPS / 2; ++frame) {
        Play({});
    }
    EXPECT_EQ(Pointer(), std::make_pair(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1));
    SDL_Event mouse = {};
    mouse.motion = {SDL_MOUSEMOTION, 0, 0, 40, 50, 0, 0};
    Play({Pad(SDL_JOYAXISMOTION, across, 0), Pad(SDL_JOYAXISMOTION, down, 0), mouse});
    EXPECT_NE(PixelAt(Backbuffer, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1), WHITE);
}

// On every kind of pad: the right stick points, across and down, from where it rests; a trigger
// resting at the end of its axis moves nothing; Back or Start alone does nothing, the two
// together end the game as Escape does (natively: a page has no end of its own).
TEST_F(PadTest, EveryKindPointsWithItsRightStickAndEndsWithBackAndStart) {
    for (const PadLayout* kind : KindsHere()) {
        PlugIn(*kind, 1);
        AxisAtOpen = -32768;
        SDL_Joystick* pad = SDL_JoystickOpen(0);
        ASSERT_EQ(
            &PadLayoutFor(kind->family, SDL_JoystickNumAxes(pad), SDL_JoystickNumButtons(pad)),
            kind);
        SDL_WarpMouse(200, 200);
        SDL_Event mouse = {};
        mouse.motion = {SDL_MOUSEMOTION, 0, 0, 200, 200, 0, 0};
        const int across = kind->pointerAxisX, down = kind->pointerAxisY;
        std::vector<SDL_Event> triggers = {mouse};
        for (int axis = 0; axis < 6; ++axis) {
            triggers.push_back(Pad(SDL_JOYAXISMOTION, axis, -32768));
        }
        EXPECT_TRUE(Play(triggers));
        Play({});
        EXPECT_EQ(Pointer(), std::make_pair(200, 200)) << kind->name << ": triggers at rest";
        Play({Pad(SDL_JOYAXISMOTION, across, 0), Pad(SDL_JOYAXISMOTION, across, 32767)});
        Play({Pad(SDL_JOYAXISMOTION, down, 0), Pad(SDL_JOYAXISMOTION, down, 16384)});
        EXPECT_EQ(Pointer(), std::make_pair(200 + 2 * PointerStep(32767), 200 + PointerStep(16384)))
            << kind->name;
        if (kind->backButton == NO_BUTTON) {
            continue;
        }
        const SDL_Event back = Pad(SDL_JOYBUTTONDOWN, kind->backButton, 1);
        const SDL_Event start = Pad(SDL_JOYBUTTONDOWN, kind->startButton, 1);
        EXPECT_TRUE(Play({back})) << kind->name << ": Back alone";
        EXPECT_TRUE(Play({Pad(SDL_JOYBUTTONUP, kind->backButton, 0), start}))
            << kind->name << ": Start alone";
        EXPECT_FALSE(Play({back})) << kind->name << ": Back and Start";
    }
}

// Steam shows a pad twice, as itself and as its Xbox pad: the two play as the pad alone. A
// window without the keyboard's focus takes nothing of any pad, and leaves the pointer be.
TEST_F(PadTest, AMirroredPadPlaysAsOneAndNoPadPlaysAWindowWithoutTheFocus) {
    const int across = Plugged[0]->pointerAxisX;
    SDL_WarpMouse(200, 200);
    std::vector<SDL_Event> tilt;
    for (Uint8 which : {0, 1}) {
        tilt.push_back(Pad(SDL_JOYAXISMOTION, across, 0, which));
        tilt.push_back(Pad(SDL_JOYAXISMOTION, across, 9830, which));
    }
    Play(tilt);
    EXPECT_EQ(Pointer().first, 201);
    SDL_Event focus = {};
    focus.active = {SDL_ACTIVEEVENT, 0, SDL_APPINPUTFOCUS};
    Play({focus, Pad(SDL_JOYAXISMOTION, Plugged[0]->paddleAxis, 0), Dpad(*Plugged[0], SDL_HAT_UP),
          Pad(SDL_JOYAXISMOTION, across, 32767)});
    EXPECT_EQ(Pointer().first, 201);
    EXPECT_EQ(PlayerPaddleRect.y, PLAYER_PADDLE_Y);
    focus.active.gain = 1;
    Play({focus});
    EXPECT_EQ(Pointer().first, 201 + PointerStep(32767));
    EXPECT_EQ(PlayerPaddleRect.y, PLAYER_PADDLE_Y - PLAYER_SPEED);
}
