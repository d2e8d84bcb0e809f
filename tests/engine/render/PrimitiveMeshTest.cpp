/*
 * Checks the meshes engine::Mesh builds for its primitive shapes, and how a mesh takes, refuses
 * and copies data. A parameterised fixture fetches one shape per run, and its tests go over
 * indices, normals, edges and bounds against a row of expected values. Plain tests then cover what
 * one row can't express: names, sharing of built meshes, and the profiles of the sphere and the
 * dumbbell. The last tests fill small hand-made meshes and make sure that a refused call leaves
 * the earlier data in place.
 */
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Mesh;
using engine::PrimitiveMesh;
using engine::Vector3;

// One row of expectations for a shape. Size is the full extent along each axis, not half of it, so
// a capsule of height 2 reaches from y = -1 to y = 1. An empty OnlyNormal skips the exact
// comparison of normals.
struct ShapeCase {
    PrimitiveMesh Kind;
    bool Closed;
    Vector3 Size;
    std::optional<Vector3> OnlyNormal;  // flat, one-sided shapes face one way
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << engine::ToString(shape.Kind); }

class PrimitiveMeshTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    const Mesh& mesh() const { return *m_Mesh; }
    Vector3 Position(std::uint32_t index) const { return m_Mesh->Vertices()[index].Position; }

    // A fatal failure here keeps the test body from running, which is why mesh() and Position()
    // can dereference without a check. Demanding at least one triangle also stops the loops below
    // from passing on an empty mesh.
    void SetUp() override {
        m_Mesh = Mesh::Primitive(GetParam().Kind);
        ASSERT_NE(m_Mesh, nullptr);
        ASSERT_GT(m_Mesh->TriangleCount(), 0);
    }

private:
    std::shared_ptr<const Mesh> m_Mesh;
};

TEST_P(PrimitiveMeshTest, IndicesMakeWholeTrianglesOverEveryVertexAndNoMore) {
    const auto& indices = mesh().Indices();
    ASSERT_EQ(indices.size() % 3, 0u);
    std::vector<bool> used(mesh().Vertices().size(), false);
    for (const std::uint32_t index : indices) {
        // Has to be fatal and come before the write, because an index past the end would write
        // outside the vector.
        ASSERT_LT(index, used.size());
        used[index] = true;
    }
    for (std::size_t i = 0; i < used.size(); ++i) EXPECT_TRUE(used[i]) << "vertex " << i << " is never drawn";
}

TEST_P(PrimitiveMeshTest, NormalsAreUnitAndEveryTriangleFacesTheWayItsNormalsDo) {
    for (const engine::MeshVertex& vertex : mesh().Vertices()) {
        EXPECT_NEAR(glm::length(vertex.Normal), 1.0f, 1e-5f);
        if (GetParam().OnlyNormal) {
            EXPECT_EQ(vertex.Normal, *GetParam().OnlyNormal);
        }
    }
    const auto& indices = mesh().Indices();
    const auto& vertices = mesh().Vertices();
    // Written as t + 2 < size because size() - 2 would wrap to a huge number on an empty,
    // unsigned-sized list.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3 a = Position(indices[t]);
        const Vector3 b = Position(indices[t + 1]);
        const Vector3 c = Position(indices[t + 2]);
        // The direction follows the order of the corners, so swapping two indices flips it. The
        // length is twice the triangle's area.
        const Vector3 face = glm::cross(b - a, c - a);
        // Comes before the normalize below, which would divide by zero for a triangle without
        // area.
        ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << t / 3 << " has no area";
        const Vector3 normals =
            vertices[indices[t]].Normal + vertices[indices[t + 1]].Normal + vertices[indices[t + 2]].Normal;
        // The summed corner normals stand for the triangle's mean direction, so smooth shapes pass
        // although their corners differ. A dot product above 0.5 means the two directions are less
        // than 60 degrees apart.
        EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(normals)), 0.5f) << "triangle " << t / 3 << " faces in";
    }
}

// Every edge of a closed surface is walked once each way by its two triangles.
TEST_P(PrimitiveMeshTest, SolidsAreClosedAndFlatShapesAreOpen) {
    using Key = std::tuple<long, long, long>;
    // Edges are compared by position rather than by index, since a hard edge needs several
    // vertices at one place with different normals, and by index it would look open. Rounding to
    // steps of 0.0001 absorbs float noise: 0.5 and 0.50001 both give 5000.
    const auto key = [](const Vector3& p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    const auto& indices = mesh().Indices();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const Key from = key(Position(indices[t + corner]));
            // The remainder wraps the last corner back to the first, giving the edges 0-1, 1-2 and
            // 2-0.
            const Key to = key(Position(indices[t + (corner + 1) % 3]));
            ++edges[{from, to}];
        }
    }
    int unmatched = 0;
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "an edge is walked the same way by several triangles";
        // The neighbour across an edge walks it backwards when both triangles are wound alike.
        // Triangles 0,1,2 and 2,1,3 share 1-2 and 2-1, which match, while their four outer edges
        // find no twin and count as unmatched.
        const auto twin = edges.find({edge.second, edge.first});
        if (twin == edges.end() || twin->second != count) ++unmatched;
    }
    if (GetParam().Closed) {
        EXPECT_EQ(unmatched, 0);
    } else {
        EXPECT_GT(unmatched, 0);
    }
}

