// Helpers shared by the events bar, the message dialog and the inbox decisions: reading one inbox slot
// of a country record, and the bulk answers the confirmation task runs.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/sprite.h"
#include "platform/str.h"
#include "platform/tasks.h"

struct GamePlayScr;
struct DataClass_Ctr;
namespace tabula {
class Image;
}

namespace inbox {

// The country still holds a region (an id outside the roster holds none).
bool holds_region(const GamePlayScr& h, int id);
// Item k (0..6) of slot s and its integer; "Null" and 0 past the record's arrays.
tabula::Str item(const DataClass_Ctr& c, int k, std::size_t s);
int item_int(const DataClass_Ctr& c, int k, std::size_t s);
// The picture of kind button `entry` of the offer panel (the icons the dialog's rows take).
tabula::Sprite kind_icon(const GamePlayScr& h, int entry);
// The image shows that country's flag; an id outside the roster leaves it as it is.
void set_flag(const GamePlayScr& h, tabula::Image* image, int country);

// The question key of a bulk button code ("Accept_All" -> "EVL_P_Accept_All", ...); empty for any
// other code.
std::string_view bulk_key(std::string_view code);
// The Yes of the four bulk keys: the shown rows walked one per step behind the wait panel, each
// evaluated and then decided by the key.
tabula::Task bulk_answer(GamePlayScr& h);

}  // namespace inbox
