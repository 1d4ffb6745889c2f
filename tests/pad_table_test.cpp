// The pads players own, as their kernel drivers report them and classic SDL 1.2 numbers what
// they report, against the axes and buttons the game reads of each.
#include "media/pad.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <algorithm>
#include <vector>

// What a pad's kernel driver reports (linux/input-event-codes.h): which of its absolute axes are
// its right stick, which of its buttons Back and Start, and all its axes and buttons.
const struct KernelPad {
    const char* pad;
    struct {
        int rightX, rightY, back, start;
    } uses;
    std::vector<int> axes, buttons;
} KERNEL_PADS[] = {
    // drivers/input/joystick/xpad.c: xpad_abs, xpad_abs_triggers, xpad_abs_pad; xpad_common_btn,
    // xpad360_btn, and for a wireless Xbox 360 pad xpad_btn_pad.
    {"Xbox 360 or One pad, Steam's",
     {ABS_RX, ABS_RY, BTN_SELECT, BTN_START},
     {ABS_X, ABS_Y, ABS_RX, ABS_RY, ABS_HAT0X, ABS_HAT0Y, ABS_Z, ABS_RZ},
     {BTN_A, BTN_B, BTN_X, BTN_Y, BTN_START, BTN_SELECT, BTN_THUMBL, BTN_THUMBR, BTN_TL, BTN_TR,
      BTN_MODE}},
    {"wireless Xbox 360 pad",
     {ABS_RX, ABS_RY, BTN_SELECT, BTN_START},
     {ABS_X, ABS_Y, ABS_RX, ABS_RY, ABS_HAT0X, ABS_HAT0Y, ABS_Z, ABS_RZ},
     {BTN_A, BTN_B, BTN_X, BTN_Y, BTN_START, BTN_SELECT, BTN_THUMBL, BTN_THUMBR, BTN_TL, BTN_TR,
      BTN_MODE, BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY2, BTN_TRIGGER_HAPPY3, BTN_TRIGGER_HAPPY4}},
    // drivers/hid/hid-playstation.c: ps_gamepad_create.
    {"DualShock 4 or DualSense",
     {ABS_RX, ABS_RY, BTN_SELECT, BTN_START},
     {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y},
     {BTN_WEST, BTN_SOUTH, BTN_EAST, BTN_NORTH, BTN_TL, BTN_TR, BTN_TL2, BTN_TR2, BTN_SELECT,
      BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR}},
    // drivers/hid/hid-nintendo.c: joycon_input_create, joycon_button_inputs_l and _r.
    {"Switch Pro Controller",
     {ABS_RX, ABS_RY, BTN_SELECT, BTN_START},
     {ABS_X, ABS_Y, ABS_HAT0X, ABS_HAT0Y, ABS_RX, ABS_RY},
     {BTN_SELECT, BTN_Z, BTN_THUMBL, BTN_TL, BTN_TL2, BTN_START, BTN_MODE, BTN_THUMBR, BTN_SOUTH,
      BTN_EAST, BTN_NORTH, BTN_WEST, BTN_TR, BTN_TR2}},
    // drivers/hid/hid-input.c, a DualShock 4's HID descriptor: X Y Z Rz the sticks, Rx Ry the
    // triggers; HID buttons 1 to 14 of a gamepad as the codes from BTN_GAMEPAD on, whatever their
    // names: Share, the 9th, is BTN_TL2, and Options BTN_TR2.
    {"DualShock 4 as a plain HID pad",
     {ABS_Z, ABS_RZ, BTN_TL2, BTN_TR2},
     {ABS_X, ABS_Y, ABS_Z, ABS_RZ, ABS_HAT0X, ABS_HAT0Y, ABS_RX, ABS_RY},
     {BTN_A, BTN_B, BTN_C, BTN_X, BTN_Y, BTN_Z, BTN_TL, BTN_TR, BTN_TL2, BTN_TR2, BTN_SELECT,
      BTN_START, BTN_MODE, BTN_THUMBL}},
    // hid-input.c, a USB pad's X Y Z Rz and 12 buttons of a joystick, from BTN_JOYSTICK on; the
    // 9th and 10th are printed Select and Start.
    {"generic USB pad",
     {ABS_Z, ABS_RZ, BTN_BASE3, BTN_BASE4},
     {ABS_X, ABS_Y, ABS_Z, ABS_RZ, ABS_HAT0X, ABS_HAT0Y},
     {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2, BTN_TOP, BTN_TOP2, BTN_PINKIE, BTN_BASE, BTN_BASE2,
      BTN_BASE3, BTN_BASE4, BTN_BASE5, BTN_BASE6}},
};

// Classic SDL 1.2's numbers for the pad's codes: the axes in code order without the hats; the
// buttons from BTN_JOYSTICK on in code order, then those below it.
static std::vector<int> SdlOrder(std::vector<int> codes, bool buttons) {
    auto hat = [](int code) { return code >= ABS_HAT0X && code <= ABS_HAT3Y; };
    if (!buttons) {
        codes.erase(std::remove_if(codes.begin(), codes.end(), hat), codes.end());
    }
    auto key = [&](int code) { return buttons && code < BTN_JOYSTICK ? code + KEY_MAX : code; };
    std::sort(codes.begin(), codes.end(), [&](int a, int b) { return key(a) < key(b); });
    return codes;
}
static int SdlNumber(const std::vector<int>& order, int code) {
    return int(std::find(order.begin(), order.end(), code) - order.begin());
}

TEST(PadTable, EveryKernelPadPointsWithItsRightStickAndEndsWithBackAndStart) {
    for (const KernelPad& pad : KERNEL_PADS) {
        std::vector<int> axes = SdlOrder(pad.axes, false), buttons = SdlOrder(pad.buttons, true);
        const PadLayout& kind = PadLayoutFor(LINUX_GAMEPAD, axes.size(), buttons.size());
        EXPECT_EQ(kind.paddleAxis, SdlNumber(axes, ABS_Y)) << pad.pad;
        EXPECT_EQ(kind.pointerAxisX, SdlNumber(axes, pad.uses.rightX)) << pad.pad;
        EXPECT_EQ(kind.pointerAxisY, SdlNumber(axes, pad.uses.rightY)) << pad.pad;
        EXPECT_EQ(kind.backButton, SdlNumber(buttons, pad.uses.back)) << pad.pad;
        EXPECT_EQ(kind.startButton, SdlNumber(buttons, pad.uses.start)) << pad.pad;
    }
}
