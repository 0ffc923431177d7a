// The codes by which the rest of the game indexes the text tables of LanguageScr: question keys,
// offer kinds, event keys. Each returns -1 for a string that is not one of its codes.
#pragma once

#include <string_view>

// The entry of SUR_P_Asks_Texts_Ss for a question key of the confirmation dialog (0..46).
int question_index(std::string_view key);

// Offer_Kind_Index: the entry of DIO_OffersButtons_Names_Ss (1..25) and of
// DVE_P_Offers_And_Asks_Names_solo_Ss (1..27, with the attitude notices "attitudePlus" 26 and
// "attitudeMinus" 27). Entry 0, "Message", stands for no offer kind.
int offer_kind_index(std::string_view kind);

// The row of DVE_P_Offers_And_Asks_Names_Ss for an item of a bundle of several items (2..20; the
// offered "vassalageBr" and the asked "freedom" share row 20).
int offer_list_row(std::string_view kind);

// The row of DVE_P_AcceptedRejected_Names_Ss for an item of the player's answered bundle (2..21).
int offer_answer_row(std::string_view kind);

// The row of DVE_P_Terminated_Names_Ss for a breaking item: 1 for "war", else the list row of the
// broken treaty (6..9).
int terminated_row(std::string_view kind);

// The entry of DVE_P_Events_Messages_Ss for an event key (0..6).
int event_message_index(std::string_view event_key);
