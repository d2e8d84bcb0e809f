#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// The bones an animator drives, found by name below its object, with the local rotation each had
// when it was first found (its bind pose). A bone found again keeps its first bind pose, so a
// rebind in the middle of a motion still returns to the rest pose.
class AnimatorBoneBinding {
public:
    // A name is searched anywhere below `root`; a path with '/' is followed from `root` down.
    // Gives the names that were not found.
    std::vector<std::string> Bind(const Transform& root, const std::vector<std::string>& names);
    void Unbind();
    bool IsBound() const { return m_Bound; }

    // One rotation per name given to Bind; identity where no bone was found.
    const std::vector<Quaternion>& BindPose() const { return m_BindPose; }
    // Writes the local rotations of the bones that exist; `pose` is one rotation per name.
    void Write(const std::vector<Quaternion>& pose) const;
    void WriteBindPose() const { Write(m_BindPose); }

private:
    std::vector<Ref<GameObject>> m_Bones;
    std::vector<Quaternion> m_BindPose;
    std::map<int, Quaternion> m_FirstPoses;  // by the bone object's instance id
    bool m_Bound = false;
};

}  // namespace engine
