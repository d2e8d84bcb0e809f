#include "engine/core/Object.h"

namespace engine {
namespace {
int g_NextInstanceId = 1;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : m_Name(std::move(name)), m_InstanceId(g_NextInstanceId++), m_Life(std::make_shared<Life>()) {}

Object::~Object() { m_Life->Alive = false; }

std::string Object::ToString() const { return m_Name + " (" + TypeLabel() + ")"; }

}  // namespace engine
