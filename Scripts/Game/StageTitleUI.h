#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The stage title shown when a stage has loaded: "STAGE n" fades in over
// about a second, holds for two and fades out over about a second.
class StageTitleUI : public engine::Behaviour<StageTitleUI> {
public:
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Cuts an earlier banner short and starts again with this number.
    void ShowStage(int stageNo);

private:
    engine::Routine ShowRoutine(int stageNo);
    void SetAlpha(float alpha);
};
