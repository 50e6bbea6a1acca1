#pragma once

#include <string>
#include <string_view>
#include <vector>

// Drives the front end to one of its screens for an offscreen screenshot by
// calling the operations its buttons call: "title", "select", "loading",
// "stage", "menu", "clear" or "picker" (the developer's map picker with its
// first map built). With the prefix "touch-" ("touch-stage") a finger
// touches the screen first, so that the screen shows what a touch player
// sees (the touch controls, the touch hints). Ticked once a frame by the
// game loop.
class ShotDirector {
public:
    ShotDirector(std::string show, int stage);

    // The screens it can drive to, in the order a player meets them.
    static const std::vector<std::string>& Screens();
    // One of the screens, with or without the touch prefix.
    static bool IsScreen(const std::string& show);
    static constexpr std::string_view kTouchPrefix = "touch-";

    // True once the screen asked for stands and has settled.
    bool Tick();

private:
    bool InTitle();
    bool InStage();
    bool InPicker();

    std::string show_;
    int stage_;
    bool touch_ = false;
    int frame_ = 0;
    int settledAt_ = -1;
    int loadedAt_ = -1;
    bool titleActed_ = false;
    bool stageActed_ = false;
    bool pickerActed_ = false;
};
