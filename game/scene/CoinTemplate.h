#pragma once

namespace engine {
class GameObject;
}

// The template "CoinUI": the golden coin sprite that flies a reward to the money counter.
class CoinTemplate {
public:
    static constexpr const char* k_Name = "CoinUI";

    static void Register();
    static void Build(engine::GameObject& i_Root);
};
