#pragma once

#include <set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

// A control that pointers work (buttons, sliders): interactable unless
// switched off or under a canvas group that is not interactable; it tints
// its target graphic for its state (normal, highlighted under the mouse,
// pressed, disabled).
class Selectable : public Component, public PointerHandler {
public:
    Selectable() = default;
    Selectable(const Selectable& other);  // settings only

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own setting and every enabled canvas group above it agree.
    bool IsInteractable() const;

    // The graphic tinted; none set: the control's own choice (see the control).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }

    bool isPressed() const { return !pressingPointers_.empty() && IsInteractable(); }
    bool isHighlighted() const { return hovered_ && IsInteractable(); }

    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups change without telling their controls: look again each frame.
    void Update() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    virtual Graphic* DefaultTargetGraphic() const;
    void RefreshTint() const;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    std::set<int> pressingPointers_;
    bool hovered_ = false;
};

}  // namespace engine
