#include "engine/render/PrimitiveMeshBuilder.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

struct Geometry {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        Vertices.push_back(MeshVertex{position, normal, uv});
        return static_cast<std::uint32_t>(Vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }
};

// A flat four-cornered face; the corners go round its edge, either way: the winding is chosen
// so that the face looks along `normal`.
void AddQuad(Geometry& geometry, const Vector3 (&corners)[4], const Vector3& normal) {
    static constexpr Vector2 kUvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    std::uint32_t index[4];
    for (int i = 0; i < 4; ++i) index[i] = geometry.Add(corners[i], normal, kUvs[i]);
    const Vector3 facing = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::dot(facing, normal) > 0.0f) {
        geometry.Triangle(index[0], index[1], index[2]);
        geometry.Triangle(index[0], index[2], index[3]);
    } else {
        geometry.Triangle(index[0], index[2], index[1]);
        geometry.Triangle(index[0], index[3], index[2]);
    }
}

// One ring of a shape turned about y: its radius, height and the normal's (outward, up) parts.
// A radius of exactly 0 is a pole.
struct Ring {
    float Radius;
    float Height;
    float NormalOut;
    float NormalUp;
};

// Turns a run of rings, listed from the top down the outside of the surface, into a band of
// triangles. Poles get one vertex per slice so that no triangle collapses to a line.
void AddLathe(Geometry& geometry, const std::vector<Ring>& rings) {
    const int slices = PrimitiveMeshBuilder::kSlices;
    std::vector<std::uint32_t> rowStart;
    for (std::size_t row = 0; row < rings.size(); ++row) {
        const Ring& ring = rings[row];
        const bool pole = ring.Radius == 0.0f;
        rowStart.push_back(static_cast<std::uint32_t>(geometry.Vertices.size()));
        const float v = rings.size() > 1 ? 1.0f - static_cast<float>(row) / static_cast<float>(rings.size() - 1) : 0.0f;
        const int columns = pole ? slices : slices + 1;
        for (int column = 0; column < columns; ++column) {
            const float u = (static_cast<float>(column) + (pole ? 0.5f : 0.0f)) / static_cast<float>(slices);
            // The last column repeats the first position exactly, so the seam has no crack.
            const float angle = 2.0f * kPi * static_cast<float>(column % slices) / static_cast<float>(slices);
            const Vector3 out(std::sin(angle), 0.0f, std::cos(angle));
            const Vector3 position = out * ring.Radius + Vector3(0.0f, ring.Height, 0.0f);
            const Vector3 normal = glm::normalize(out * ring.NormalOut + Vector3(0.0f, ring.NormalUp, 0.0f));
            geometry.Add(position, normal, Vector2(u, v));
        }
    }
    for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
        const bool topPole = rings[row].Radius == 0.0f;
        const bool bottomPole = rings[row + 1].Radius == 0.0f;
        for (int column = 0; column < slices; ++column) {
            const std::uint32_t a = rowStart[row] + static_cast<std::uint32_t>(column);
            const std::uint32_t b = rowStart[row] + static_cast<std::uint32_t>(topPole ? column : column + 1);
            const std::uint32_t c = rowStart[row + 1] + static_cast<std::uint32_t>(column);
            const std::uint32_t d = rowStart[row + 1] + static_cast<std::uint32_t>(bottomPole ? column : column + 1);
            // Columns advance toward +x from +z, rows run downward: (a, c, b) faces out.
            if (topPole) {
                geometry.Triangle(a, c, d);
                continue;
            }
            geometry.Triangle(a, c, b);
            if (!bottomPole) geometry.Triangle(b, c, d);
        }
    }
}

// Rings of a half sphere of radius 0.5 from the pole (`top`) or the equator down, lifted by `lift`.
void AppendHemisphere(std::vector<Ring>& rings, bool top, float lift) {
    const int steps = PrimitiveMeshBuilder::kRingsPerHalf;
    for (int i = 0; i <= steps; ++i) {
        const float polar = (static_cast<float>(top ? i : steps + i) / static_cast<float>(2 * steps)) * kPi;
        const bool pole = (top && i == 0) || (!top && i == steps);
        const float out = pole ? 0.0f : std::sin(polar);
        const float up = pole ? (top ? 1.0f : -1.0f) : std::cos(polar);
        rings.push_back(Ring{0.5f * out, lift + 0.5f * up, out, up});
    }
}

Geometry Box() {
    Geometry geometry;
    const Vector3 axes[3] = {kRight, kUp, kForward};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
        const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * side;
            const Vector3 center = normal * 0.5f;
            const Vector3 corners[4] = {center - u - v, center + u - v, center + u + v, center - u + v};
            AddQuad(geometry, corners, normal);
        }
    }
    return geometry;
}

Geometry Sphere() {
    std::vector<Ring> rings;
    AppendHemisphere(rings, true, 0.0f);
    rings.pop_back();  // the lower half starts with the same equator
    AppendHemisphere(rings, false, 0.0f);
    Geometry geometry;
    AddLathe(geometry, rings);
    return geometry;
}

