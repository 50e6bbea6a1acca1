#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns pointer downs, moves and ups (the mouse's and each finger's) into
// the handlers' events: the handler under a pointer going down keeps it
// until it goes up (drags, the up, and a click when it goes up over the
// same handler); the mouse also hovers, entering and leaving handlers.
class PointerRouter {
public:
    void Down(int pointerId, const glm::vec2& position);
    void Move(int pointerId, const glm::vec2& position);
    void Up(int pointerId, const glm::vec2& position);

    // The pointer is down and was taken by an interface handler.
    bool IsCaptured(int pointerId) const;
    bool IsDown(int pointerId) const;

private:
    struct Pointer {
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        bool down = false;
        Ref<Component> pressed;
        Ref<Component> hovered;
    };

    static PointerEventData EventFor(int pointerId, const Pointer& pointer, const glm::vec2& position);
    void Hover(int pointerId, Pointer& pointer, const PointerEventData& event);

    std::map<int, Pointer> pointers_;
};

}  // namespace engine
