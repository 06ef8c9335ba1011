#pragma once
// Points and rectangles of the core code in logical units (the layout maths
// that needs no font metrics); the interface turns them into Qt's types.

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CRect&, const CRect&) = default;
};
