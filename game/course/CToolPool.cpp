/*
 * Keeps switched-off copies of one template in a stack and hands them out from the back,
 * instantiating a new one when the stack runs dry. Ordinary objects cycle between Pop and Push
 * through `list`, while wooden walls come from `freshWalls` and are destroyed on return.
 */
#include "course/CToolPool.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>

// bWood is declared before m_strPath, so it is compared before `path` is moved from; keep that
// member order.
CToolPool::CToolPool(std::string path, eng::Transform* parent)
    : oPreTool(eng::Assets::LoadPrefab(path)), bWood(path == wood), m_strPath(std::move(path)),
      m_oParent(parent) {}

void CToolPool::SetActiveRecursively(eng::GameObject& object, bool active) {
    // Switched off from the top and on from the bottom, so that the subtree changes state once, when
    // its root does, instead of once per level.
    if (!active) object.SetActive(false);
    for (eng::Transform* child : object.transform().children())
        SetActiveRecursively(child->gameObject(), active);
    if (active) object.SetActive(true);
}

void CToolPool::Fill(int count) {
    std::vector<eng::Handle<eng::GameObject>>& into = bWood ? freshWalls : list;
    const size_t first = into.size();
    into.reserve(first + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        eng::GameObject& o = eng::Assets::Instantiate(oPreTool, m_oParent.get());
        SetActiveRecursively(o, false);
        into.emplace_back(&o);
    }
    // Pop takes from the back: the first one made comes out first.
    std::reverse(into.begin() + static_cast<std::ptrdiff_t>(first), into.end());
    if (!bWood) iCurIndex = static_cast<int>(list.size()) - 1;
}

eng::GameObject* CToolPool::Pop() {
    // iCurIndex is the emptiness test for `list`, so it has to stay at list.size() - 1 through
    // every push and pop.
    while (!bWood && iCurIndex >= 0) {
        eng::Handle<eng::GameObject> entry = list.back();
        list.pop_back();
        --iCurIndex;
        if (eng::GameObject* o = entry.get(); o && !o->destroyPending()) {
            SetActiveRecursively(*o, true);
            return o;
        }
    }
    while (bWood && !freshWalls.empty()) {
        eng::Handle<eng::GameObject> entry = freshWalls.back();
        freshWalls.pop_back();
        if (eng::GameObject* o = entry.get(); o && !o->destroyPending()) {
            SetActiveRecursively(*o, true);
            return o;
        }
    }
    return &eng::Assets::Instantiate(oPreTool, m_oParent.get());
}

// Give an object back once per Pop, as duplicates are not filtered. Outside the wooden-wall pool
// the caller's handle stays set.
void CToolPool::Push(eng::Handle<eng::GameObject>& object) {
    eng::GameObject* o = object.get();
    if (!o) return;
    if (bWood) {
        eng::GameObject::Destroy(o);
        object.reset();
        return;
    }
    SetActiveRecursively(*o, false);
    list.push_back(object);
    ++iCurIndex;
}
