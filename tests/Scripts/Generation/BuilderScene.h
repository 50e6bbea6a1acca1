/*
 * Wires a map builder to a root object of its own, optionally filled beforehand, for tests that
 * need pieces already in place. The struct keeps plain pointers and destroys nothing itself.
 */
#pragma once

#include "Scripts/Building/PoolMapBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// A builder with a build root holding `children` built objects.
struct BuilderScene {
    explicit BuilderScene(int children = 0) {
        builder = engine::GameObject::Create("Builder")->AddComponent<PoolMapBuilder>();
        root = engine::GameObject::Create("BuildRoot")->transform();
        builder->buildRoot = root;
        for (int i = 0; i < children; ++i) engine::GameObject::Create("Built")->transform()->SetParent(root);
    }

    PoolMapBuilder* builder = nullptr;
    engine::Transform* root = nullptr;
};