Geometry Capsule() {
    // The two equators sit one unit apart; the band between them is the straight side.
    std::vector<Ring> rings;
    AppendHemisphere(rings, true, 0.5f);
    AppendHemisphere(rings, false, -0.5f);
    Geometry geometry;
    AddLathe(geometry, rings);
    return geometry;
}

Geometry Cylinder() {
    Geometry geometry;
    AddLathe(geometry, {{0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 1.0f}});
    AddLathe(geometry, {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}});
    AddLathe(geometry, {{0.5f, -1.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f, -1.0f}});
    return geometry;
}

// A solid turned about y, given by its outline from the top pole down to the bottom one; the
// straight runs share no normals with the rims, so the edges stay crisp.
void AddDisc(Geometry& geometry, float radius, float top, float bottom, float bevel) {
    const float r = radius - bevel;
    if (bevel <= 0.0f) {
        AddLathe(geometry, {{0.0f, top, 0.0f, 1.0f}, {radius, top, 0.0f, 1.0f}});
        AddLathe(geometry, {{radius, top, 1.0f, 0.0f}, {radius, bottom, 1.0f, 0.0f}});
        AddLathe(geometry, {{radius, bottom, 0.0f, -1.0f}, {0.0f, bottom, 0.0f, -1.0f}});
        return;
    }
    AddLathe(geometry, {{0.0f, top, 0.0f, 1.0f}, {r, top, 0.0f, 1.0f}});
    AddLathe(geometry, {{r, top, 0.7071f, 0.7071f}, {radius, top - bevel, 0.7071f, 0.7071f}});
    AddLathe(geometry, {{radius, top - bevel, 1.0f, 0.0f}, {radius, bottom + bevel, 1.0f, 0.0f}});
    AddLathe(geometry, {{radius, bottom + bevel, 0.7071f, -0.7071f}, {r, bottom, 0.7071f, -0.7071f}});
    AddLathe(geometry, {{r, bottom, 0.0f, -1.0f}, {0.0f, bottom, 0.0f, -1.0f}});
}

Geometry Dumbbell() {
    // Built about y, then laid along x: a turn of a quarter about z keeps every face's winding.
    Geometry geometry;
    AddDisc(geometry, 0.055f, 0.5f, -0.5f, 0.0f);  // the bar
    for (const float side : {1.0f, -1.0f}) {
        const auto span = [side](float from, float to) { return side > 0.0f ? std::pair(to, from) : std::pair(-from, -to); };
        const auto [plateTop, plateBottom] = span(0.26f, 0.42f);
        AddDisc(geometry, 0.3f, plateTop, plateBottom, 0.035f);
        const auto [innerTop, innerBottom] = span(0.2f, 0.26f);  // a collar inside each weight
        AddDisc(geometry, 0.12f, innerTop, innerBottom, 0.015f);
        const auto [endTop, endBottom] = span(0.42f, 0.5f);  // and an end cap outside it
        AddDisc(geometry, 0.1f, endTop, endBottom, 0.02f);
    }
    for (MeshVertex& vertex : geometry.Vertices) {
        vertex.Position = Vector3(vertex.Position.y, -vertex.Position.x, vertex.Position.z);
        vertex.Normal = Vector3(vertex.Normal.y, -vertex.Normal.x, vertex.Normal.z);
    }
    return geometry;
}

Geometry Plane() {
    Geometry geometry;
    const int cells = PrimitiveMeshBuilder::kPlaneCells;
    const float size = 10.0f;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(cells);
            const float v = static_cast<float>(row) / static_cast<float>(cells);
            geometry.Add(Vector3((u - 0.5f) * size, 0.0f, (v - 0.5f) * size), kUp, Vector2(u, v));
        }
    }
    const auto at = [=](int row, int column) { return static_cast<std::uint32_t>(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // a..b along +x, c..d one row further along +z: (a, c, b) faces up.
            const std::uint32_t a = at(row, column);
            const std::uint32_t b = at(row, column + 1);
            const std::uint32_t c = at(row + 1, column);
            const std::uint32_t d = at(row + 1, column + 1);
            geometry.Triangle(a, c, b);
            geometry.Triangle(b, c, d);
        }
    }
    return geometry;
}

Geometry Quad() {
    Geometry geometry;
    const Vector3 corners[4] = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    AddQuad(geometry, corners, -kForward);
    return geometry;
}

Geometry BuildGeometry(PrimitiveMesh kind) {
    switch (kind) {
        case PrimitiveMesh::Box: return Box();
        case PrimitiveMesh::Sphere: return Sphere();
        case PrimitiveMesh::Capsule: return Capsule();
        case PrimitiveMesh::Cylinder: return Cylinder();
        case PrimitiveMesh::Plane: return Plane();
        case PrimitiveMesh::Quad: return Quad();
        case PrimitiveMesh::Dumbbell: return Dumbbell();
    }
    return {};
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshBuilder::Build(PrimitiveMesh kind) {
    Geometry geometry = BuildGeometry(kind);
    auto mesh = std::make_shared<Mesh>(ToString(kind));
    mesh->SetData(std::move(geometry.Vertices), std::move(geometry.Indices));
    return mesh;
}

}  // namespace engine
