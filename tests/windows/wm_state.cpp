// The one duty of a window manager that Wine waits for: WM_STATE on each top-level window,
// NormalState once it is mapped, gone once it is unmapped. Wine hides a window only after the
// window manager has said it is shown, and shows it again only after it has said it is gone,
// waiting up to two seconds each time; on the Wine session's bare X server nobody says either,
// so every game that ends would wait out those two seconds. Nothing is reparented, moved or
// decorated: the game's window stays where and as Wine puts it.
// zarn_wm_state   on $DISPLAY, until that X server goes away
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

namespace {

// A window may be gone by the time its event is read: that is no fault.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "zarn_wm_state: cannot open display %s\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (;;) { // XNextEvent ends the program when the server goes
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            const long normal[2] = {NormalState, None};
            XChangeProperty(display, event.xmap.window, wmState, wmState, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(normal), 2);
        } else if (event.type == UnmapNotify) {
            XDeleteProperty(display, event.xunmap.window, wmState);
        }
        XFlush(display);
    }
}
