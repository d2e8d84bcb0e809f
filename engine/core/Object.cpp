/*
 * Gives each object the next id from the engine context and a shared life flag, which the
 * destructor clears for surviving handles.
 */
#include "engine/core/Object.h"

#include "engine/core/EngineContext.h"

namespace engine {

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : m_Name(std::move(name)), m_InstanceId(EngineContext::Current().NextInstanceId++), m_Life(std::make_shared<Life>()) {}

Object::~Object() { m_Life->Alive = false; }

std::string Object::ToString() const { return m_Name + " (" + TypeLabel() + ")"; }

}  // namespace engine
