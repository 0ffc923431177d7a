/*
 * Keeps a tree of nodes and their components and runs it one frame at a time. A node's place is
 * held twice, in parent_ and in the list of its parent or of the scene's roots, so make_object and
 * set_parent change both together. Destroying unlinks and flags nodes, but their memory stays
 * until the scene goes. Components learn of these events through attached(), remap() and
 * detached(), while step() passes input to the events object before it runs updates and the task
 * hook.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/events.h"
#include "platform/world.h"

namespace tabula {

// --- Component

Scene* Component::scene() const { return owner_ ? owner_->scene() : nullptr; }

bool Component::active_and_enabled() const {
    return enabled && owner_ && !owner_->destroyed() && owner_->active_in_tree();
}

// --- Node

Node::~Node() = default;

bool Node::active_in_tree() const {
    for (const Node* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    // Testing this node's own flag is enough, because mark_destroyed flags a whole subtree and no
    // ancestor can be destroyed alone.
    return !destroyed_;
}

Node* Node::child(int index) const {
    if (index < 0 || index >= child_count()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Node* Node::find_child(std::string_view name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

std::vector<Node*>& Node::siblings() { return parent_ ? parent_->children_ : scene_->roots_; }

int Node::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Node::set_sibling_index(int index) {
    if (destroyed_) return;
    auto& list = siblings();
    const int from = sibling_index();
    if (from < 0) return;
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (to == from) return;
    // A rotation shifts the nodes in between by one and keeps their order. In A B C D, moving D
    // from 3 to 1 gives A D B C, and moving A from 0 to 2 gives B C A D.
    auto first = list.begin();
    if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
    else
        std::rotate(first + from, first + from + 1, first + to + 1);
}

void Node::move_to_last() { set_sibling_index(static_cast<int>(siblings().size()) - 1); }

bool Node::is_in_subtree_of(const Node* other) const {
    for (const Node* o = this; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

bool Node::set_parent(Node* parent, int index) {
    if (destroyed_) return false;
    if (parent && (parent->scene_ != scene_ || parent->destroyed_ || parent->is_in_subtree_of(this)))
        return false;
    auto& from = siblings();
    // siblings() depends on parent_, so the node must leave its old list before parent_ changes.
    // The index then counts positions without the node: under the same parent, moving A in A B C
    // to 1 gives B A C.
    from.erase(std::find(from.begin(), from.end(), this));
    parent_ = parent;
    auto& to = siblings();
    if (index < 0 || index > static_cast<int>(to.size())) index = static_cast<int>(to.size());
    to.insert(to.begin() + index, this);
    return true;
}

Vec3 Node::world_scale() const {
    Vec3 s = local_scale;
    for (const Node* o = parent_; o; o = o->parent_) s = s * o->local_scale;
    return s;
}

Vec3 Node::world_position() const {
    Vec3 p = local_position;
    // Works outward one ancestor at a time. A local x of 2 under a parent at 10 with scale 3
    // becomes 16, and a grandparent at 1 with scale 2 makes that 33.
    for (const Node* o = parent_; o; o = o->parent_) p = o->local_position + o->local_scale * p;
    return p;
}

void Node::set_world_position(Vec3 p) {
    if (!parent_) {
        local_position = p;
        return;
    }
    const Vec3 base = parent_->world_position();
    const Vec3 s = parent_->world_scale();
    const Vec3 d = p - base;
    if (s.x != 0) local_position.x = d.x / s.x;
    if (s.y != 0) local_position.y = d.y / s.y;
    if (s.z != 0) local_position.z = d.z / s.z;
}

void Node::adopt(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // The owner is set and the component stored before this call, since attached() may look up its
    // node and scene, as register_component does.
    if (!destroyed_) raw->attached();
}

// --- Scene

Scene::Scene()
    : own_audio_(std::make_unique<HeadlessAudio>()),
      audio_(own_audio_.get()),
      events_(std::make_unique<UiEvents>(*this)) {}

Scene::~Scene() {
    // Components leave their registries and stop their sounds before anything is freed.
    for (auto& o : objects_)
        if (!o->destroyed_)
            for (auto& c : o->components_) c->detached();
    // Flags are set only after the detach pass, so a component still sees live nodes in
    // detached(). That pass cannot wait for the nodes' destructors: members go in reverse order of
    // declaration, so the registries and the scene's own audio are gone before objects_.
    for (auto& o : objects_) o->destroyed_ = true;
}

void Scene::set_audio(AudioBackend* backend) { audio_ = backend ? backend : own_audio_.get(); }

Node* Scene::make_object(std::string name, Node* parent) {
    objects_.push_back(std::unique_ptr<Node>(new Node(this, std::move(name))));
    Node* o = objects_.back().get();
    ++live_count_;
    if (parent && (parent->scene_ != this || parent->destroyed_)) parent = nullptr;
    o->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(o);
    return o;
}

Node* Scene::create(std::string name, Node* parent) { return make_object(std::move(name), parent); }

Node* Scene::copy_tree(const Node& src, Node* parent, CloneMap& map,
                             std::vector<Component*>& made) {
    Node* o = make_object(src.name_, parent);
    o->active_ = src.active_;
    o->local_position = src.local_position;
    o->local_scale = src.local_scale;
    map.objects_[&src] = o;
    for (const auto& c : src.components_) {
        // Stored directly instead of through adopt(), which would call attached() while references
        // still point into the original subtree.
        std::unique_ptr<Component> copy = c->clone();
        copy->owner_ = o;
        map.components_[c.get()] = copy.get();
        made.push_back(copy.get());
        o->components_.push_back(std::move(copy));
    }
    for (const Node* child : src.children_) copy_tree(*child, o, map, made);
    return o;
}

Node* Scene::clone(const Node& original, Node* parent) {
    if (original.destroyed_) return nullptr;
    CloneMap map;
    std::vector<Component*> made;
    Node* root = copy_tree(original, parent, map, made);
    // Two separate passes: every copy has its references remapped before the first attached()
    // runs, so none can reach a sibling copy that still points at the original.
    for (Component* c : made) c->remap(map);
    for (Component* c : made) c->attached();
    return root;
}

void Scene::mark_destroyed(Node* obj) {
    // Children go first and the flag is set last, so detached() runs while the node and its
    // ancestors still count as not destroyed.
    for (Node* c : obj->children_) mark_destroyed(c);
    for (auto& c : obj->components_) c->detached();
    obj->destroyed_ = true;
    --live_count_;
}

void Scene::destroy(Node* obj) {
    if (!obj || obj->destroyed_ || obj->scene_ != this) return;
    auto& list = obj->siblings();
    // Only the top node leaves a list; its descendants stay linked below it and are cut off along
    // with it.
    list.erase(std::find(list.begin(), list.end(), obj));
    mark_destroyed(obj);
    if (main_camera_ && main_camera_->node()->destroyed_) main_camera_ = nullptr;
}

namespace {
Node* find_in(const std::vector<Node*>& list, std::string_view name) {
    for (Node* o : list) {
        if (o->name() == name) return o;
        if (Node* f = find_in(o->children(), name)) return f;
    }
    return nullptr;
}
}  // namespace

Node* Scene::find(std::string_view name) const { return find_in(roots_, name); }

Scene::UpdateId Scene::on_update(std::function<void(float dt)> fn) {
    const UpdateId id = next_update_id_++;
    updates_.emplace_back(id, std::move(fn));
    return id;
}

void Scene::remove_update(UpdateId id) {
    // Clearing the function keeps the indexes stable for a step() that may be looping over the
    // list.
    for (auto& u : updates_)
        if (u.first == id) u.second = nullptr;  // erased after the running frame's updates
}

Camera* Scene::main_camera() const {
    // A chosen camera that is disabled or inactive is passed over but not forgotten, so it takes
    // over again once enabled.
    if (main_camera_ && main_camera_->active_and_enabled()) return main_camera_;
    for (Camera* c : registry<Camera>())
        if (c->active_and_enabled()) return c;
    return nullptr;
}

bool Scene::is_pointer_over_widget(int finger_id) const { return events_->is_pointer_over_widget(finger_id); }

void Scene::step(const Input& input, float dt) {
    input_ = input;
    delta_time_ = dt;
    events_->begin_frame(input_);
    events_->world_taps(input_);
    events_->ui_events(input_);
    // Updates added during this frame run from the next one; removed ones stop at once.
    const std::size_t count = updates_.size();
    // Indexing with a fixed count matters because an update may call on_update, which can
    // reallocate the vector and would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (!updates_[i].second) continue;
        auto fn = updates_[i].second;  // the update may remove itself
        fn(dt);
    }
    std::erase_if(updates_, [](const auto& u) { return !u.second; });
    if (tasks_hook_) tasks_hook_(dt);
    time_ += dt;
    ++frame_count_;
}

}  // namespace tabula
