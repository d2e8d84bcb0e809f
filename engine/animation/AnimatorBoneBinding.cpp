/*
 * Finds an animator's bones by name and writes rotations to them. Bind fills m_Bones and
 * m_BindPose with one entry per name, in the order of the names, so Write can pair a pose with the
 * bones by index.
 */
#include "engine/animation/AnimatorBoneBinding.h"

#include <algorithm>

namespace engine {

std::vector<std::string> AnimatorBoneBinding::Bind(const Transform& root, const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    m_Bones.assign(names.size(), Ref<GameObject>());
    m_BindPose.assign(names.size(), math::Identity());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        Transform* bone = name.find('/') != std::string::npos ? root.Find(name) : root.FindDeep(name);
        if (!bone) {
            missing.push_back(name);
            continue;
        }
        GameObject& object = bone->gameObject();
        m_Bones[i] = &object;
        // try_emplace leaves an existing entry alone: a bone first found at 0 degrees and bound
        // again at 30 still gets 0.
        const auto first = m_FirstPoses.try_emplace(object.GetInstanceID(), bone->LocalRotation()).first;
        m_BindPose[i] = first->second;
    }
    m_Bound = true;
    return missing;
}

void AnimatorBoneBinding::Unbind() {
    // m_FirstPoses is kept, so a later Bind still knows the rest pose.
    m_Bones.clear();
    m_BindPose.clear();
    m_Bound = false;
}

void AnimatorBoneBinding::Write(const std::vector<Quaternion>& pose) const {
    const std::size_t count = std::min(pose.size(), m_Bones.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (GameObject* bone = m_Bones[i].Get()) bone->transform().SetLocalRotation(pose[i]);
    }
}

}  // namespace engine
