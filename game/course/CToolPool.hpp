#pragma once
// The pool of one kind of course object: returned objects wait here, inactive, until the next stretch
// of the course needs one. Reuse is last-in, first-out. The wooden wall is never reused: its pool makes
// a fresh copy every time and destroys what is given back (a knocked-down wall is not stood up for
// another stretch).
//
// Design: objects are scene objects held by weak handles; an entry whose object died with its scene is
// skipped, so a pool never hands out a dead object. New copies are built directly under the course
// parent, so they never appear at the scene root.
#include "engine/core/GameObject.hpp"
#include "engine/resources/Assets.hpp"

#include <string>
#include <vector>

class CToolPool {
public:
    static inline const std::string wood = "Tool/ObstacleWoodWall";

    // Loads the template at `path` ("Tool/" + template name); copies go under `parent`.
    CToolPool(std::string path, eng::Transform* parent);

    // An object of the kind: the last one given back, activated with all its children; otherwise (and
    // always for the wooden wall) a new copy of the template.
    eng::GameObject* Pop();
    // Gives an object back: the wooden-wall pool destroys it and clears `object`; the others deactivate
    // it with all its children and keep it.
    void Push(eng::Handle<eng::GameObject>& object);

    // Makes `count` copies of the template before the race, switched off, so that laying out the course
    // in the race creates nothing. They come out in the order they were made; the wooden-wall pool hands
    // each of them out once, unused, before it makes new ones.
    void Fill(int count);

    // Activates or deactivates an object and every descendant.
    static void SetActiveRecursively(eng::GameObject& object, bool active);

    const std::string& path() const { return m_strPath; }

    std::vector<eng::Handle<eng::GameObject>> list;
    int iCurIndex = -1;
    eng::Assets::PrefabPtr oPreTool;
    bool bWood = false;
    // Fresh wooden walls made by Fill, never yet handed out (the last one goes first).
    std::vector<eng::Handle<eng::GameObject>> freshWalls;

private:
    std::string m_strPath;
    eng::Handle<eng::Transform> m_oParent;
};
