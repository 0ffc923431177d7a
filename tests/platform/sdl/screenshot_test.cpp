// The whole backend on a window without a display: a scene of a polygon map and every widget kind is
// drawn through the frame loop, written as a PNG screenshot, read back, and checked at known pixels.
// Also: the frame order within one SDL frame, both map paths drawing the same picture, and the
// software map layer redrawn only on change.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/events.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/text.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "sdl_support.h"

using namespace tabula;
using namespace tabula::sdl;
using sdltest::near;
using sdltest::pixel;
using sdltest::Rgb;

namespace {

constexpr unsigned kSea = 0x1C3D5A, kLand = 0xC0604D, kHill = 0x7A9E4B, kPanel = 0x303030, kGreen = 0x2EA222,
                   kBlue = 0x0CA9DB, kGold = 0xFFB600, kMagenta = 0xFF00FF;
Rgb rgb(unsigned hex) { return {static_cast<int>(hex >> 16), static_cast<int>((hex >> 8) & 0xFF), static_cast<int>(hex & 0xFF)}; }

Node* widget(Scene& s, Node* parent, Rect r, unsigned colour) {
    Node* o = create_ui(s, "Widget", parent);
    Layout* rt = o->get<Layout>();
    if (!rt) return o;
    rt->set_anchor({0, 0}, {0, 0});
    rt->offset = {r.x, r.y};
    rt->size = {r.w, r.h};
    o->add<Image>()->color = Color::rgb(colour);
    return o;
}

Text* text_in(Scene& s, Node* parent, const std::string& text, int size, Color colour, TextAlign align) {
    Node* o = create_ui(s, "Text", parent);
    if (Layout* rt = o->get<Layout>()) rt->stretch();
    Text* t = o->add<Text>();
    t->text = text;
    t->font_size = size;
    t->color = colour;
    t->alignment = align;
    return t;
}

// The picture (640 x 360, y up; the camera shows 1 world unit as 180 pixels around the origin):
//   map: a land square over x -1.5 .. -0.5, y -0.5 .. 0.5 (window pixels 50..230 x 90..270), a hill
//        triangle right of it, and a gold marker disc at world (1, 0) (pixel 500, 180);
//   widgets along the bottom on a grey strip y 0..120: an outlined image, a horizontal fill, a radial
//   fill, a slider, a focused input field, a clipped scroll view, a disabled button, a shadowed image,
//   a picture, a vertical fill; a label with markup at the top.
struct TestScene {
    Scene scene;
    Camera* camera = nullptr;
    WorldSprite* land = nullptr;
    TextField* field = nullptr;

    TestScene() {
        scene.set_screen({640, 360});
        Node* cam = scene.create("Camera");
        camera = cam->add<Camera>();
        camera->view_size = 1;
        camera->background = Color::rgb(kSea);
        scene.set_main_camera(camera);

        std::vector<Vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        Node* region = scene.create("Land");
        region->local_position = {-1, 0, 0};
        land = region->add<WorldSprite>();
        land->sprite = scene.sprites().add("land", Mesh{square});
        land->color = Color::rgb(kLand);
        region->add<TapReceiver>()->set_triangles(square);
        Node* hill = scene.create("Hill");
        WorldSprite* h = hill->add<WorldSprite>();
        h->sprite = scene.sprites().add("hill", Mesh{{{-0.3f, -0.4f}, {0.3f, -0.4f}, {0, 0.4f}}});
        h->color = Color::rgb(kHill);

        Bitmap disc;
        disc.width = disc.height = 16;
        disc.pixels_per_unit = 80;  // 0.2 world units: 36 pixels across
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
                const std::uint8_t a = dx * dx + dy * dy <= 56 ? 255 : 0;
                disc.rgba.insert(disc.rgba.end(), {255, 255, 255, a});
            }
        Node* marker = scene.create("Marker");
        marker->local_position = {1, 0, 0};
        WorldSprite* m = marker->add<WorldSprite>();
        m->sprite = scene.sprites().add("disc", disc);
        m->color = Color::rgb(kGold);
        m->draw_order = 1;

