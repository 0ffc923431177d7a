/*
 * Checks the world side of the platform on small scenes: camera conversions, tap shapes, sprite
 * collection and sound players. The tests change nodes and components and read the result straight
 * back, so a moved, scaled or inactive node has to count in the next call. Expected values are
 * worked out by hand, apart from the camera's round trips, which convert random points there and
 * back. Sound goes to a headless backend that records the calls it gets.
 */
#include "platform/world.h"

#include <gtest/gtest.h>

#include "support.h"

#include <random>

#include "platform/audio.h"

using namespace tabula;

namespace {
void expect_vec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}
}  // namespace

// A 1000 x 500 view (aspect 2) of a camera at (2, 1, -10) with size 0.5: it shows 2 x 1 world units,
// from (1, 0.5) at the bottom-left pixel to (3, 1.5) at the top-right one.
TEST(Camera, ConversionsByHand) {
    Scene s;
    s.set_screen({1000, 500});
    Node* o = s.create("camera");
    o->local_position = {2, 1, -10};
    auto* cam = o->add<Camera>();
    cam->view_size = 0.5f;
    EXPECT_FLOAT_EQ(cam->aspect(), 2);

    // The z of a screen point is its distance in front of the camera, so 0 lands on the camera's
    // own plane at -10.
    expect_vec(cam->screen_to_world_point({0, 0, 0}), {1, 0.5f, -10});
    expect_vec(cam->screen_to_world_point({1000, 500, 0}), {3, 1.5f, -10});
    // Three quarters across and a quarter up: x = 1 + 0.75 * 2 = 2.5, y = 0.5 + 0.25 * 1 = 0.75, z
    // = -10 + 10 = 0.
    expect_vec(cam->screen_to_world_point({750, 125, 10}), {2.5f, 0.75f, 0});
    expect_vec(cam->world_to_viewport_point({2.5f, 0.75f, 0}), {0.75f, 0.25f, 10});
    expect_vec(cam->world_to_screen_point({2.5f, 0.75f, 0}), {750, 125, 10});
    const Rect view = cam->world_view();
    EXPECT_FLOAT_EQ(view.x, 1);
    EXPECT_FLOAT_EQ(view.w, 2);
    EXPECT_FLOAT_EQ(view.h, 1);

    // The map's tap test passes pixel positions through world_to_viewport_point: one unit there is
    // 2 * size * aspect = 2 pixels across and 2 * size = 1 pixel up, so 32 units are 64 and 32 pixels.
    const Vec3 a = cam->world_to_viewport_point({100, 100, 0});
    const Vec3 b = cam->world_to_viewport_point({163, 131, 0});
    // (163 - 100) / 2 = 31.5 across and (131 - 100) / 1 = 31 up. Both points lie far outside the
    // view, and the conversion does not clamp them to it.
    EXPECT_NEAR(b.x - a.x, 31.5f, 1e-3);
    EXPECT_NEAR(b.y - a.y, 31.0f, 1e-3);
}

TEST(Camera, RoundTrips) {
    Scene s;
    s.set_screen({1920, 1080});
    Node* o = s.create("camera");
    auto* cam = o->add<Camera>();
    // The fixed seed makes the generator give the same numbers in every run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-3, 3);
    for (int i = 0; i < 50; ++i) {
        o->local_position = {u(rng), u(rng), -10};
        // Between 0.1 and about 1.1. It must stay above zero, as a view without height could not
        // be converted back.
        cam->view_size = 0.1f + std::abs(u(rng)) / 3;
        const Vec3 w{u(rng), u(rng), 0};
        // The z from the first conversion is passed on unchanged; without it the point would not
        // come back to the plane z = 0.
        expect_vec(cam->screen_to_world_point(cam->world_to_screen_point(w)), w);
        const Vec3 v = cam->world_to_viewport_point(w);
        expect_vec(cam->viewport_to_world_point(v), w);
    }
}

TEST(TapShapes, LocalAndWorldContainment) {
    Scene s;
    Node* o = s.create("shape");
    auto* r = o->add<TapReceiver>();

    // A square ring with a square hole.
    r->set_rings({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}});
    EXPECT_TRUE(r->contains_local({0.5f, 2}));
    EXPECT_FALSE(r->contains_local({2, 2}));
    EXPECT_FALSE(r->contains_local({5, 2}));

    r->set_triangles({{0, 0}, {2, 0}, {0, 2}});  // clockwise or not, edges count
    // Exactly on the long edge, where x + y = 2.
    EXPECT_TRUE(r->contains_local({1, 1}));
    EXPECT_TRUE(r->contains_local({0.5f, 0.5f}));
    EXPECT_FALSE(r->contains_local({1.1f, 1.1f}));

    // Through the object's transform: scaled by 2 and moved to (10, 0).
    o->local_position = {10, 0, 0};
    o->local_scale = {2, 2, 1};
    EXPECT_TRUE(r->contains_world({11, 1}));    // local (0.5, 0.5)
    EXPECT_FALSE(r->contains_world({13, 1.5f}));  // local (1.5, 0.75)
    r->set_circle({0, 0}, 1);
    // The radius scales with the object, so the circle reaches 10 + 2 * 1 = 12 in the world: 11.9
    // is local 0.95 and 12.1 is local 1.05.
    EXPECT_TRUE(r->contains_world({11.9f, 0}));
    EXPECT_FALSE(r->contains_world({12.1f, 0}));
    o->local_scale = {0, 0, 1};
    // A scale of zero cannot be undone, so the shape contains nothing, not even the point at its
    // own centre.
    EXPECT_FALSE(r->contains_world({10, 0}));
}

