/*
 * Maps the platform layer's window events to raw events, at most one for each. Translate chooses a
 * helper by kind, Of fills in the parts common to all of them, and the metrics turn top-left
 * points or fractions into pixels from the bottom-left corner. Only keys outside the table and
 * events of kind Other yield nothing.
 */
#include "engine/input/internal/WindowInputTranslator.h"

#include "engine/input/internal/InputFrameState.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSettings.h"

namespace engine {
namespace {

using Metrics = WindowInputTranslator::Metrics;

// The height is subtracted from after scaling, because it is in pixels: at scale 1.5 and 900
// pixels high, a y of 100 points becomes 750.
glm::vec2 PointToPixel(const glm::vec2& point, const Metrics& metrics) {
    return {point.x * metrics.pixelsPerPoint.x, metrics.pixels.y - point.y * metrics.pixelsPerPoint.y};
}

// y is flipped while still a fraction, so 0 at the top becomes the full pixel height and 1 at the
// bottom becomes 0.
glm::vec2 FractionToPixel(const glm::vec2& fraction, const Metrics& metrics) {
    return {fraction.x * metrics.pixels.x, (1.0f - fraction.y) * metrics.pixels.y};
}

// Carries fromTouch over for every kind, which lets InputFrameState tell real mouse use from mouse
// events made up from touches.
RawInputEvent Of(RawInputKind kind, const WindowEvent& event) {
    RawInputEvent out;
    out.kind = kind;
    out.fromTouch = event.fromTouch;
    return out;
}

std::optional<RawInputEvent> Key(const WindowEvent& event) {
    if (!InputFrameState::InRange(event.key)) return std::nullopt;
    RawInputEvent out = Of(RawInputKind::Key, event);
    out.code = event.key;
    out.down = event.down;
    return out;
}

// The button index is passed on as it is; InputFrameState ignores one outside its range.
RawInputEvent Button(const WindowEvent& event, const Metrics& metrics) {
    RawInputEvent out = Of(RawInputKind::MouseButton, event);
    out.code = event.button;
    out.down = event.down;
    out.position = PointToPixel(event.position, metrics);
    return out;
}

RawInputEvent Motion(const WindowEvent& event, const Metrics& metrics) {
    RawInputEvent out = Of(RawInputKind::MouseMotion, event);
    out.position = PointToPixel(event.position, metrics);
    // Scaled like a position but not offset by the height: 10 points down at scale 2 is -20 pixels
    // in y.
    out.delta = {event.delta.x * metrics.pixelsPerPoint.x, -event.delta.y * metrics.pixelsPerPoint.y};
    return out;
}

// Scroll amounts are not distances in the window, so the metrics play no part.
RawInputEvent Wheel(const WindowEvent& event) {
    RawInputEvent out = Of(RawInputKind::MouseWheel, event);
    out.delta = event.delta;
    return out;
}

RawInputEvent Finger(RawInputKind kind, const WindowEvent& event, const Metrics& metrics) {
    RawInputEvent out = Of(kind, event);
    out.finger = event.finger;
    out.position = FractionToPixel(event.position, metrics);
    return out;
}

}  // namespace

// Without a render system the default window size is used and the scale stays at 1. Otherwise the
// scale is the frame size over the window's point size.
Metrics WindowInputTranslator::CurrentMetrics() {
    Metrics metrics;
    const WindowSettings defaults;
    metrics.pixels = glm::vec2(static_cast<float>(defaults.width), static_cast<float>(defaults.height));
    RenderSystem* render = RenderSystem::Current();
    if (!render) return metrics;
    metrics.pixels = glm::vec2(static_cast<float>(render->width()), static_cast<float>(render->height()));
    const glm::ivec2 points = render->window().pointSize();
    // A side of zero points would make the division invalid, so the scale of 1 is kept then.
    if (points.x > 0 && points.y > 0) metrics.pixelsPerPoint = metrics.pixels / glm::vec2(points);
    return metrics;
}

std::optional<RawInputEvent> WindowInputTranslator::Translate(const WindowEvent& event, const Metrics& metrics) {
    switch (event.kind) {
        case WindowEventKind::Key: return Key(event);
        case WindowEventKind::MouseButton: return Button(event, metrics);
        case WindowEventKind::MouseMotion: return Motion(event, metrics);
        case WindowEventKind::MouseWheel: return Wheel(event);
        case WindowEventKind::FingerDown: return Finger(RawInputKind::FingerDown, event, metrics);
        case WindowEventKind::FingerMotion: return Finger(RawInputKind::FingerMotion, event, metrics);
        case WindowEventKind::FingerUp: return Finger(RawInputKind::FingerUp, event, metrics);
        case WindowEventKind::FocusLost: return Of(RawInputKind::FocusLost, event);
        case WindowEventKind::Other: return std::nullopt;
    }
    // Reached only if kind holds a value outside the cases above.
    return std::nullopt;
}

}  // namespace engine
