#include "platform/desktop/VehicleIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace platform::desktop {
namespace {

// The pictures are signed distances in design units (x to the right, y up, the ground at y = 0,
// the vehicle facing right), negative inside.
struct P {
    float x, y;
};
using Shape = std::function<float(P)>;

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float Circle(P p, P c, float r) {
    return Length(p.x - c.x, p.y - c.y) - r;
}

float Box(P p, P lo, P hi, float r) {
    float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
    float hx = (hi.x - lo.x) / 2, hy = (hi.y - lo.y) / 2;
    r = std::min({r, hx, hy});
    float qx = std::fabs(p.x - cx) - (hx - r), qy = std::fabs(p.y - cy) - (hy - r);
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A stroke of width `w` from a to b with round ends.
float Capsule(P p, P a, P b, float w) {
    float bx = b.x - a.x, by = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    float t = std::clamp((px * bx + py * by) / std::max(bx * bx + by * by, 1e-6f), 0.0f, 1.0f);
    return Length(px - bx * t, py - by * t) - w / 2;
}

// A closed polygon, its corners rounded by `round`.
float Polygon(P p, std::initializer_list<P> corners, float round = 0) {
    std::vector<P> v(corners);
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y, wx = p.x - v[i].x, wy = p.y - v[i].y;
        float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d) - round;
}

float Cut(float shape, float hole) {
    return std::max(shape, -hole);
}

// A wheel set into the body: the arch is cleared round it, then the tyre with its rim cut out
// and the hub left in.
float WithWheel(float body, P p, P c, float r) {
    float tyre = Cut(Circle(p, c, r), Circle(p, c, r * 0.52f));
    return std::min(Cut(body, Circle(p, c, r + 1.6f)), std::min(tyre, Circle(p, c, r * 0.24f)));
}

float Sedan(P p) {
    float body = Polygon(p, {{2, 6}, {2, 16}, {8, 18}, {19, 19.5f}, {26, 28}, {43, 28}, {51, 19.5f},
                             {61, 17.5f}, {62, 6}},
                         1.5f);
    body = Cut(body, Polygon(p, {{22.5f, 19.5f}, {28, 25.5f}, {35, 25.5f}, {35, 19.5f}}, 0.6f));
    body = Cut(body, Polygon(p, {{37.5f, 19.5f}, {37.5f, 25.5f}, {42, 25.5f}, {47.5f, 19.5f}}, 0.6f));
    body = WithWheel(body, p, {15, 7}, 6);
    return WithWheel(body, p, {50, 7}, 6);
}

float SportsCar(P p) {
    float body =
        Polygon(p, {{2, 6}, {2, 13.5f}, {10, 15}, {22, 16}, {31, 22}, {41, 22}, {53, 15.5f}, {62, 12}, {63, 6}},
                1.2f);
    body = Cut(body, Polygon(p, {{27.5f, 16}, {32, 20}, {40, 20}, {47.5f, 16}}, 0.5f));
    body = std::min(body, Capsule(p, {6, 14}, {6, 19.5f}, 2));           // wing post
    body = std::min(body, Box(p, {1, 19}, {13, 21.5f}, 1));              // rear wing
    body = WithWheel(body, p, {14, 7}, 6.2f);
    return WithWheel(body, p, {51, 7}, 6.2f);
}

float Motorcycle(P p) {
    P rear{11, 9}, front{53, 9};
    float d = Polygon(p, {{22, 22}, {27, 29}, {38, 29}, {42, 23}}, 1.5f);        // tank
    d = std::min(d, Polygon(p, {{6, 23}, {8, 26}, {25, 26}, {25, 22}}, 1.2f));   // seat and tail
    d = std::min(d, Box(p, {23, 10}, {37, 21}, 2.5f));                           // engine
    d = std::min(d, Capsule(p, rear, {27, 16}, 3.4f));                           // swingarm
    d = std::min(d, Capsule(p, {37, 18}, {46, 27}, 3));                          // frame to the head
    d = std::min(d, Capsule(p, front, {46, 31}, 3.4f));                          // fork
    d = std::min(d, Capsule(p, {42, 32}, {49, 33.5f}, 2.4f));                    // handlebar
    d = std::min(d, Circle(p, {51, 26}, 3.2f));                                  // headlight
    for (P hub : {rear, front}) {
        float tyre = Cut(Circle(p, hub, 8.5f), Circle(p, hub, 5));
        d = std::min(Cut(d, Circle(p, hub, 10)), std::min(tyre, Circle(p, hub, 2.2f)));
    }
    return d;
}

float RoboCar(P p) {
    // A rounded pod with a short sloping nose, glass all round and the sensor on its roof.
    float body = Polygon(p, {{3, 5}, {3, 23}, {11, 30}, {44, 30}, {56, 21}, {61, 16}, {61, 5}}, 3);
    body = Cut(body, Polygon(p, {{9, 19}, {13, 26.5f}, {30, 26.5f}, {30, 19}}, 1));
    body = Cut(body, Polygon(p, {{33, 19}, {33, 26.5f}, {43, 26.5f}, {51, 19}}, 1));
    // The lidar: a flat puck on a short foot, its scanning window cut round it.
    body = std::min(body, Box(p, {27, 29}, {31, 32}, 0.5f));
    body = std::min(body, Cut(Box(p, {22, 31.5f}, {36, 36}, 1.6f), Box(p, {20, 33.2f}, {38, 34.3f}, 0)));
    body = Cut(body, Capsule(p, {49, 13}, {58, 13}, 1.8f));          // light strip
    body = WithWheel(body, p, {15, 6}, 6);
    return WithWheel(body, p, {48, 6}, 6);
}

float Helicopter(P p) {
    float d = Box(p, {8, 7}, {38, 25}, 9);                           // cabin
    d = std::min(d, Capsule(p, {34, 18}, {60, 21}, 4.5f));           // tail boom
    d = std::min(d, Polygon(p, {{56, 20}, {60, 29}, {63, 29}, {62, 19}}, 0.8f));  // fin
    d = Cut(d, Polygon(p, {{9.5f, 16}, {12, 22.5f}, {21, 22.5f}, {21, 16}}, 1));  // windscreen
    d = std::min(d, Box(p, {20, 24}, {26, 29}, 1));                  // mast
    d = std::min(d, Capsule(p, {2, 30}, {46, 30}, 2.4f));            // rotor
    d = std::min(d, Capsule(p, {6, 2}, {40, 2}, 2.4f));              // skid
    d = std::min(d, Capsule(p, {14, 2}, {16, 8}, 2));                // struts
    return std::min(d, Capsule(p, {32, 2}, {30, 8}, 2));
}

float Yacht(P p) {
    float d = Polygon(p, {{2, 9}, {2, 15}, {63, 17}, {54, 3}, {9, 3}}, 1);  // hull
    d = std::min(d, Polygon(p, {{10, 15}, {10, 23}, {42, 23}, {50, 16}}, 1));  // deckhouse
    d = std::min(d, Polygon(p, {{17, 23}, {17, 29}, {34, 29}, {39, 23}}, 1));  // flybridge
    d = std::min(d, Capsule(p, {25, 29}, {25, 35}, 1.6f));                      // mast
    d = Cut(d, Box(p, {14, 17.5f}, {43, 20.5f}, 1));                            // windows
    return Cut(d, Capsule(p, {8, 10.5f}, {56, 11.5f}, 1.4f));                   // stripe
}

struct Design {
    std::string_view name;
    float (*distance)(P);
    float width, height;  // the design's extent from (0, 0)
};
constexpr std::array<Design, 6> kDesigns = {{
    {"vehicle-sedan", Sedan, 64, 30},
    {"vehicle-sports", SportsCar, 64, 24},
    {"vehicle-motorcycle", Motorcycle, 64, 36},
    {"vehicle-robo", RoboCar, 64, 37},
    {"vehicle-helicopter", Helicopter, 64, 32},
    {"vehicle-yacht", Yacht, 64, 36},
}};

const Design* Find(std::string_view name) {
    for (const Design& d : kDesigns)
        if (d.name == name) return &d;
    return nullptr;
}

}  // namespace

bool IsVehicleIcon(std::string_view name) {
    return Find(name) != nullptr;
}

Bitmap DrawVehicleIcon(std::string_view name, int width, int height) {
    Bitmap out;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 0;
    const Design* design = Find(name);
    if (!design || width <= 0 || height <= 0) return out;
    // Texels per design unit: the wider side fills 92% of the box, as the glyph icons do 88%.
    float scale = std::min(width * 0.92f / design->width, height * 0.92f / design->height);
    float ox = (width - design->width * scale) / 2, oy = (height - design->height * scale) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            P p{(x + 0.5f - ox) / scale, (height - (y + 0.5f) - oy) / scale};
            float coverage = std::clamp(0.5f - design->distance(p) * scale, 0.0f, 1.0f);
            out.rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    return out;
}

}  // namespace platform::desktop
