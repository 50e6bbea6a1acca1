#pragma once

#include <string>
#include <vector>

// Drives the front end to one of its screens for an offscreen screenshot by
// calling the operations its buttons call: "title", "select", "loading",
// "stage", "menu" or "clear". Ticked once a frame by the game loop.
class ShotDirector {
public:
    explicit ShotDirector(std::string show, int stage) : show_(std::move(show)), stage_(stage) {}

    // The screens it can drive to, in the order a player meets them.
    static const std::vector<std::string>& Screens();

    // True once the screen asked for stands and has settled.
    bool Tick();

private:
    bool InTitle();
    bool InStage();

    std::string show_;
    int stage_;
    int frame_ = 0;
    int settledAt_ = -1;
    int loadedAt_ = -1;
    bool titleActed_ = false;
    bool stageActed_ = false;
};
