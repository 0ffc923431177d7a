// The scene graph: Node, Component and the Scene that owns them, plus the frame step.
//
// Ownership and lifetime
//   - The Scene owns every Node, and each Node owns its components. Both are allocated one
//     by one and never move in memory, so the game keeps raw pointers to them in its fields.
//   - Scene::destroy(obj) removes obj and its subtree at once: they leave the hierarchy (parent, roots,
//     find, hit tests, drawing, world taps) and are flagged destroyed(), and their components get
//     detached(). Their memory is kept until the Scene itself is destroyed, so a pointer that the game
//     still holds reads destroyed() == true instead of dangling. The game destroys objects only while it
//     prepares a scene, so what is kept is bounded. Hierarchy changes on a destroyed object do nothing,
//     and components added to it are never attached.
//   - Scene::clone copies an object with its subtree and components; references that components
//     of the copy hold to objects or components inside the copied subtree are pointed at the copies
//     (Component::remap), references outside it are kept. Listeners are copied as they are, so a
//     builder wires per-copy listeners after instantiating.
//   - Everything runs on the main thread.
//
// Hierarchy
//   - Children are ordered; the order is the sibling index, and later siblings are drawn on top.
//     Root objects are ordered the same way among themselves.
//   - active() is the object's own flag; active_in_tree() is true when it and every ancestor
//     are active. Only objects active in the tree are drawn, hit or updated.
//   - Positions and scales are local to the parent; there is no rotation. world = parent.world +
//     parent.world_scale * local.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/sprite.h"
#include "platform/vec.h"

namespace tabula {

class Node;
class Scene;
class Component;
class Camera;
class AudioBackend;
class UiEvents;

// Callbacks of a widget or receiver, run in the order added. Listeners added or cleared while the list
// runs take effect from the next run.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;
    void add(Fn fn) { fns_.push_back(std::move(fn)); }
    void clear() { fns_.clear(); }
    std::size_t size() const { return fns_.size(); }
    bool empty() const { return fns_.empty(); }
    void invoke(Args... args) const {
        const std::vector<Fn> run = fns_;
        for (const Fn& fn : run) fn(args...);
    }

private:
    std::vector<Fn> fns_;
};

// Old-to-new pointers of one clone call.
class CloneMap {
public:
    // The copy of p when p lies in the copied subtree, else p itself.
    Node* operator()(Node* p) const {
        auto it = objects_.find(p);
        return it == objects_.end() ? p : it->second;
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    T* operator()(T* p) const {
        auto it = components_.find(p);
        return it == components_.end() ? p : static_cast<T*>(it->second);
    }

private:
    friend class Scene;
    std::unordered_map<const Node*, Node*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    // A disabled component is as if absent for drawing, hit tests and events (an Outline switched off
    // is "not marked"). Components that nothing ever disables simply ignore it.
    bool enabled = true;

    Node* node() const { return owner_; }
    Scene* scene() const;
    // Enabled, and its object is alive and active in the tree.
    bool active_and_enabled() const;

protected:
    Component() = default;
    Component(const Component&) = default;  // used by clone(); the copy gets its owner when added

    // Called once after the component was added to its object (the owner and scene are set).
    virtual void attached() {}
    // Called once when its object is destroyed (or the scene ends).
    virtual void detached() {}
    // Points references into the copied subtree at their copies; called on each copy after the whole
    // subtree was copied and before attached().
    virtual void remap(const CloneMap&) {}

private:
    friend class Node;
    friend class Scene;
    virtual std::unique_ptr<Component> clone() const = 0;
    Node* owner_ = nullptr;
};

// Base of every concrete component: gives it its copy for clone. Derived must be copyable.
//   class Image : public ComponentOf<Image> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
private:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    bool active() const { return active_; }
    void set_active(bool active) { active_ = active; }
    bool active_in_tree() const;
    bool destroyed() const { return destroyed_; }

    Scene* scene() const { return scene_; }