TEST(Sprites, SetAndRendererOrder) {
    Scene s;
    Bitmap flag;
    flag.width = 2;
    flag.height = 1;
    // 2 x 1 pixels at four bytes each.
    flag.rgba.assign(8, 255);
    const Sprite a = s.sprites().add("flag_a", flag);
    const Sprite b = s.sprites().add("area", Mesh{{{0, 0}, {1, 0}, {0, 1}}});
    EXPECT_NE(a, b);
    EXPECT_EQ(s.sprites().find("flag_a"), a);
    EXPECT_TRUE(s.sprites().find("missing").none());
    EXPECT_EQ(s.sprites().get(b)->kind, Picture::Kind::Mesh);
    EXPECT_EQ(s.sprites().get(Sprite()), nullptr);
    // Copied before the replace, which keeps the handle valid and raises the picture's version by
    // one.
    const std::uint32_t v = s.sprites().get(a)->version;
    s.sprites().replace(a, flag);
    EXPECT_EQ(s.sprites().get(a)->version, v + 1);

    Node* map = s.create("map");
    map->local_position = {1, 1, 0};
    Node* r1 = s.create("r1", map);
    Node* r2 = s.create("r2", map);
    Node* r3 = s.create("r3", map);
    r1->add<WorldSprite>()->sprite = b;
    auto* top = r2->add<WorldSprite>();
    top->sprite = a;
    // A higher order comes later in the list, so r2 goes last although it precedes r3 in the
    // hierarchy. r1 and r3 share the same order and keep their hierarchy order.
    top->draw_order = 3;
    r3->add<WorldSprite>()->sprite = b;
    r3->local_position = {2, 0, 0};
    s.create("no sprite", map)->add<WorldSprite>();
    std::vector<SpriteNode> nodes;
    collect_sprites(s, nodes);
    // Four renderers, three entries: the one without a sprite is left out.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].renderer->node(), r1);
    EXPECT_EQ(nodes[1].renderer->node(), r3);
    // World position, the parent's (1, 1) added to the local (2, 0).
    EXPECT_EQ(nodes[1].position, (Vec3{3, 1, 0}));
    EXPECT_EQ(nodes[2].renderer, top);
    r3->set_active(false);
    // The list is filled anew and not added to, so two entries are left and not five.
    collect_sprites(s, nodes);
    EXPECT_EQ(nodes.size(), 2u);
}

TEST(Audio, SourcesForwardToTheBackend) {
    HeadlessAudio rec;  // outlives the scene, as a backend must
    Scene s;
    s.set_audio(&rec);
    Node* o = s.create("music");
    auto* src = o->add<SoundPlayer>();
    src->play();  // no clip: nothing
    src->clip = rec.load("music.ogg");
    // Loading the same name again gives the same clip.
    EXPECT_EQ(rec.load("music.ogg"), src->clip);
    src->loop = true;
    src->set_volume(1.5f);
    EXPECT_FLOAT_EQ(src->volume(), 1);
    src->play();
    EXPECT_TRUE(src->is_playing());
    src->set_volume(0.25f);
    src->stop();
    EXPECT_FALSE(src->is_playing());
    // Only play, the volume change during playback and stop reach the backend. The play without a
    // clip and the volume set while silent are not among the calls.
    ASSERT_EQ(rec.calls().size(), 3u);
    EXPECT_EQ(rec.calls()[0].op, HeadlessAudio::Op::Play);
    EXPECT_TRUE(rec.calls()[0].loop);
    EXPECT_EQ(rec.clip_name(rec.calls()[0].clip), "music.ogg");
    EXPECT_EQ(rec.calls()[1].op, HeadlessAudio::Op::Volume);
    EXPECT_FLOAT_EQ(rec.calls()[1].volume, 0.25f);
    EXPECT_EQ(rec.calls()[2].op, HeadlessAudio::Op::Stop);

    // An inactive source does not play; a destroyed one stops; a copy is a source of its own.
    o->set_active(false);
    src->play();
    EXPECT_FALSE(src->is_playing());
    o->set_active(true);
    src->play();
    // Cloned while the original plays, yet the copy starts silent and under its own source id.
    Node* copy = s.clone(*o);
    EXPECT_NE(must(copy->get<SoundPlayer>()).source_id(), src->source_id());
    EXPECT_FALSE(must(copy->get<SoundPlayer>()).is_playing());
    s.destroy(o);
    EXPECT_FALSE(rec.is_playing(src->source_id()));
}
