// A point of the screen inside a shaped image (a region of a map picture), for tests that tap regions:
// the middle of the largest triangle of its shape, which lies inside the shape whatever its outline.
#pragma once

#include <cmath>
#include <vector>

#include "platform/ui.h"

inline tabula::Vec2 point_inside(const tabula::Image& image, tabula::Screen screen) {
    const tabula::Layout* layout = image.node()->get<tabula::Layout>();
    if (layout == nullptr || !image.shape) return {};
    const tabula::Rect rect = tabula::screen_rect(*layout, screen);
    const std::vector<tabula::Vec2>& t = image.shape->triangles();
    tabula::Vec2 best;
    float area = -1;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const tabula::Vec2 a = t[i], b = t[i + 1], c = t[i + 2];
        const float twice = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (twice > area) {
            area = twice;
            best = (a + b + c) * (1.0f / 3);
        }
    }
    return {rect.x + best.x * rect.w, rect.y + best.y * rect.h};
}