        Node* canvas = scene.create("Canvas");
        canvas->add<Canvas>()->design_size = {640, 360};  // one canvas unit per pixel
        canvas->add<Layout>();
        widget(scene, canvas, {0, 0, 640, 120}, kPanel);

        Node* outlined = widget(scene, canvas, {10, 10, 100, 40}, kGreen);
        Outline* o = outlined->add<Outline>();
        o->color = Color::black();
        o->offset = {3, -3};

        Node* bar = widget(scene, canvas, {130, 10, 100, 20}, kBlue);
        if (Image* i = bar->get<Image>()) {
            i->fill_kind = Image::FillKind::Horizontal;
            i->set_fill_amount(0.5f);
        }
        Node* ring = widget(scene, canvas, {250, 10, 60, 60}, kGold);
        if (Image* i = ring->get<Image>()) {
            i->fill_kind = Image::FillKind::Radial;
            i->fill_origin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
            i->set_fill_amount(0.25f);
        }

        Node* slider = widget(scene, canvas, {330, 10, 20, 100}, 0x000000);
        Slider* sl = slider->add<Slider>();
        sl->direction = Slider::Direction::BottomToTop;
        Node* fill = widget(scene, slider, {0, 0, 0, 0}, kGreen);
        if (Layout* fr = fill->get<Layout>()) {
            fr->anchor_min = {0, 0};
            fr->anchor_max = {1, 0};
            fr->size = {0, 0};
            fr->offset = {0, 0};
            sl->fill_rect = fr;
        }
        sl->set_value(0.5f);

        Node* f = widget(scene, canvas, {370, 10, 120, 40}, 0xFFFFFF);
        field = f->add<TextField>();
        field->text_component = text_in(scene, f, "", 20, Color::black(), TextAlign::Left);
        field->activate();

        Node* view = widget(scene, canvas, {510, 10, 120, 60}, kPanel);
        view->add<ClipMask>();
        ScrollView* scroll = view->add<ScrollView>();
        Node* content = widget(scene, view, {0, -200, 120, 260}, kMagenta);  // reaches far below and above
        scroll->content = content->get<Layout>();
        scroll->vertical = false;
        scroll->horizontal = false;

        Node* disabled = widget(scene, canvas, {130, 80, 50, 30}, kBlue);
        disabled->add<Button>()->interactable = false;
        Node* shadowed = widget(scene, canvas, {190, 84, 40, 26}, kGold);
        Shadow* sh = shadowed->add<Shadow>();
        sh->color = Color::black();
        sh->offset = {4, -4};
        Bitmap two;
        two.width = 2;
        two.height = 1;
        two.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        Node* pic = widget(scene, canvas, {245, 80, 40, 20}, 0xFFFFFF);
        if (Image* i = pic->get<Image>()) i->sprite = scene.sprites().add("two", two);
        Node* column = widget(scene, canvas, {295, 80, 20, 36}, kGreen);
        if (Image* i = column->get<Image>()) {
            i->fill_kind = Image::FillKind::Vertical;
            i->set_fill_amount(0.5f);
        }

        Node* title = widget(scene, canvas, {10, 300, 300, 50}, kPanel);
        text_in(scene, title, "<color=#FFB600>Gold</color> 1 234", 32, Color::white(), TextAlign::Left);
    }
};

// A scene of the loader around a TestScene.
class ShownScene : public SceneBase {
public:
    TestScene test;
    std::vector<std::string>* log = nullptr;
    Scene* graph() noexcept override { return &test.scene; }
    void update(double) override {
        if (log) log->push_back("scene update");
    }
};

