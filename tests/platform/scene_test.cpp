/*
 * Checks the Scene tree and its Nodes: activity, sibling order, parents, destruction, cloning and
 * component lookup. The tests work on the raw pointers that Scene hands out, which stay readable
 * after a destroy. Components sit on nodes, and types such as TapReceiver are also listed in a
 * registry of the scene that follows attaching and detaching. Probe is the tests' own component;
 * it makes detaching and the redirecting of references during a clone visible.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include "support.h"

#include <string>
#include <vector>

#include "platform/ui.h"
#include "platform/world.h"

using namespace tabula;

namespace {

std::vector<std::string> names_of(const std::vector<Node*>& list) {
    std::vector<std::string> out;
    for (const Node* o : list) out.push_back(o->name());
    return out;
}

// Counts its own attach and detach calls.
struct Probe : ComponentOf<Probe> {
    // Both counters belong to the test and may be shared by several probes, which then add to one
    // total. Null means nothing is counted.
    int* attached_count = nullptr;
    int* detached_count = nullptr;
    int value = 0;
    Node* target = nullptr;

protected:
    void attached() override {
        if (attached_count) ++*attached_count;
    }
    void detached() override {
        if (detached_count) ++*detached_count;
    }
    // Called on a copied component. The map returns the copy of a node that was cloned along with
    // it, and the node itself when it lies outside the cloned subtree.
    void remap(const CloneMap& map) override { target = map(target); }
};

}  // namespace

TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
    Scene s;
    Node* root = s.create("root");
    Node* mid = s.create("mid", root);
    Node* leaf = s.create("leaf", mid);
    EXPECT_TRUE(leaf->active_in_tree());

    mid->set_active(false);
    // active() is the node's own flag and is not touched by its ancestors; active_in_tree() also
    // needs every ancestor to be active.
    EXPECT_TRUE(leaf->active());
    EXPECT_FALSE(leaf->active_in_tree());
    EXPECT_FALSE(mid->active_in_tree());
    EXPECT_TRUE(root->active_in_tree());

    root->set_active(false);
    mid->set_active(true);
    EXPECT_FALSE(leaf->active_in_tree());  // the root still hides it
    root->set_active(true);
    EXPECT_TRUE(leaf->active_in_tree());
}

TEST(Hierarchy, SiblingIndexMovesChildren) {
    Scene s;
    Node* p = s.create("p");
    for (const char* n : {"a", "b", "c", "d"}) s.create(n, p);
    Node* a = p->child(0);
    Node* b = p->child(1);
    Node* d = p->child(3);

    d->set_sibling_index(0);
    EXPECT_EQ(names_of(p->children()), (std::vector<std::string>{"d", "a", "b", "c"}));
    a->move_to_last();
    EXPECT_EQ(names_of(p->children()), (std::vector<std::string>{"d", "b", "c", "a"}));
    // The index counts places after the node has been taken out: without b the list is d, c, a,
    // and place 2 lies between c and a.
    b->set_sibling_index(2);
    EXPECT_EQ(names_of(p->children()), (std::vector<std::string>{"d", "c", "b", "a"}));
    b->set_sibling_index(99);  // clamped to the last place
    EXPECT_EQ(names_of(p->children()), (std::vector<std::string>{"d", "c", "a", "b"}));
    a->move_to_first();
    EXPECT_EQ(names_of(p->children()), (std::vector<std::string>{"a", "d", "c", "b"}));
    EXPECT_EQ(a->sibling_index(), 0);
    EXPECT_EQ(b->sibling_index(), 3);
    // An index outside the list gives null at either end; a negative one does not count from the
    // back.
    EXPECT_EQ(p->child(4), nullptr);
    EXPECT_EQ(p->child(-1), nullptr);
    EXPECT_EQ(p->find_child("c"), p->child(2));

    // Roots are siblings of each other.
    Node* q = s.create("q");
    q->move_to_first();
    EXPECT_EQ(names_of(s.roots()), (std::vector<std::string>{"q", "p"}));
}

TEST(Hierarchy, ReparentingKeepsLocalValuesAndRefusesCycles) {
    Scene s;
    Node* a = s.create("a");
    Node* b = s.create("b");
    Node* c = s.create("c", a);
    a->local_position = {10, 0, 0};
    a->local_scale = {2, 2, 1};
    b->local_position = {0, 5, 0};
    c->local_position = {1, 1, 0};
    // The parent scales the local position before adding its own: 10 + 2 * 1 = 12 and 0 + 2 * 1 =
    // 2.
    EXPECT_EQ(c->world_position(), (Vec3{12, 2, 0}));
    EXPECT_EQ(c->world_scale(), (Vec3{2, 2, 1}));

    ASSERT_TRUE(c->set_parent(b));
    // The local values are kept, so the object moves in the world: under the unscaled b it lands
    // at 0 + 1 = 1 and 5 + 1 = 6.
    EXPECT_EQ(c->local_position, (Vec3{1, 1, 0}));
    EXPECT_EQ(c->world_position(), (Vec3{1, 6, 0}));
    EXPECT_EQ(a->child_count(), 0);
    EXPECT_EQ(b->child(0), c);

    // A parent inside the object's own subtree is refused and nothing moves.
    EXPECT_FALSE(b->set_parent(c));
    EXPECT_FALSE(b->set_parent(b));
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);

    // Insert at an index, then back to the roots.
    Node* d = s.create("d", a);
    ASSERT_TRUE(c->set_parent(a, 0));
    EXPECT_EQ(names_of(a->children()), (std::vector<std::string>{"c", "d"}));
    // A null parent makes the node a root, placed after the existing ones.
    ASSERT_TRUE(c->set_parent(nullptr));
    EXPECT_EQ(names_of(s.roots()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(d->parent(), a);

    // World position set through a scaled parent.
    d->set_world_position({14, 6, 0});
    // The setter undoes the parent's offset and scale: (14 - 10) / 2 = 2 and (6 - 0) / 2 = 3.
    EXPECT_EQ(d->local_position, (Vec3{2, 3, 0}));
}

TEST(Hierarchy, DestroyRemovesTheSubtreeAndKeepsPointersReadable) {
    Scene s;
    int attached = 0, detached = 0;
    Node* p = s.create("p");
    Node* a = s.create("a", p);
    Node* b = s.create("b", p);
    Node* bb = s.create("bb", b);
    for (Node* o : {a, b, bb}) {
        Probe* probe = o->add<Probe>();
        probe->attached_count = &attached;  // set after attach: counts only detaches below
        probe->detached_count = &detached;
    }
    auto* tap = bb->add<TapReceiver>();
    tap->set_circle({0, 0}, 1);
    ASSERT_EQ(s.registry<TapReceiver>().size(), 1u);
    ASSERT_EQ(s.object_count(), 4u);

    s.destroy(b);
    EXPECT_EQ(names_of(p->children()), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(b->destroyed());
    EXPECT_TRUE(bb->destroyed());
    EXPECT_FALSE(a->destroyed());
    EXPECT_FALSE(bb->active_in_tree());
    // Destroying b takes bb with it, so two of the three probes detach and two of the four nodes
    // remain.
    EXPECT_EQ(detached, 2);
    EXPECT_TRUE(s.registry<TapReceiver>().empty());
    EXPECT_EQ(s.find("bb"), nullptr);
    EXPECT_EQ(s.object_count(), 2u);
    EXPECT_EQ(bb->name(), "bb");  // still readable memory

    // Mutations of a destroyed object do nothing; destroying again does nothing.
    bb->add<TapReceiver>()->set_circle({0, 0}, 1);  // kept but never attached
    EXPECT_TRUE(s.registry<TapReceiver>().empty());
    // Refused both ways: a destroyed node gets no new parent and cannot become one.
    EXPECT_FALSE(bb->set_parent(p));
    EXPECT_FALSE(a->set_parent(bb));
    s.destroy(b);
    // Still 2, so the second destroy did not detach the components again.
    EXPECT_EQ(detached, 2);
    EXPECT_EQ(s.object_count(), 2u);
    EXPECT_EQ(p->child_count(), 1);
}

TEST(Hierarchy, CloneCopiesSubtreeWithIndependentState) {
    Scene s;
    Node* outside = s.create("outside");
    Node* list = s.create("list");
    Node* slot = create_ui(s, "slot", nullptr);
    slot->local_position = {1, 2, 3};
    auto* img = slot->add<Image>();
    img->color = Color{1, 0, 0, 1};
    auto* outline = slot->add<Outline>();
    outline->enabled = false;
    Node* label = create_ui(s, "label", slot);
    auto* text = label->add<Text>();
    text->text = "Name";
    Node* hidden = s.create("hidden", slot);
    hidden->set_active(false);
    // The copy has three references to sort out: a component inside the subtree, a node inside it
    // (label) and a node outside it.
    auto* field = slot->add<TextField>();
    field->text_component = text;
    auto* probe = slot->add<Probe>();
    probe->target = label;
    auto* probe_out = label->add<Probe>();
    probe_out->target = outside;

    Node* copy = s.clone(*slot, list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), list);
    EXPECT_EQ(copy->name(), "slot");
    EXPECT_EQ(copy->local_position, (Vec3{1, 2, 3}));
    ASSERT_EQ(copy->child_count(), 2);
    Node* copy_label = copy->child(0);
    EXPECT_EQ(copy_label->name(), "label");
    EXPECT_FALSE(copy->child(1)->active());
    // The test never adds a Layout itself; it comes with create_ui and has to be copied like the
    // rest.
    ASSERT_NE(copy->get<Layout>(), nullptr);
    EXPECT_FALSE(must(copy->get<Outline>()).enabled);
    EXPECT_EQ(must(copy_label->get<Text>()).text, "Name");

    // References inside the copied subtree point at the copies; those outside stay.
    EXPECT_EQ(must(copy->get<TextField>()).text_component, copy_label->get<Text>());
    EXPECT_EQ(must(copy->get<Probe>()).target, copy_label);
    EXPECT_EQ(must(copy_label->get<Probe>()).target, outside);

    // Independent state.
    must(copy->get<Image>()).color = Color{0, 1, 0, 1};
    must(copy_label->get<Text>()).text = "Other";
    must(copy->get<Outline>()).enabled = true;
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text->text, "Name");
    EXPECT_FALSE(outline->enabled);
    // The copied component must name its new node as owner, not the slot it was copied from.
    EXPECT_EQ(must(copy->get<Image>()).node(), copy);

    // Registered components of the copy join the registries.
    auto* tap = slot->add<TapReceiver>();
    tap->set_circle({0, 0}, 1);
    Node* copy2 = s.clone(*slot);
    // Two, not three: the first copy was made before slot got its receiver. Without a parent
    // argument the second copy becomes a root.
    EXPECT_EQ(s.registry<TapReceiver>().size(), 2u);
    EXPECT_EQ(copy2->parent(), nullptr);
    EXPECT_EQ(must(copy2->get<TapReceiver>()).shape(), TapReceiver::Shape::Circle);
}

TEST(Hierarchy, ComponentLookupInChildren) {
    Scene s;
    Node* root = s.create("root");
    Node* a = s.create("a", root);
    Node* b = s.create("b", root);
    Node* b1 = s.create("b1", b);
    auto* ra = a->add<WorldSprite>();
    auto* rb1 = b1->add<WorldSprite>();
    auto* rb1_second = b1->add<WorldSprite>();
    // get looks at the node itself only, while the subtree calls also go through its descendants.
    EXPECT_EQ(root->get<WorldSprite>(), nullptr);
    EXPECT_EQ(root->find_in_subtree<WorldSprite>(), ra);
    // Results come in tree order, a before b's child, and two components on one node in the order
    // they were added.
    EXPECT_EQ(root->all_in_subtree<WorldSprite>(), (std::vector<WorldSprite*>{ra, rb1, rb1_second}));
    EXPECT_EQ(b1->get_all<WorldSprite>().size(), 2u);

    b->set_active(false);
    // Switching b off hides the sprites on b1 below it, unless the argument true asks for inactive
    // nodes as well.
    EXPECT_EQ(root->all_in_subtree<WorldSprite>(), (std::vector<WorldSprite*>{ra}));
    EXPECT_EQ(root->all_in_subtree<WorldSprite>(true).size(), 3u);
    a->set_active(false);
    EXPECT_EQ(root->find_in_subtree<WorldSprite>(), nullptr);
    EXPECT_EQ(b->find_in_subtree<WorldSprite>(), nullptr);  // b itself is inactive
    EXPECT_EQ(b->find_in_subtree<WorldSprite>(true), rb1);
    EXPECT_EQ(s.find("b1"), b1);  // find sees inactive objects
}
