#include "ui/map_hud/map_hud_hub.h"

#include <cstdlib>

#include "records/game_play_scr.h"

std::string MapHudHub::UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const {
    std::string text = std::to_string(amount);
    const std::size_t sign = amount < 0 ? 1 : 0;
    const std::size_t digits = text.size() - sign;
    if (digits >= 4 && digits <= 6) text.insert(text.size() - 3, 1, ' ');
    return text;
}
