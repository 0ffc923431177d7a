// The JSON form of the scenario and team records, as the menu stores user scenarios ("Map_1_Scenario_"
// + slot and its siblings) and the scratch copies "OldTeam" and "OldClass".
//
// Writing: one JSON object with one key per member, named and ordered as the record's members, no
// whitespace between tokens (RFC 8259; texts escaped as it requires); integers in decimal, texts as
// strings, arrays as arrays, the team records of Teams_Datas as nested objects. An unset text is written
// as "" (which reads back as "", a text equal to neither "YES" nor "NO"); an unset team entry as a team
// object of creation values.
//
// Reading: members are matched by name; a key the record does not have is ignored, a member the text
// lacks keeps its creation value (arrays empty). A malformed document, or a member of another JSON type,
// refuses the whole text with a RecordJsonError: nothing is returned, so nothing is half applied.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "records/records.h"

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Scenario_ToJson(const DataClass_Scenario& scenario);
std::shared_ptr<DataClass_Scenario> Scenario_FromJson(std::string_view text);

std::string Team_ToJson(const DataClass_Team& team);
std::shared_ptr<DataClass_Team> Team_FromJson(std::string_view text);
