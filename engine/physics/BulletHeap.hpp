#pragma once
// Where the contact library's memory comes from.
//
// Bullet's broadphase makes and frees small blocks at every step while proxies move (a tree node on each
// re-insert, pair entries, manifolds). Those blocks are kept on free lists by size after their first use
// and handed out again, so a steady step takes nothing from the heap: the lists grow to the largest
// number of blocks of each size ever in use at once, and keep it.
//
// Install() puts this allocator under Bullet, once per process, before the first Bullet object is made
// (it runs before main, and the physics world calls it too). Bullet is used from one thread at a time; the
// lists are guarded anyway, as the cost is small next to Bullet's own work.
#include <cstdint>

namespace eng::bullet_heap {

void Install();
// Blocks taken from the heap so far (each small block once, each large one every time).
uint64_t HeapBlocks();

} // namespace eng::bullet_heap
