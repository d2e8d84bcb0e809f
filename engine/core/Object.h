#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of everything the scene owns: a name and an id, and a life flag that `Ref` reads so that a
// destroyed object reads as empty instead of dangling.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int GetInstanceID() const { return m_InstanceId; }
    // "name (TypeName)", the text form log lines show.
    virtual std::string ToString() const;

    struct Life {
        bool Alive = true;
    };
    const std::shared_ptr<Life>& LifeFlag() const { return m_Life; }

protected:
    virtual const char* TypeLabel() const { return "Object"; }

private:
    std::string m_Name;
    int m_InstanceId;
    std::shared_ptr<Life> m_Life;
};

}  // namespace engine
