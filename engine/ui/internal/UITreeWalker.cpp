#include "engine/ui/internal/UITreeWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Visit(GameObject& object, UIElement element, float scale, const std::function<void(const UIElement&)>& visit) {
    if (!object.activeSelf()) return;
    element.object = &object;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        element.alpha *= group->alpha();
        element.blocksRaycasts = element.blocksRaycasts && group->blocksRaycasts();
    }
    visit(element);
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        GameObject& child = *transform->GetChild(i)->gameObject();
        UIElement inner = element;
        if (const RectTransform* rect = child.GetComponent<RectTransform>()) inner.rect = rect->LayoutIn(element.rect, scale);
        Visit(child, inner, scale, visit);
    }
}

}  // namespace

void UITreeWalker::Walk(const Canvas& canvas, const std::function<void(const UIElement&)>& visit) {
    UIElement root;
    root.rect = canvas.pixelRect();
    Visit(*canvas.gameObject(), root, canvas.scaleFactor(), visit);
}

}  // namespace engine
