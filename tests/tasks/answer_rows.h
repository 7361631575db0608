#pragma once

// The answer key read back without the module's own reader, and every answer in it recomputed on GMP.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Values = std::map<std::string, std::string>;

struct AnswerRow {
    std::string student;
    std::string task;
    std::string kind;
    Values given;
    Values answer;
};

// answers.csv read strictly (RFC 4180), its header checked.
std::vector<AnswerRow> answerRows(std::string_view csv);

// "name=value; name=value", a text last running to the end.
Values namedValues(std::string_view cell);

// What is wrong with the row's answers by an independent computation, or "" when every one is right. The break
// task's cipher file is decrypted from its bytes.
std::string wrongAnswer(const AnswerRow& row, const std::vector<std::uint8_t>& cipherFile = {});

} // namespace testing_support
