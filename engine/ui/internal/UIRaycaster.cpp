#include "engine/ui/internal/UIRaycaster.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/internal/UITreeWalker.h"

namespace engine {
namespace {

struct Candidate {
    RaycastResult result;
    int canvasPosition = 0;
};

}  // namespace

std::vector<RaycastResult> UIRaycaster::RaycastAll(const glm::vec2& screenPoint) {
    std::vector<Candidate> candidates;
    const std::vector<Canvas*> canvases = Canvas::rootCanvases();
    for (size_t c = 0; c < canvases.size(); ++c) {
        const Canvas& canvas = *canvases[c];
        const float scale = canvas.scaleFactor();
        int depth = 0;
        UITreeWalker::Walk(canvas, [&](const UIElement& element) {
            for (Graphic* graphic : element.object->GetComponents<Graphic>()) {
                if (!graphic->enabled()) continue;
                const int graphicDepth = depth++;
                if (!graphic->raycastTarget() || !element.blocksRaycasts || element.alpha <= 0.0f) continue;
                if (!graphic->Hits(screenPoint, element.rect, scale)) continue;
                RaycastResult hit;
                hit.gameObject = element.object;
                hit.graphic = graphic;
                hit.depth = graphicDepth;
                hit.sortingOrder = canvas.sortingOrder();
                hit.screenPosition = screenPoint;
                candidates.push_back({hit, static_cast<int>(c)});
            }
        });
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.canvasPosition != b.canvasPosition) return a.canvasPosition > b.canvasPosition;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    for (Candidate& candidate : candidates) {
        candidate.result.index = static_cast<int>(results.size());
        results.push_back(candidate.result);
    }
    return results;
}

Component* UIRaycaster::HandlerFor(const RaycastResult& hit) {
    for (const Transform* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components())
            if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) return component.get();
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}

Component* UIRaycaster::HandlerAt(const glm::vec2& screenPoint) {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : HandlerFor(hits.front());
}

}  // namespace engine
