/*
 * Runs the stage banner as a single coroutine that drives the group's alpha, with the text object
 * active only while a banner runs.
 */
#include "Scripts/Game/StageTitleUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void StageTitleUI::ShowStage(int stageNo) {
    // A finished banner leaves the text object inactive, so it is switched on again before the new
    // run.
    if (stageText) stageText->gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(ShowRoutine(stageNo));
}

void StageTitleUI::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

engine::Routine StageTitleUI::ShowRoutine(int stageNo) {
    if (stageText) stageText->SetText("STAGE " + std::to_string(stageNo));
    SetAlpha(0.0f);
    float t = 0.0f;
    do {
        // Time is added before alpha is set, so the last pass lands on full alpha: frames of 0.4 s
        // give 0.4, 0.8, then 1.2 clamped to 1.
        t += engine::Time::deltaTime();
        SetAlpha(std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    } while (t < 1.0f);

    co_await engine::WaitForSeconds(2.0);

    t = 0.0f;
    do {
        t += engine::Time::deltaTime();
        SetAlpha(1.0f - std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    } while (t < 1.0f);

    if (stageText) stageText->gameObject()->SetActive(false);
}