class BackendTest : public sdltest::WindowTest {
protected:
    void SetUp() override {
        sdltest::WindowTest::SetUp();
        if (IsSkipped()) return;
        fonts = std::make_unique<Fonts>();
        renderer = std::make_unique<SceneRenderer>(window->renderer(), *fonts);
    }
    void TearDown() override {
        loader.unload();
        renderer.reset();
        fonts.reset();
        sdltest::WindowTest::TearDown();
    }
    SurfacePtr drawn(Scene& s) {
        renderer->draw(s);
        return read_pixels(window->renderer());
    }
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<SceneRenderer> renderer;
    HeadlessApp app{std::filesystem::temp_directory_path().string()};
    SceneLoader loader;
};

std::string temp_png() {
    return (std::filesystem::temp_directory_path() / ("tabula-shot-" + std::to_string(getpid()) + ".png")).string();
}

}  // namespace

TEST_F(BackendTest, ScreenshotShowsTheMapAndEveryWidgetKind) {
    ASSERT_EQ(window->pixel_size().width, 640);
    loader.register_scene(0, [] { return std::make_unique<ShownScene>(); });
    ASSERT_TRUE(loader.load_now(0));
    FrameLoop loop(*window, app, loader, *renderer, nullptr);
    const std::string path = temp_png();
    LoopOptions o;
    o.screenshot = path;
    o.frames = 2;
    ASSERT_EQ(loop.run(o), 0);
    EXPECT_EQ(loop.frames(), 2u);
    SurfacePtr raw(IMG_Load(path.c_str()));
    if (!std::getenv("TABULA_TEST_KEEP_SHOT")) std::filesystem::remove(path);
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SurfacePtr shot(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(shot->w, 640);
    ASSERT_EQ(shot->h, 360);
    const SDL_Surface* s = shot.get();
    SDL_LockSurface(shot.get());
    // y below is measured from the top of the picture: window y = 360 - canvas y.
    struct Probe {
        const char* what;
        int x, y;
        unsigned colour;
    } probes[] = {
        {"sea", 300, 150, kSea},
        {"land region", 140, 180, kLand},
        {"land region corner", 55, 95, kLand},
        {"sea beyond the land", 45, 180, kSea},
        {"hill region", 320, 200, kHill},
        {"marker", 500, 180, kGold},
        {"marker edge is the sea", 500, 205, kSea},
        {"outlined image", 60, 330, kGreen},
        {"outline left of it", 8, 330, 0x000000},
        {"panel beyond the outline", 4, 330, kPanel},
        {"fill: the filled half", 150, 340, kBlue},
        {"fill: the empty half", 210, 340, kPanel},
        {"radial: top-right quarter", 295, 295, kGold},
        {"radial: top-left stays empty", 265, 295, kPanel},
        {"radial: bottom-right stays empty", 295, 335, kPanel},
        {"slider fill below its value", 340, 330, kGreen},
        {"slider track above it", 340, 270, 0x000000},
        {"input field", 420, 330, 0xFFFFFF},
        {"caret of the focused field", 370, 330, 0x000000},
        {"disabled button: its colour times 0.78 at half alpha", 150, 265, 0x1D5A6D},
        {"shadowed image", 210, 263, kGold},
        {"its shadow", 232, 270, 0x000000},
        {"picture: left texel", 250, 270, 0xFF0000},
        {"picture: right texel", 280, 270, 0x0000FF},
        {"vertical fill: lower half", 305, 275, kGreen},
        {"vertical fill: upper half empty", 305, 248, kPanel},
        {"scroll content inside its viewport", 570, 310, kMagenta},
        {"scroll content clipped above the viewport", 570, 280, 0x000000 + kPanel},
        {"scroll content clipped below the viewport", 570, 355, kPanel},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(near(pixel(s, p.x, p.y), rgb(p.colour), 4)) << pixel(s, p.x, p.y);
    }
    // The label: gold pixels where "Gold" stands, white ones after it, the panel past the text.
    int gold = 0, white = 0;
    for (int y = 15; y < 55; ++y)
        for (int x = 12; x < 200; ++x) {
            const Rgb c = pixel(s, x, y);
            gold += near(c, rgb(kGold), 10);
            white += near(c, {255, 255, 255}, 10);
        }
    EXPECT_GT(gold, 40);
    EXPECT_GT(white, 40);
    for (int x = 250; x < 300; ++x) EXPECT_TRUE(near(pixel(s, x, 35), rgb(kPanel)));
    SDL_UnlockSurface(shot.get());
}

TEST_F(BackendTest, BothDrawPathsDrawTheSamePicture) {
    TestScene t;
    renderer->set_draw_path(SceneRenderer::DrawPath::Renderer);
    SurfacePtr a = drawn(t.scene);
    renderer->set_draw_path(SceneRenderer::DrawPath::Software);
    SurfacePtr b = drawn(t.scene);
    ASSERT_TRUE(a && b);
    // Edges of triangles and of the radial fill may fall on other pixels; everything else agrees.
    int differ = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) differ += !near(pixel(a.get(), x, y), pixel(b.get(), x, y), 8);
    EXPECT_LT(differ, 640 * 360 / 200) << "pixels that differ between the renderer and the software path";
}

