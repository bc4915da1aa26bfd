#pragma once
// A quadrilateral of the ground plane given by four named corners (each y holds the world z).
// Its boundary runs Left -> Top -> Right -> Down -> Left; for a look-ahead area Left and Down lie on
// the inner side, Top and Right on the outer side, Left and Top ahead.

struct CRect {
    float xLeft = 0.0f;
    float yLeft = 0.0f;
    float xTop = 0.0f;
    float yTop = 0.0f;
    float xDown = 0.0f;
    float yDown = 0.0f;
    float xRight = 0.0f;
    float yRight = 0.0f;
};
