#pragma once

// Marking the answers a class hands in (a CSV file with at least the columns student, task and answer) against the
// variants of the same word and list: per student and task right or wrong, and a total. Values are compared as
// numbers (blanks between digit groups, leading zeros and a trailing "mod M" tolerated), bytes as hexadecimal
// digits, texts without regard to case, surrounding blanks and quotes, and a final full stop.

#include "tasks/task_items.h"
#include "tasks/variant.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

struct TaskMark {
    int number = 0;
    Kind kind = Kind::Key;
    bool answered = false;
    bool right = false;
};

struct StudentMarks {
    std::string student;
    std::vector<TaskMark> tasks; // every task of the variant, in order
    int total() const;
};

struct Marking {
    std::vector<StudentMarks> students; // every student of the list, in order
    // What the file has that is not in the variants, and what it lacks: a line each. First, when answers were
    // given and not one is right, a note to check the word, the list, the level and the kinds.
    std::vector<std::string> notes;
};

// The answer file's task is its number in the variant or its kind's name; a kind column, when there is one, must
// agree. When the answer is the last column, the fields a record has past the header's are part of it (commas typed
// without quotes); elsewhere such a record is noted. Throws TaskError when the file is no CSV or lacks a column it
// needs.
Marking markAnswers(const TaskSet& set, std::string_view answersCsv);
// The same for the answer file at `path`; also throws files::FileError when it cannot be read or is larger than
// MaxClassFileSize.
Marking markAnswerFile(const TaskSet& set, const std::filesystem::path& path);

// Whether a cell answers the task: the values in the answer key's order, with or without their names ("R=3233;
// phi=3120; X=2753" or "3233; 3120; 2753"), separated by ";" or ","; a text last, running to the end of the cell,
// or named ("текст=…" or "текст: …") anywhere. Names may be typed with Cyrillic letters that look like the Latin
// ones, phi also as φ, ф, фи or fi. P and Q may come in either order.
bool answerIsRight(const TaskItem& task, std::string_view cell);

// "student,task,result" and a record per student and task with 1 or 0, then the student's "total" record.
std::string marksCsv(const Marking& marking);

} // namespace tasks