TEST_F(BackendTest, SoftwareMapLayerIsRedrawnOnlyWhenItChanges) {
    TestScene t;
    renderer->set_draw_path(SceneRenderer::DrawPath::Software);
    // The first frame rasterises the kept layer, and every frame after that copies it.
    for (int i = 0; i < 5; ++i) renderer->draw(t.scene);
    EXPECT_EQ(renderer->world_rasterised(), 1u);
    // A camera moved (right by 0.1 is 18 pixels): the picture moves along and only the strips that
    // came into view are rasterised (one or two); the picture is the one a whole redraw gives. A walk
    // of moves in one direction carries the window once and more round the layer's ring (it is 640 x
    // 360 pixels: 3.56 x 2 units), and a move of a whole window or more redraws it whole.
    const struct {
        Vec2 move;
        std::uint64_t strips;
    } moves[] = {{{0.1f, 0}, 1},     {{-0.13f, 0.07f}, 2}, {{0.02f, -0.11f}, 2}, {{0, 0.3f}, 1},
                 {{1.5f, 0}, 1},     {{1.5f, 0.9f}, 2},    {{1.5f, 0.9f}, 2},    {{-1.7f, -0.8f}, 2},
                 {{-1.7f, 0}, 1},    {{0.4f, -1.1f}, 2},   {{3.6f, 0}, 1}};
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << "after " << m.move.x << ", " << m.move.y);
        const std::uint64_t before = renderer->world_rasterised();
        t.camera->node()->local_position += Vec3{m.move};
        const SurfacePtr shifted = drawn(t.scene);
        EXPECT_EQ(renderer->world_rasterised(), before + m.strips);
        SceneRenderer fresh(window->renderer(), *fonts);  // another renderer: its layer drawn whole
        fresh.set_draw_path(SceneRenderer::DrawPath::Software);
        fresh.draw(t.scene);
        const SurfacePtr whole = read_pixels(window->renderer());
        EXPECT_EQ(fresh.world_rasterised(), 1u);
        int differ = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x) differ += !near(pixel(shifted.get(), x, y), pixel(whole.get(), x, y), 8);
        EXPECT_LT(differ, 40) << "pixels where the moved layer differs from a whole redraw";
    }
    t.camera->node()->local_position = {0.1f, 0, 0};
    // A change of what the map shows redraws it whole; a still frame after that copies it.
    t.land->color = Color::rgb(kGreen);
    SurfacePtr s = drawn(t.scene);
    const std::uint64_t redrawn = renderer->world_rasterised();
    const SurfacePtr moving = drawn(t.scene);
    const SurfacePtr still = drawn(t.scene);
    EXPECT_EQ(renderer->world_rasterised(), redrawn);
    EXPECT_EQ(std::memcmp(moving->pixels, still->pixels, static_cast<std::size_t>(still->pitch) * 360), 0);
    EXPECT_TRUE(near(pixel(s.get(), 140, 180), rgb(kGreen)));  // the land moved 18 px left, still here
    // Another scene with pictures of the same ids is drawn with its own pictures.
    TestScene other;
    other.land->color = Color::rgb(kHill);
    s = drawn(other.scene);
    EXPECT_TRUE(near(pixel(s.get(), 140, 180), rgb(kHill)));
}

