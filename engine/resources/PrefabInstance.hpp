#pragma once
// Marks the root of an object hierarchy built from a prefab, and keeps that prefab alive.
//
// Design: components have no generic copy operation, so copying a live object means building its source
// prefab node again (Assets::Instantiate(GameObject&)). The marker holds the parsed prefab (so
// UnloadUnusedAssets keeps it while an instance exists) and the path of the node it was built from.
#include "engine/core/Component.hpp"
#include "engine/resources/Prefab.hpp"

#include <memory>
#include <string>

namespace eng {

class PrefabInstance : public Component {
public:
    PrefabInstance(std::shared_ptr<const Prefab> prefab, std::string nodePath)
        : m_prefab(std::move(prefab)), m_nodePath(std::move(nodePath)) {}

    const std::shared_ptr<const Prefab>& prefab() const { return m_prefab; }
    // Path of the source node below the prefab's root ("" for the root itself).
    const std::string& nodePath() const { return m_nodePath; }

private:
    std::shared_ptr<const Prefab> m_prefab;
    std::string m_nodePath;
};

} // namespace eng
