#pragma once
// A point of the ground plane: x is the world x, y holds the world z.

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};
