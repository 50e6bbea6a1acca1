#pragma once

#include <string>

namespace engine {

// Facts about the running application's place on this machine.
class Application {
public:
    // The folder for the game's own saved files: $XDG_DATA_HOME/poolhall, or
    // ~/.local/share/poolhall; SetPersistentDataPath replaces it (tests), an
    // empty path restores the default.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // Ends the game: the running engine stops after the current frame. With
    // no engine running it only logs a warning.
    static void Quit();
};

}  // namespace engine
