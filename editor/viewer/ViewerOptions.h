#pragma once

#include <string>

// The viewer's command line: which map to show and how.
//   viewer --stage N | --map NAME | --file PATH
//          [--screenshot PATH] [--frames N] [--width W] [--height H]
//          [--eye X,Y,Z --look X,Y,Z] [--walk]
//          [--pool-view K] [--ride K [--ride-seconds S]]
struct ViewerOptions {
    int stage = 0;
    std::string map;
    std::string file;
    std::string screenshot;  // render, save this PNG and exit
    int frames = 0;          // frames to run before the screenshot (or at all)
    bool hasEye = false;  // --eye X,Y,Z --look X,Y,Z: a camera of one's own
    float eye[3] = {0, 0, 0};
    float look[3] = {0, 0, 0};
    bool walk = false;    // the player walks the map instead of the free-fly camera
    int poolView = -1;    // the camera over large pool K, looking at its slides
    int ride = -1;        // the player rides slide K (walks the map)
    float rideSeconds = 9.0f;  // into the ride before the screenshot
    int width = 1280;
    int height = 720;

    // ok is false (with a message on stderr) for a bad or missing argument.
    static ViewerOptions Parse(int argc, char** argv, bool& ok);
    static const char* Usage();
};