    // --- hierarchy
    Node* parent() const { return parent_; }
    // Moves the object under a new parent (null: a root) at the given sibling index (-1 or past the end:
    // last). Local position and scale are kept. Refused (returns false) for a destroyed object, a parent
    // of another scene, and a parent inside the object's own subtree.
    bool set_parent(Node* parent, int index = -1);
    int child_count() const { return static_cast<int>(children_.size()); }
    // The child at a sibling index, or null when out of range.
    Node* child(int index) const;
    const std::vector<Node*>& children() const { return children_; }
    // The first direct child of that name, or null.
    Node* find_child(std::string_view name) const;
    // Position among its siblings (roots count as siblings of each other).
    int sibling_index() const;
    // Moves the object among its siblings; indexes are clamped to 0 .. count - 1.
    void set_sibling_index(int index);
    void move_to_first() { set_sibling_index(0); }
    void move_to_last();
    // True when this object is `other` or lies below it.
    bool is_in_subtree_of(const Node* other) const;

    // --- transform
    Vec3 local_position;
    Vec3 local_scale{1, 1, 1};
    Vec3 world_position() const;
    Vec3 world_scale() const;
    // Sets the local position so that the world position becomes p (a zero scale above leaves it).
    void set_world_position(Vec3 p);

    // --- components
    // The first component of type T (or derived from it), or null. Disabled ones count.
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Every component of type T on this object.
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Adds a new component of type T, constructed from args, and returns it (never null). On a destroyed
    // object the component is kept but never attached: it takes part in nothing.
    template <class T, class... Args>
    T* add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        adopt(std::move(owned));
        return raw;
    }
    // The first component of type T on this object or below it, depth first in sibling order; objects
    // that are not active in the tree are skipped unless include_inactive.
    template <class T>
    T* find_in_subtree(bool include_inactive = false) const {
        T* found = nullptr;
        walk(include_inactive, [&](const Node& o) {
            found = o.get<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every component of type T on this object and below it, depth first in sibling order.
    template <class T>
    std::vector<T*> all_in_subtree(bool include_inactive = false) const {
        std::vector<T*> out;
        walk(include_inactive, [&](const Node& o) {
            for (const auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    Node(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}
    void adopt(std::unique_ptr<Component> c);
    std::vector<Node*>& siblings();
    // Visits this object and its subtree in pre-order; fn returns false to stop.
    template <class Fn>
    bool walk(bool include_inactive, Fn&& fn) const {
        if (!include_inactive && !active_in_tree()) return true;
        return walk_from(include_inactive, fn);
    }
    template <class Fn>
    bool walk_from(bool include_inactive, Fn& fn) const {
        if (!fn(*this)) return false;
        for (const Node* c : children_)
            if ((include_inactive || c->active_) && !c->walk_from(include_inactive, fn)) return false;
        return true;
    }

    Scene* scene_;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
};

// Window size in pixels; the UI canvases and the cameras take their size from it.
struct Screen {
    int width = 1920;
    int height = 1080;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- objects
    // A new active object, last child of parent (or last root when parent is null or of another scene).
    Node* create(std::string name, Node* parent = nullptr);
    // A copy of original with its subtree and components, as the last child of parent (or root). The
    // copy keeps names, active flags, positions and scales. Null when original is destroyed.
    Node* clone(const Node& original, Node* parent = nullptr);
    // Destroys obj and its subtree (see the top of this file). Destroying twice does nothing.
    void destroy(Node* obj);
    // The first live object of that name in hierarchy order, active or not; null when none.
    Node* find(std::string_view name) const;
    const std::vector<Node*>& roots() const { return roots_; }
    // Number of live (not destroyed) objects.
    std::size_t object_count() const { return live_count_; }

    SpriteSet& sprites() { return sprites_; }
    const SpriteSet& sprites() const { return sprites_; }

    Screen screen() const { return screen_; }
    // The backend sets the window size before each frame; tests set it once.
    void set_screen(Screen s) { screen_ = s; }

    // The audio backend that SoundPlayers play through. The scene starts with a HeadlessAudio of its
    // own; a backend set here must outlive the scene.
    AudioBackend& audio() { return *audio_; }
    void set_audio(AudioBackend* backend);

    // --- the frame
    // One frame, in this order:
    //   1. input hand-over: input() becomes `input`, delta_time() `dt`, and the UI layout is brought up
    //      to date (layout groups) and each pointer's widget hit is taken;
    //   2. map callbacks: world tap presses and releases (TapReceiver);
    //   3. UI events: button clicks, slider and scroll drags, text field focus and typing, wheel;
    //   4. per-frame updates registered with on_update, in the order added;
    //   5. the timed-task hook (set_tasks_hook), which the task runner plugs into;
    // then time() advances by dt and frame_count() by one. Drawing is the backend's, after step().
    void step(const Input& input, float dt);
    const Input& input() const { return input_; }
    float delta_time() const { return delta_time_; }
    double time() const { return time_; }
    std::uint64_t frame_count() const { return frame_count_; }

    using UpdateId = std::uint64_t;
    UpdateId on_update(std::function<void(float dt)> fn);
    void remove_update(UpdateId id);
    // The timed tasks run here, after the updates of the frame.
    void set_tasks_hook(std::function<void(float dt)> fn) { tasks_hook_ = std::move(fn); }

    UiEvents& events() { return *events_; }
    const UiEvents& events() const { return *events_; }
    // Whether the pointer of that finger id (-1: the mouse pointer) lay over a UI hit target when this
    // frame's input was handed over. False for a finger that is not down in this frame.
    bool is_pointer_over_widget(int finger_id = -1) const;

    // The camera that world taps go through: the one set here, else the first enabled live Camera.
    Camera* main_camera() const;
    void set_main_camera(Camera* camera) { main_camera_ = camera; }

    // --- component registries: components that the layers must find without walking the scene
    // (canvases, layout groups, scroll views, tap receivers, cameras) list themselves here in attached()
    // and leave in detached(), in the order they were attached.
    template <class T>
    std::vector<T*>& registry() {
        auto& slot = registries_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Registry<T>>();
        return static_cast<Registry<T>*>(slot.get())->items;
    }
    template <class T>
    const std::vector<T*>& registry() const {
        static const std::vector<T*> none;
        auto it = registries_.find(std::type_index(typeid(T)));
        return it == registries_.end() ? none : static_cast<const Registry<T>*>(it->second.get())->items;
    }

private:
    friend class Node;
    Node* make_object(std::string name, Node* parent);
    Node* copy_tree(const Node& src, Node* parent, CloneMap& map,
                          std::vector<Component*>& made);
    void mark_destroyed(Node* obj);

    std::vector<std::unique_ptr<Node>> objects_;  // every object ever made, destroyed included
    std::vector<Node*> roots_;
    std::size_t live_count_ = 0;
    SpriteSet sprites_;
    Screen screen_;
    std::unique_ptr<AudioBackend> own_audio_;
    AudioBackend* audio_ = nullptr;
    std::unique_ptr<UiEvents> events_;

    Input input_;
    float delta_time_ = 0;
    double time_ = 0;
    std::uint64_t frame_count_ = 0;
    std::vector<std::pair<UpdateId, std::function<void(float)>>> updates_;
    UpdateId next_update_id_ = 1;
    std::function<void(float)> tasks_hook_;
    Camera* main_camera_ = nullptr;

    struct RegistryBase {
        virtual ~RegistryBase() = default;
    };
    template <class T>
    struct Registry : RegistryBase {
        std::vector<T*> items;
    };
    std::unordered_map<std::type_index, std::unique_ptr<RegistryBase>> registries_;
};

// For components: list `self` in its scene's registry of T, and take it out again.
template <class T>
void register_component(T* self) {
    if (Scene* s = self->scene()) s->template registry<T>().push_back(self);
}
template <class T>
void unregister_component(T* self) {
    if (Scene* s = self->scene()) {
        auto& v = s->template registry<T>();
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == self) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
}

}  // namespace tabula
