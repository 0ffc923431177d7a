/*
 * Keeps pictures in one growing list and gives out each one's position plus one as its id, which
 * leaves 0 for none. Both add overloads go through push, and both replace overloads check the id
 * with get and then rewrite the picture in place, so its id and name stay.
 */
#include "platform/sprite.h"

#include <utility>

namespace tabula {

Sprite SpriteSet::push(Picture picture) {
    pictures_.push_back(std::move(picture));
    const auto id = static_cast<std::uint32_t>(pictures_.size());
    // The name is read back from the stored picture because the parameter has been moved from;
    // try_emplace leaves an earlier id in place.
    by_name_.try_emplace(pictures_.back().name, id);
    return Sprite(id);
}

Sprite SpriteSet::add(std::string name, Bitmap bitmap) {
    Picture p;
    p.name = std::move(name);
    p.kind = Picture::Kind::Bitmap;
    p.bitmap = std::move(bitmap);
    return push(std::move(p));
}

Sprite SpriteSet::add(std::string name, Mesh mesh) {
    Picture p;
    p.name = std::move(name);
    p.kind = Picture::Kind::Mesh;
    p.mesh = std::move(mesh);
    return push(std::move(p));
}

void SpriteSet::replace(Sprite sprite, Bitmap bitmap) {
    if (!get(sprite)) return;
    Picture& p = pictures_[sprite.id() - 1];
    p.kind = Picture::Kind::Bitmap;
    p.bitmap = std::move(bitmap);
    p.mesh = {};
    ++p.version;
}

void SpriteSet::replace(Sprite sprite, Mesh mesh) {
    if (!get(sprite)) return;
    Picture& p = pictures_[sprite.id() - 1];
    p.kind = Picture::Kind::Mesh;
    p.mesh = std::move(mesh);
    p.bitmap = {};
    ++p.version;
}

const Picture* SpriteSet::get(Sprite sprite) const {
    if (sprite.none() || sprite.id() > pictures_.size()) return nullptr;
    return &pictures_[sprite.id() - 1];
}

Sprite SpriteSet::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? Sprite() : Sprite(it->second);
}

}  // namespace tabula
