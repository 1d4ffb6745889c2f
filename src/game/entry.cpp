// Zarn Game on Linux: the process entry. The game reads graphics/ from its working directory. The
// installed game's launcher starts it in its data directory; a program with graphics/ beside it
// (the portable folder) moves there itself, started from a file manager, Steam or a terminal
// anywhere. A working directory that has graphics/ of its own wins.
#include "game.h"

#include "media/files.h"

#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

static bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

static void FindTheGamesFiles() {
    char program[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", program, sizeof program);
    if (IsFolder(GRAPHICS_DIR) || length <= 0 || length == sizeof program) {
        return;
    }
    std::string folder(program, length);
    folder.erase(folder.find_last_of('/') + 1);
    // Where it cannot go, the game stays and says which file it did not find.
    if (IsFolder(folder + GRAPHICS_DIR) && chdir(folder.c_str()) != 0) {
        return;
    }
}

int main(int argc, char* argv[]) {
    FindTheGamesFiles();
    return SDL_main(argc, argv);
}
