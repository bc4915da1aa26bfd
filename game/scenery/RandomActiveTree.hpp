#pragma once
// Thins a group of trees for the size of the field: the more horses, the fewer trees (each horse costs
// a frame more than a tree does). When created: with no trees on the level the group is hidden;
// otherwise the kept share (SceneryRules' TreeKeepShare) of its direct children named "shu..." stays,
// picked by shuffling the kept marks, and the rest are destroyed. On the winter set every kept tree is
// replaced by a random one of the three leafless trees "treeNoLeaves/tree1..3" under a new static
// parent "TreeParent", and every original tree goes.
#include "engine/core/Behaviour.hpp"
#include "scenery/SceneryInputs.hpp"

#include <cstdint>
#include <vector>

class RandomActiveTree : public eng::Behaviour {
public:
    static constexpr const char* TREE_PREFIX = "shu";
    static constexpr int LEAFLESS_KINDS = 3;

    explicit RandomActiveTree(const SceneryInputs& inputs) : m_inputs(inputs) {}

    void Awake() override;

    int nTotalTree = 0;
    // Which trees stayed, by their order among the "shu" children (for tests and the statistics).
    std::vector<bool> arrKept;

private:
    int Next(int n); // [0, n)
    void ReplaceWithLeafless(const std::vector<eng::Transform*>& trees);

    SceneryInputs m_inputs;
    uint32_t m_seed = 1;
};
