#include "engine/core/Log.h"

int main() {
    engine::Debug::Log("Pool Hall");
    return 0;
}
