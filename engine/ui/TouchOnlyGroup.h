#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CanvasGroup;

// Shows its element and everything below it only while touch is the input
// in use (Input::touchInUse), through a canvas group of its own object
// (added when missing): hidden, the element draws nothing and lets
// pointers through. Activating and deactivating the object still shows
// and hides it as ever; this only hides it further.
class TouchOnlyGroup final : public Behaviour<TouchOnlyGroup> {
public:
    TouchOnlyGroup() = default;
    TouchOnlyGroup(const TouchOnlyGroup& other) = default;

    bool shown() const { return shown_; }

    void Awake() override;
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();

    Ref<CanvasGroup> group_;
    bool shown_ = false;
};

}  // namespace engine