// A clipped view over the map: its content (a label, an image, a widget, a field, on a scrolled
// content object) is drawn again when something in it or under it changes, and otherwise shown from the
// picture kept of it, which is the picture drawing it gives.
TEST_F(BackendTest, AClippedViewIsDrawnAgainOnlyWhenItsContentOrWhatLiesUnderItChanges) {
    TestScene t;
    Scene& s = t.scene;
    t.field->deactivate();
    Node* canvas = s.create("Front");
    canvas->add<Canvas>()->design_size = {640, 360};
    canvas->add<Layout>();
    // Over the land square (window pixels 50..230 x 90..270), the sea shows through its translucent colour.
    Node* view = widget(s, canvas, {100, 130, 220, 120}, kPanel);
    view->add<ClipMask>();
    auto* scroll = view->add<ScrollView>();
    scroll->horizontal = scroll->vertical = false;
    Node* content = create_ui(s, "Content", view);
    Layout* view_place = view->get<Layout>();
    Layout* content_place = content->get<Layout>();
    Image* view_image = view->get<Image>();
    ASSERT_TRUE(view_place && content_place && view_image);
    view_image->color.a = 0.6f;
    content_place->stretch();
    scroll->content = content_place;
    Node* box = widget(s, content, {10, 10, 80, 40}, kGreen);
    Text* label = text_in(s, box, "Gold", 24, Color::rgb(kGold), TextAlign::Left);
    Image* swatch = widget(s, content, {120, 60, 60, 50}, kBlue)->get<Image>();
    ASSERT_TRUE(swatch);
    Node* shown = widget(s, content, {150, -20, 60, 40}, kMagenta);  // cut by the view's bottom edge
    Node* entry = widget(s, content, {10, 70, 90, 30}, 0xFFFFFF);
    auto* field = entry->add<TextField>();
    field->text_component = text_in(s, entry, "", 18, Color::black(), TextAlign::Left);
    Text* elsewhere = text_in(s, widget(s, canvas, {400, 300, 200, 40}, kPanel), "Away", 24, Color::white(), TextAlign::Left);

    renderer->set_draw_path(SceneRenderer::DrawPath::Software);
    drawn(s);
    const struct {
        const char* what;
        std::function<void()> change;
        std::uint64_t drawn;  // times the view's content is drawn in the frame after the change
    } cases[] = {
        {"nothing", [] {}, 0},
        {"a label's text", [&] { label->text = "Lead"; }, 1},
        {"an image's colour", [&] { swatch->color = Color::rgb(kHill); }, 1},
        {"a scroll", [&] { content_place->offset.y += 7; }, 1},
        {"a widget hidden", [&] { shown->set_active(false); }, 1},
        {"the widget shown again", [&] { shown->set_active(true); }, 1},
        {"a label outside the view", [&] { elsewhere->text = "Far away"; }, 0},
        {"the map under the view", [&] { t.land->color = Color::rgb(kHill); }, 1},
        {"the view moved", [&] { view_place->offset.x += 3; }, 1},
        {"the view's own colour", [&] { view_image->color = Color::rgb(kBlue).with_alpha(0.5f); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        std::uint64_t before = renderer->ui_views_drawn();
        const SurfacePtr kept = drawn(s);
        EXPECT_EQ(renderer->ui_views_drawn(), before + c.drawn);
        // A renderer that has kept nothing draws the same picture.
        SurfacePtr plain;
        {
            SceneRenderer fresh(window->renderer(), *fonts);
            fresh.set_draw_path(SceneRenderer::DrawPath::Software);
            fresh.draw(s);
            EXPECT_EQ(fresh.ui_views_drawn(), 2u);  // this view and the scroll view of the test scene
            plain = read_pixels(window->renderer());
        }
        ASSERT_TRUE(kept && plain);
        EXPECT_EQ(std::memcmp(kept->pixels, plain->pixels, static_cast<std::size_t>(kept->pitch) * 360), 0);
        // A frame after it with nothing changed is shown from the kept picture.
        before = renderer->ui_views_drawn();
        const SurfacePtr still = drawn(s);
        EXPECT_EQ(renderer->ui_views_drawn(), before);
        EXPECT_EQ(std::memcmp(kept->pixels, still->pixels, static_cast<std::size_t>(kept->pitch) * 360), 0);
    }
    // A focused field in the view: drawn with its caret, then kept while the caret stands, and drawn
    // again when it blinks (shown half of every second).
    field->activate();
    auto same_as_fresh = [&](const SurfacePtr& kept) {
        SceneRenderer fresh(window->renderer(), *fonts);
        fresh.set_draw_path(SceneRenderer::DrawPath::Software);
        fresh.draw(s);
        const SurfacePtr plain = read_pixels(window->renderer());
        return kept && plain && std::memcmp(kept->pixels, plain->pixels, static_cast<std::size_t>(kept->pitch) * 360) == 0;
    };
    const struct {
        float step;  // seconds on the scene's clock before the frame
        std::uint64_t drawn;
    } blinks[] = {{0, 1}, {0, 0}, {0.3f, 0}, {0.3f, 1}, {0.3f, 0}, {0.5f, 1}};
    for (const auto& b : blinks) {
        SCOPED_TRACE(testing::Message() << "at " << s.time() + b.step << " s");
        if (b.step > 0) s.step(Input{}, b.step);
        const std::uint64_t before = renderer->ui_views_drawn();
        EXPECT_TRUE(same_as_fresh(drawn(s)));
        EXPECT_EQ(renderer->ui_views_drawn(), before + b.drawn);
    }
}

// The frame itself is kept once it draws what the frame before it drew: the frames after it start from
// that picture, as far as their objects draw what it shows, and are the pictures drawing them whole
// gives.
TEST_F(BackendTest, AFrameStartsFromThePictureKeptOfWhatItDrawsAsBefore) {
    TestScene t;
    Scene& s = t.scene;
    t.field->deactivate();
    renderer->set_draw_path(SceneRenderer::DrawPath::Software);
    auto same_as_fresh = [&](const SurfacePtr& kept) {
        SceneRenderer fresh(window->renderer(), *fonts);
        fresh.set_draw_path(SceneRenderer::DrawPath::Software);
        fresh.draw(s);
        EXPECT_EQ(fresh.ui_drawn_from(), 0u);
        const SurfacePtr plain = read_pixels(window->renderer());
        return kept && plain && std::memcmp(kept->pixels, plain->pixels, static_cast<std::size_t>(kept->pitch) * 360) == 0;
    };
    // Frames 1 and 2 draw everything, the second keeps itself, the third is that picture.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(same_as_fresh(drawn(s)));
        EXPECT_EQ(renderer->ui_drawn_from(), 0u);
    }
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    const std::size_t all = renderer->ui_drawn_from();
    EXPECT_GT(all, 10u);
    // The title's label is the last object drawn.
    auto* title = s.find("Canvas")->children().back()->children().back()->get<Text>();
    ASSERT_TRUE(title);
    // A label changed: the frame is drawn whole and kept as far as before the label, and the frames
    // after it start from there while the label keeps changing.
    title->text = "Silver";
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    EXPECT_EQ(renderer->ui_drawn_from(), 0u);
    title->text = "Lead";
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    EXPECT_EQ(renderer->ui_drawn_from(), all - 1);  // everything but the label
    title->text = "Iron";
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    EXPECT_EQ(renderer->ui_drawn_from(), all - 1);  // everything but the label
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    EXPECT_EQ(renderer->ui_drawn_from(), all);
    // A change inside the scroll view, frame after frame: the frames start from the picture kept before
    // the view, and the view is drawn again.
    Image* content = nullptr;
    for (Node* o : s.find("Canvas")->children())
        if (o->get<ClipMask>()) content = o->children().front()->get<Image>();
    ASSERT_TRUE(content);
    for (unsigned colour : {kGreen, kBlue, kGold}) {
        content->color = Color::rgb(colour);
        const std::uint64_t views = renderer->ui_views_drawn();
        EXPECT_TRUE(same_as_fresh(drawn(s)));
        EXPECT_EQ(renderer->ui_views_drawn(), views + 1);
    }
    EXPECT_GT(renderer->ui_drawn_from(), 0u);
    EXPECT_LT(renderer->ui_drawn_from(), all - 5);  // the view and what lies over it drawn
    // The map moved (a whole pixel): every frame draws it and everything over it.
    t.camera->node()->local_position += Vec3{0.05f, 0, 0};
    EXPECT_TRUE(same_as_fresh(drawn(s)));
    EXPECT_EQ(renderer->ui_drawn_from(), 0u);
}

TEST_F(BackendTest, OneFrameRunsInputTapsUpdatesTasksThenDraws) {
    std::vector<std::string> log;
    loader.register_scene(0, [&log] {
        auto s = std::make_unique<ShownScene>();
        s->log = &log;
        s->test.scene.on_update([&log](float) { log.push_back("graph update"); });
        if (TapReceiver* r = s->test.scene.find("Land")->get<TapReceiver>())
            r->on_press.add([&log](const TapEvent&) { log.push_back("tap"); });
        return s;
    });
    ASSERT_TRUE(loader.load_now(0));
    auto* shown = static_cast<ShownScene*>(loader.current());
    // A task that repaints the land: the frame that ran it shows it.
    struct Repaint {
        static Task run(std::vector<std::string>* log, WorldSprite* land) {
            co_await Wait{0};
            log->push_back("task");
            land->color = Color::rgb(kGold);
        }
    };
    shown->tasks().start(Repaint::run(&log, shown->test.land));
    FrameLoop loop(*window, app, loader, *renderer, nullptr);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 140;  // the land region (window points are pixels here)
    down.button.y = 180;
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    EXPECT_TRUE(loop.frame(1.0 / 120));
    EXPECT_EQ(log, (std::vector<std::string>{"tap", "graph update", "scene update", "task"}));
    SurfacePtr s = read_pixels(window->renderer());
    EXPECT_TRUE(near(pixel(s.get(), 140, 180), rgb(kGold)));

    // A load asked for in the frame is the scene drawn at its end; quitting ends the loop.
    loader.register_scene(1, [] {
        auto s = std::make_unique<ShownScene>();
        s->test.camera->background = Color::rgb(kMagenta);
        return s;
    });
    loader.load(1);
    app.quit();
    EXPECT_FALSE(loop.frame(1.0 / 120));
    EXPECT_EQ(loader.current_index(), 1);
    s = read_pixels(window->renderer());
    EXPECT_TRUE(near(pixel(s.get(), 300, 150), rgb(kMagenta)));
}

TEST_F(BackendTest, ClosingTheWindowEndsTheLoop) {
    loader.register_scene(0, [] { return std::make_unique<ShownScene>(); });
    ASSERT_TRUE(loader.load_now(0));
    FrameLoop loop(*window, app, loader, *renderer, nullptr);
    EXPECT_TRUE(loop.frame(1.0 / 120));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(loop.frame(1.0 / 120));
    EXPECT_FALSE(app.quit_requested());  // the window closed; the game did not ask
}

TEST(LoopOptions, ScreenshotVariables) {
    setenv("TABULA_SCREENSHOT", "/tmp/x.png", 1);
    struct Case {
        const char* frames;
        int expected;
    } cases[] = {{"30", 30}, {"1", 1}, {"0", 1}, {"-4", 1}, {"12x", 1}, {"", 1}, {"99999999999", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        setenv("TABULA_FRAMES", c.frames, 1);
        const LoopOptions o = LoopOptions::from_environment();
        EXPECT_EQ(o.screenshot, "/tmp/x.png");
        EXPECT_EQ(o.frames, c.expected);
    }
    unsetenv("TABULA_FRAMES");
    unsetenv("TABULA_SCREENSHOT");
    EXPECT_EQ(LoopOptions::from_environment().screenshot, "");
    EXPECT_EQ(LoopOptions::from_environment().frames, 1);
}

// A 640 x 360 canvas (one canvas unit a pixel) covered by a panel of one colour.
struct PanelScene {
    Scene scene;
    Node* canvas = nullptr;
    PanelScene() {
        scene.set_screen({640, 360});
        scene.set_main_camera(scene.create("Camera")->add<Camera>());
        canvas = scene.create("Canvas");
        canvas->add<Canvas>()->design_size = {640, 360};
        canvas->add<Layout>();
        widget(scene, canvas, {0, 0, 640, 360}, kPanel);
    }
};

// A label with its markup off shows its colour tags as typed, in its own colour: no glyph takes the
// tag's colour, and the line is wider by the tags' letters.
TEST_F(BackendTest, LabelWithMarkupOffShowsItsTagsAsTyped) {
    for (bool markup : {true, false}) {
        SCOPED_TRACE(markup ? "markup on" : "markup off");
        PanelScene p;
        Scene& scene = p.scene;
        Node* canvas = p.canvas;
        Text* t = text_in(scene, canvas, "<color=#FFB600>Gold</color>", 24, Color::white(), TextAlign::TopLeft);
        t->markup = markup;
        SurfacePtr shot = drawn(scene);
        ASSERT_NE(shot, nullptr);
        int gold = 0, rightmost = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 640; ++x) {
                const Rgb c = pixel(shot.get(), x, y);
                gold += near(c, rgb(kGold), 10);
                if (!near(c, rgb(kPanel), 10)) rightmost = std::max(rightmost, x);
            }
        if (markup) {
            EXPECT_GT(gold, 40);
            EXPECT_LT(rightmost, 100) << "\"Gold\" alone";
        } else {
            EXPECT_EQ(gold, 0);
            EXPECT_GT(rightmost, 200) << "the tags stand in the line";
        }
    }
}

// An image with a shape fills the shape, in its rectangle's units, in its colour, in both draw paths;
// the rest of its rectangle shows what lies under it.
TEST_F(BackendTest, AShapedImageFillsItsShape) {
    for (auto path : {SceneRenderer::DrawPath::Renderer, SceneRenderer::DrawPath::Software}) {
        SCOPED_TRACE(path == SceneRenderer::DrawPath::Renderer ? "renderer" : "software");
        renderer->set_draw_path(path);
        PanelScene p;
        Scene& scene = p.scene;
        Node* canvas = p.canvas;
        // The lower-left half of the rectangle (100,100)-(300,200), y up.
        Node* shaped = widget(scene, canvas, {100, 100, 200, 100}, kGold);
        Image* image = shaped->get<Image>();
        ASSERT_NE(image, nullptr);
        image->shape = std::make_shared<const Shape>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
        SurfacePtr shot = drawn(scene);
        ASSERT_NE(shot, nullptr);
        // Window rows count from the top: y up 110 is row 250.
        EXPECT_TRUE(near(pixel(shot.get(), 120, 250), rgb(kGold)));
        EXPECT_TRUE(near(pixel(shot.get(), 280, 255), rgb(kGold)));   // near the bottom-right corner
        EXPECT_TRUE(near(pixel(shot.get(), 280, 170), rgb(kPanel)));  // the upper-right half is not filled
        EXPECT_TRUE(near(pixel(shot.get(), 105, 170), rgb(kGold)));   // near the top-left corner
        EXPECT_TRUE(near(pixel(shot.get(), 320, 250), rgb(kPanel)));  // outside the rectangle
    }
}