TEST_P(PrimitiveMeshTest, BoundsHaveTheShapeSizeAroundTheOrigin) {
    const engine::Bounds& bounds = mesh().LocalBounds();
    EXPECT_NEAR(glm::length(bounds.Center), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(bounds.Size() - GetParam().Size), 0.0f, 1e-5f);
}

// A new shape needs its own row here and an entry in the name list below, as neither grows with
// the enum. GoogleTest builds test names from the last argument, so each ToString result must be
// unique and hold only characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(ShapeCase{PrimitiveMesh::Box, true, {1.0f, 1.0f, 1.0f}, std::nullopt},
                      ShapeCase{PrimitiveMesh::Sphere, true, {1.0f, 1.0f, 1.0f}, std::nullopt},
                      ShapeCase{PrimitiveMesh::Capsule, true, {1.0f, 2.0f, 1.0f}, std::nullopt},
                      ShapeCase{PrimitiveMesh::Cylinder, true, {1.0f, 2.0f, 1.0f}, std::nullopt},
                      ShapeCase{PrimitiveMesh::Plane, false, {10.0f, 0.0f, 10.0f}, engine::kUp},
                      ShapeCase{PrimitiveMesh::Quad, false, {1.0f, 1.0f, 0.0f}, -engine::kForward},
                      ShapeCase{PrimitiveMesh::Dumbbell, true, {1.0f, 0.6f, 0.6f}, std::nullopt}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(engine::ToString(info.param.Kind)); });

// The built mesh carries its shape's name, which logs and asset checks show.
TEST(PrimitiveMeshShapeTest, MeshesAreNamedAfterTheirShape) {
    const std::vector<std::pair<PrimitiveMesh, std::string>> names = {
        {PrimitiveMesh::Box, "Box"},           {PrimitiveMesh::Sphere, "Sphere"}, {PrimitiveMesh::Capsule, "Capsule"},
        {PrimitiveMesh::Cylinder, "Cylinder"}, {PrimitiveMesh::Plane, "Plane"},   {PrimitiveMesh::Quad, "Quad"},
        {PrimitiveMesh::Dumbbell, "Dumbbell"},
    };
    for (const auto& [kind, name] : names) EXPECT_EQ(Mesh::Primitive(kind)->Name(), name);
    EXPECT_STREQ(engine::ToString(static_cast<PrimitiveMesh>(engine::kPrimitiveMeshCount)), "Unknown");
}

TEST(PrimitiveMeshShapeTest, SphereNormalsPointAwayFromTheCentre) {
    for (const engine::MeshVertex& vertex : Mesh::Primitive(PrimitiveMesh::Sphere)->Vertices()) {
        EXPECT_NEAR(glm::length(vertex.Position), 0.5f, 1e-5f);
        // At radius 0.5, doubling the position gives the unit vector outward: (0.5, 0, 0) becomes
        // (1, 0, 0).
        EXPECT_NEAR(glm::length(vertex.Normal - vertex.Position * 2.0f), 0.0f, 1e-5f);
    }
}

TEST(PrimitiveMeshShapeTest, ADumbbellIsAThinBarBetweenTwoWideWeights) {
    float widestLeft = 0.0f;
    float widestRight = 0.0f;
    for (const engine::MeshVertex& vertex : Mesh::Primitive(PrimitiveMesh::Dumbbell)->Vertices()) {
        // The dumbbell lies along x, so the distance from its axis comes from y and z alone.
        const float radius = std::hypot(vertex.Position.y, vertex.Position.z);
        const float along = std::abs(vertex.Position.x);
        if (along < 0.19f) {
            EXPECT_LE(radius, 0.0551f) << "the bar between the weights is thin, at x " << vertex.Position.x;
        }
        // Picks the side whose running maximum this vertex may raise. Both start at 0, so a side
        // with no vertex in the weight's range fails the checks after the loop.
        float& widest = vertex.Position.x > 0.0f ? widestRight : widestLeft;
        if (along > 0.25f && along < 0.43f) widest = std::max(widest, radius);
    }
    EXPECT_NEAR(widestLeft, 0.3f, 1e-4f);
    EXPECT_NEAR(widestRight, 0.3f, 1e-4f);
}

TEST(PrimitiveMeshShapeTest, EachKindIsBuiltOnceAndNamed) {
    const auto box = Mesh::Primitive(PrimitiveMesh::Box);
    // Compares pointers, so the second call must hand out the very same mesh and not an equal one.
    EXPECT_EQ(Mesh::Primitive(PrimitiveMesh::Box), box);
    EXPECT_NE(Mesh::Primitive(PrimitiveMesh::Capsule), box);
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_EQ(Mesh::Primitive(PrimitiveMesh::Cylinder)->Name(), "Cylinder");
}

