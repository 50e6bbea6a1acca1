/*
 * Runs the interface pass: immediate-mode callbacks collect labels, then, when drawing, canvases
 * and labels become draw lists for the GL renderer, and the ImGui layer comes last. With a render
 * system its overlay hook starts the pass; without one, Render does. ConnectTo installs that hook
 * and the window listener, from Init or later from SampleInput, and Shutdown takes them out again.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GLErrorCheck.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGUI.h"
#include "engine/ui/internal/GLUIRenderer.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/ImGuiLayer.h"
#include "engine/ui/internal/PointerRouter.h"
#include "engine/ui/internal/TextLayout.h"
#include "engine/ui/internal/UIDrawList.h"
#include "engine/ui/internal/UITreeWalker.h"
#include "engine/ui/internal/WindowPointerInput.h"

namespace engine {
namespace {

// Kept outside the system, so the size can be set before Init and outlasts a shutdown.
glm::vec2& HeadlessScreen() {
    static glm::vec2 size{1280.0f, 720.0f};
    return size;
}

void Populate(const Canvas& canvas, UIDrawList& out) {
    const float scale = canvas.scaleFactor();
    UITreeWalker::Walk(canvas, [&](const UIElement& element) {
        if (element.alpha <= 0.0f) return;
        for (const Graphic* graphic : element.object->GetComponents<Graphic>())
            if (graphic->enabled()) graphic->Populate(out, element.rect, scale, element.alpha);
    });
}

}  // namespace

UISystem* UISystem::Init() {
    if (!Engine::Exists()) {
        Debug::LogError("UISystem::Init: no engine is running");
        return nullptr;
    }
    if (UISystem* running = Current()) return running;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<UISystem> system(new UISystem());
    Engine::Current().AddModule(system);
    if (RenderSystem* render = RenderSystem::Current()) system->ConnectTo(*render);
    return system.get();
}

UISystem* UISystem::Current() { return Engine::Exists() ? Engine::Current().GetModule<UISystem>() : nullptr; }

glm::vec2 UISystem::ScreenSize() {
    const RenderSystem* render = RenderSystem::Current();
    return render ? glm::vec2(static_cast<float>(render->width()), static_cast<float>(render->height()))
                  : HeadlessScreen();
}

void UISystem::SetHeadlessScreenSize(const glm::vec2& size) {
    if (size.x < 1.0f || size.y < 1.0f) {
        Debug::LogError("UISystem::SetHeadlessScreenSize: " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                        " refused (each side must be at least 1)");
        return;
    }
    HeadlessScreen() = size;
}

// windowInput_ holds on to the router, so pointers_ must stay declared before it: members are
// built in declaration order and destroyed in reverse.
UISystem::UISystem()
    : pointers_(std::make_unique<PointerRouter>()),
      windowInput_(std::make_unique<WindowPointerInput>(*pointers_)),
      imgui_(std::make_unique<ImGuiLayer>()),
      labelList_(std::make_unique<UIDrawList>()) {}

// Defined here, where the types that the header only forward-declares are complete, as unique_ptr
// needs to delete them.
UISystem::~UISystem() = default;

// Both callbacks capture this, so they must be removed before the system goes away.
void UISystem::ConnectTo(RenderSystem& render) {
    connected_ = &render;
    overlayId_ = render.AddOverlay([this] { RunPass(!connected_->isHeadless()); });
    listenerId_ = render.windowEvents().Add([this](const WindowEvent& event) {
        windowInput_->Handle(event);
        imgui_->Handle(event);
    });
}

void UISystem::SampleInput() {
    // Catches a render system started after Init; once connected, this does nothing.
    if (RenderSystem* render = RenderSystem::Current(); render && !connected_) ConnectTo(*render);
}

// Without a render system to call the overlay, the pass runs here, undrawn.
void UISystem::Render() {
    if (!connected_) RunPass(false);
}

void UISystem::EndFrame() {
    if (renderer_) renderer_->CollectUnused();
}

void UISystem::Shutdown() {
    // connected_ may point to a render system that is already gone, so it is compared with the
    // current one before it is used.
    if (connected_ && RenderSystem::Current() == connected_) {
        connected_->RemoveOverlay(overlayId_);
        connected_->windowEvents().Remove(listenerId_);
    }
    connected_ = nullptr;
    // The render system may have closed the window, and its context, first.
    const RenderSystem* render = RenderSystem::Current();
    const bool hasContext = render && !render->isHeadless();
    imgui_->Shutdown(hasContext);
    // Has to come before the reset: without a context, the renderer's destructor has no GL to
    // call.
    if (renderer_ && !hasContext) renderer_->Abandon();
    renderer_.reset();
}

int UISystem::AddGuiCallback(std::function<void()> onGUI) {
    guiCallbacks_.emplace_back(nextCallbackId_, std::move(onGUI));
    // Returns the id just stored, then moves on: 1, 2, 3, and a removed id is not given out again.
    return nextCallbackId_++;
}

void UISystem::RemoveGuiCallback(int id) {
    std::erase_if(guiCallbacks_, [id](const auto& entry) { return entry.first == id; });
}

bool UISystem::AddLabel(GUILabel label) {
    if (!inGuiPass_) return false;
    labels_.push_back(std::move(label));
    return true;
}

void UISystem::RunImmediateGUI() {
    labels_.clear();
    inGuiPass_ = true;
    ImmediateGUI::CallAll();
    // A copy, so callbacks may add or remove entries while it runs. One added now first runs in
    // the next pass; one removed now may still run in this one.
    const auto callbacks = guiCallbacks_;
    for (const auto& [id, onGUI] : callbacks) onGUI();
    inGuiPass_ = false;
    // The finished set is kept apart, so readers of lastLabels() do not see a half-filled list
    // during the next pass.
    lastLabels_ = labels_;
}

void UISystem::RunPass(bool draw) {
    // Comes first because drawing uses the labels it collects. The callbacks still see the
    // previous pass's stats, which are reset only afterwards.
    RunImmediateGUI();
    stats_ = UIStats{};
    stats_.labels = static_cast<int>(lastLabels_.size());
    if (draw) Draw();
    imgui_->Frame(ScreenSize(), Time::unscaledDeltaTime(), draw);
}

void UISystem::BuildLabels(UIDrawList& out) const {
    const std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    for (const GUILabel& label : lastLabels_) {
        const LabelStyle& style = label.style;
        const TextSettings settings{style.fontSize, style.alignment, style.wrap, 1.0f};
        const auto emit = [&](const glm::vec2& offset, const glm::vec4& color) {
            const Color32 packed = UIDrawList::Pack(color);
            if (packed.w == 0) return;
            TextLayout::Arrange(*font, label.text, label.rect, settings, GlyphAtlas::Shared(),
                                [&](const Rect& glyph, const AtlasGlyph& placed) {
                                    // Drops glyphs that start at or below the rectangle's bottom;
                                    // one that starts above it is kept whole. The test uses the
                                    // position without the offset, so shadow and text lose the
                                    // same glyphs.
                                    if (glyph.y >= label.rect.yMax()) return;
                                    out.AddGlyph(Rect(glyph.x + offset.x, glyph.y + offset.y, glyph.width, glyph.height),
                                                 placed.uvMin, placed.uvMax, packed);
                                });
        };
        // The shadow goes into the list first so that the text lies over it.
        if (style.shadowColor.w > 0.0f) emit(glm::vec2(1.0f), style.shadowColor);
        emit(glm::vec2(0.0f), style.color);
    }
}

bool UISystem::EnsureRenderer() {
    // A failure is remembered, so the shader is not rebuilt and the error not logged again on
    // every frame.
    if (renderer_ || rendererFailed_) return renderer_ != nullptr;
    std::string error;
    renderer_ = GLUIRenderer::Create(error);
    if (!renderer_) {
        rendererFailed_ = true;
        Debug::LogError("UISystem: the interface shader could not be built: " + error);
    }
    return renderer_ != nullptr;
}

void UISystem::BuildFrame() {
    const std::vector<Canvas*> canvases = Canvas::rootCanvases();
    canvasLists_.resize(canvases.size());
    // Reset here as well as in RunPass, since BuildFrame can be called alone and would otherwise
    // add to the last count.
    stats_.quads = 0;
    for (size_t i = 0; i < canvases.size(); ++i) {
        canvasLists_[i].Clear();
        Populate(*canvases[i], canvasLists_[i]);
        stats_.quads += canvasLists_[i].quadCount();
    }
    labelList_->Clear();
    BuildLabels(*labelList_);
    stats_.quads += labelList_->quadCount();
    stats_.canvases = static_cast<int>(canvases.size());
}

void UISystem::Draw() {
    // Runs before the renderer check, so the lists and quad counts are filled even if the renderer
    // could not be created.
    BuildFrame();
    GLErrorCheck::Pass pass("interface");
    if (!EnsureRenderer()) return;
    renderer_->Begin(glm::ivec2(ScreenSize()));
    for (size_t i = 0; i < canvasLists_.size(); ++i) stats_.drawCalls += renderer_->Draw(canvasLists_[i], i);
    // The labels take the index after the last canvas: three canvases use 0 to 2, the labels 3.
    stats_.drawCalls += renderer_->Draw(*labelList_, canvasLists_.size());
    renderer_->End();
}

}  // namespace engine
