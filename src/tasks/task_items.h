#pragma once

// The tasks of a variant as the answer key lists them: each with its number, its kind, and its givens and answers
// as named values.

#include "tasks/variant.h"

#include <string>
#include <vector>

namespace tasks {

enum class ValueForm {
    Number, // plain decimal digits
    Bytes,  // a block's three bytes in file order (the least significant first), six hexadecimal digits
    File,   // a path relative to the folder
    Text,
};

// Names: P, Q, S, R, phi, X, A, M, N, Y (= X^N mod M), m, c, bytes, file, text.
struct NamedValue {
    std::string name;
    std::string value;
    ValueForm form = ValueForm::Number;
};

struct TaskItem {
    int number = 0; // from 1, in the order of the set's kinds
    Kind kind = Kind::Key;
    std::vector<NamedValue> given;
    std::vector<NamedValue> answer; // a text comes last
};

std::vector<TaskItem> taskItems(const TaskSet& set, const Variant& variant);

// "name=value; name=value", as the answer key's cells.
std::string joinedValues(const std::vector<NamedValue>& values);

// Six lower-case hexadecimal digits, the block's bytes in file order.
std::string blockBytes(std::uint64_t block);

// The answer key: a header "student,task,kind,given,answer", then a record per student and task (csv_records.h).
std::string answersCsv(const TaskSet& set);

} // namespace tasks
