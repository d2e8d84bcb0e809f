#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/FloorGrid.h"
#include "game/scene/Layers.h"

#include <gtest/gtest.h>

#include <string>

namespace level_tests {

// An arena of boxes on the arena layer, with its floor at height 0: a floor from -5 to 5 on both
// axes, a gap, a second floor from 9 to 15 along x; a low tile and a wall on the first floor, a
// shallow "Out" zone of its own at z = 20 and the deep one under everything.
class BoxArena : public testing::Test {
protected:
    BoxArena() {
        using engine::Vector3;
        Box("Ground", "Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
        Box("Ground", "Island", Vector3(12.0f, -0.5f, 0.0f), Vector3(6.0f, 1.0f, 6.0f));
        Box("Tile", "Obstacle", Vector3(2.0f, 0.1f, 2.0f), Vector3(1.0f, 0.2f, 1.0f));
        Box("Untagged", "Wall", Vector3(-2.0f, 0.5f, -2.0f), Vector3(1.0f, 1.0f, 1.0f));
        Box("Out", "ShallowOut", Vector3(0.0f, -1.5f, 20.0f), Vector3(4.0f, 1.0f, 4.0f));
        Box("Out", "Out", Vector3(0.0f, -8.0f, 0.0f), Vector3(200.0f, 1.0f, 200.0f));
        m_Runner.Step(1);
        m_Grid.Reset(Vector3(0.0f));
    }

    engine::GameObject& Box(const std::string& i_Tag, const std::string& i_Name, const engine::Vector3& i_Position,
                            const engine::Vector3& i_Size) {
        engine::GameObject* box = m_Runner.scene().CreateGameObject(i_Name);
        box->SetTag(i_Tag);
        box->SetLayer(Layers::k_Arena);
        box->transform().SetPosition(i_Position);
        box->AddComponent<engine::BoxCollider>()->SetSize(i_Size);
        return *box;
    }

    engine::HeadlessRunner m_Runner;
    FloorGrid m_Grid{m_Runner.scene()};
};

}  // namespace level_tests
