/*
 * Awake does the whole job in order: seed, collect the trees, mark as many as may stay, shuffle
 * the marks, then apply them. Applying means either destroying the unmarked trees or, on the
 * leafless set, handing the list to ReplaceWithLeafless, which draws on with the same seed.
 */
#include "scenery/RandomActiveTree.hpp"
#include "common/RaceContext.hpp"

#include "common/CommonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Assets.hpp"
#include "scenery/SceneryRules.hpp"

#include <string>
#include <utility>

int RandomActiveTree::Next(int n) {
    // The scenery keeps its own draws so that dressing the track never moves the race's random numbers
    // (the same seed must give the same race whatever the scenery).
    m_seed = m_seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest 8 are dropped. n
    // must be above 0.
    return static_cast<int>((m_seed >> 8) % static_cast<uint32_t>(n));
}

void RandomActiveTree::Awake() {
    if (!m_inputs.bExistTree) {
        gameObject().SetActive(false);
        return;
    }
    // The object's id goes into the seed so that two groups on one level are not thinned alike.
    m_seed =
        2654435761u * static_cast<uint32_t>(m_inputs.levelNum + 1) + static_cast<uint32_t>(gameObject().id());
    std::vector<eng::Transform*> trees;
    // Collected into a list first, because the later steps add and destroy children.
    for (eng::Transform* c : transform().children())
        if (c->name().rfind(TREE_PREFIX, 0) == 0) trees.push_back(c);
    nTotalTree = static_cast<int>(trees.size());
    const RaceContext* race = game::CurrentRace();
    // The count given in the inputs wins; the running race is asked only when it is 0 or less, and
    // without a race one horse is assumed.
    const int horses = m_inputs.horseCount > 0 ? m_inputs.horseCount : race ? race->m_iHorseCount : 1;
    const int kept = scenery::TreesKept(nTotalTree, scenery::TreeKeepShare(m_inputs.levelNum, horses));
    arrKept.assign(static_cast<size_t>(nTotalTree), false);
    for (int i = 0; i < kept; ++i)
        arrKept[static_cast<size_t>(i)] = true;
    // Swapping marks with slot 0 moves them but never changes their number. With 5 trees and 2
    // kept, 11000 becomes 01010 after drawing 3, then 10010 after drawing 1. Fewer than two trees
    // means no swap, so Next is not called with 0.
    for (int i = 0; i < nTotalTree / 2; ++i) {
        const auto a = static_cast<size_t>(Next(nTotalTree));
        const bool t = arrKept[a];
        arrKept[a] = arrKept[0];
        arrKept[0] = t;
    }
    if (m_inputs.sIndexScence == scenery::LEAFLESS_SCENCE) {
        ReplaceWithLeafless(trees);
        return;
    }
    for (int i = 0; i < nTotalTree; ++i) {
        eng::GameObject& tree = trees[static_cast<size_t>(i)]->gameObject();
        if (arrKept[static_cast<size_t>(i)]) {
            tree.SetActive(true);
        } else {
            tree.SetActive(false); // hidden now, so no batch built this frame still draws it
            eng::GameObject::Destroy(&tree);
        }
    }
}

void RandomActiveTree::ReplaceWithLeafless(const std::vector<eng::Transform*>& trees) {
    eng::GameObject& parent = scene().CreateObject("TreeParent");
    parent.transform().SetParent(&transform(), false);
    for (int i = 0; i < nTotalTree; ++i) {
        eng::Transform& old = *trees[static_cast<size_t>(i)];
        if (arrKept[static_cast<size_t>(i)]) {
            const std::string kind = "treeNoLeaves/tree" + std::to_string(Next(LEAFLESS_KINDS) + 1);
            eng::GameObject& bare = eng::Assets::Instantiate(kind, &parent.transform());
            bare.transform().SetPosition(old.position());
            bare.transform().SetEulerAngles(old.eulerAngles());
            // Marked static because the mesh batching folds static meshes only.
            for (auto* r : bare.GetComponentsInChildren<eng::MeshRenderer>(true))
                r->isStatic = true;
        }
        old.gameObject().SetActive(false);
        eng::GameObject::Destroy(&old.gameObject());
    }
}
