#pragma once

// What the sheets of a class say, as lines and table cells, so that the PDF painter and the window's preview only
// render it: a page of tasks per student, and the answer key with the steps behind every answer.

#include "tasks/variant.h"

#include <string>
#include <variant>
#include <vector>

namespace tasks {

enum class LineStyle {
    Title,      // the sheet's heading
    Info,       // the student, the variant
    Heading,    // a task's
    Paragraph,  // what to do; wraps
    Numbers,    // givens, in a fixed-width font; wraps between digit groups
    Answer,     // answers, as Numbers but bold
    AnswerRoom, // a label and a rule to write the answer on
    Note,       // small print; wraps
};

struct SheetLine {
    LineStyle style = LineStyle::Paragraph;
    std::string text;
};

struct SheetTable {
    std::vector<std::string> titles;
    std::vector<bool> numeric; // right-aligned
    std::vector<std::vector<std::string>> rows;
};

using SheetPart = std::variant<SheetLine, SheetTable>;

// One student's sheet; a tasks sheet fits one A4 page, an answers sheet may run over.
struct Sheet {
    std::vector<SheetPart> parts;
};

Sheet taskSheet(const TaskSet& set, const Variant& variant);
// Every answer; at the level Hand also the Euclid and square-and-multiply tables, at the level Tool the key check.
Sheet answerSheet(const TaskSet& set, const Variant& variant);

std::vector<Sheet> taskSheets(const TaskSet& set);
std::vector<Sheet> answerSheets(const TaskSet& set);

} // namespace tasks