TEST(MeshDataTest, BrokenTrianglesAreRefusedAndTheOldDataStays) {
    Mesh mesh("strip");
    const std::vector<engine::MeshVertex> three = {{{0.0f, 0.0f, 0.0f}}, {{0.0f, 1.0f, 0.0f}}, {{1.0f, 0.0f, 0.0f}}};
    ASSERT_TRUE(mesh.SetData(three, {0, 1, 2}));
    EXPECT_EQ(mesh.LocalBounds().Size(), Vector3(1.0f, 1.0f, 0.0f));

    // Each case breaks one rule: four indices leave one over after a whole triangle, and index 3
    // is too high when three vertices allow 0 to 2. Places count from 0. The full message is
    // compared, so rewording it in the engine breaks this test.
    const std::vector<std::pair<std::vector<std::uint32_t>, std::string>> cases = {
        {{0, 1, 2, 0}, "Mesh 'strip': 4 indices do not make whole triangles"},
        {{0, 1, 3}, "Mesh 'strip': index 3 at place 2 is past the last of 3 vertices"},
    };
    for (const auto& [indices, error] : cases) {
        engine::LogCapture log;
        // The offered vertices all differ from the stored ones, so finding the origin at vertex 0
        // afterwards proves that nothing was taken over.
        EXPECT_FALSE(mesh.SetData({{{5.0f, 5.0f, 5.0f}}, {{6.0f, 5.0f, 5.0f}}, {{5.0f, 6.0f, 5.0f}}}, indices));
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{error});
        EXPECT_EQ(mesh.Vertices()[0].Position, Vector3(0.0f));
        EXPECT_EQ(mesh.TriangleCount(), 1);
    }
}

TEST(MeshDataTest, CoordinatesAndAMorphTargetReplaceWholeAndACloneCarriesBoth) {
    Mesh mesh("strip");
    ASSERT_TRUE(mesh.SetData({{{0.0f, 0.0f, 0.0f}}, {{0.0f, 1.0f, 0.0f}}, {{1.0f, 0.0f, 0.0f}}}, {0, 1, 2}));
    EXPECT_FALSE(mesh.HasMorphTarget());
    const std::vector<engine::Vector2> uvs = {{0.0f, 0.0f}, {0.0f, 2.0f}, {3.0f, 0.0f}};
    ASSERT_TRUE(mesh.SetUvs(uvs));
    // Full weight pushes the tip out: the box holds the grown shape too.
    ASSERT_TRUE(mesh.SetMorphTarget({Vector3(0.0f), {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -0.5f}}));
    // The moves carry (0, 1, 0) to (0, 2, 0) and (1, 0, 0) to (1, 0, -0.5). Together with the
    // resting shape that spans 1 by 2 by 0.5.
    EXPECT_EQ(mesh.LocalBounds().Size(), Vector3(1.0f, 2.0f, 0.5f));

    const auto copy = mesh.Clone();
    EXPECT_EQ(copy->Name(), "strip");
    EXPECT_EQ(copy->Vertices()[2].Uv, engine::Vector2(3.0f, 0.0f));
    EXPECT_EQ(copy->MorphDeltas(), mesh.MorphDeltas());
    EXPECT_EQ(copy->Indices(), mesh.Indices());
    copy->SetUvs(std::vector<engine::Vector2>(3, engine::Vector2(9.0f)));
    EXPECT_EQ(mesh.Vertices()[2].Uv, engine::Vector2(3.0f, 0.0f));  // the copy is its own

    engine::LogCapture log;
    // Both lists must have one entry per vertex. Two and four entries for three vertices are
    // refused, and the checks below find the earlier coordinates and morph target still there.
    EXPECT_FALSE(mesh.SetUvs(std::vector<engine::Vector2>(2)));
    EXPECT_FALSE(mesh.SetMorphTarget(std::vector<Vector3>(4)));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Mesh 'strip': 2 texture coordinates for 3 vertices",
                                        "Mesh 'strip': a morph target of 4 moves for 3 vertices"}));
    EXPECT_EQ(mesh.Vertices()[1].Uv, engine::Vector2(0.0f, 2.0f));
    EXPECT_TRUE(mesh.HasMorphTarget());
    // New data of another size has no use for the old moves.
    ASSERT_TRUE(mesh.SetData({{{0.0f, 0.0f, 0.0f}}, {{0.0f, 1.0f, 0.0f}}, {{1.0f, 0.0f, 0.0f}}, {{1.0f, 1.0f, 0.0f}}},
                             {0, 1, 2, 1, 3, 2}));
    EXPECT_FALSE(mesh.HasMorphTarget());
    // Back from 1 by 2 by 0.5, because the dropped moves no longer widen the box.
    EXPECT_EQ(mesh.LocalBounds().Size(), Vector3(1.0f, 1.0f, 0.0f));
}

}  // namespace
