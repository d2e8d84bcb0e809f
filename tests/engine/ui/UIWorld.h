#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

// A headless scene with an event system and one canvas over a 1080x1920 screen, so that canvas
// units are screen pixels; helpers to add rectangles and to work a pointer.
class UIWorld : public testing::Test {
protected:
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::Input& input = engine::Input::Of(scene);
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        events = scene.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = scene.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    }

    // A rectangle of this size centred in its parent (the canvas unless given).
    engine::RectTransform* AddRect(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* object =
            scene.CreateGameObject(name, &(parent ? parent : &canvas->gameObject())->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    engine::Image* AddImage(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        return AddRect(name, size, parent)->gameObject().AddComponent<engine::Image>();
    }

    void Press(engine::Vector2 at) {
        input.PressPointer(0, at);
        runner.Step();
    }
    void MoveTo(engine::Vector2 at) {
        input.MovePointer(0, at);
        runner.Step();
    }
    void Release() {
        input.ReleasePointer(0);
        runner.Step();
    }
};
