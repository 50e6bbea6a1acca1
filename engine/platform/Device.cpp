#include "engine/platform/Device.h"

#include <SDL.h>

namespace engine {

void Device::KeepBackButton() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

}  // namespace engine
