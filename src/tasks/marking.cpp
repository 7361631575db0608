#include "tasks/marking.h"

#include "files/csv_writer.h"
#include "files/input_file.h"
#include "files/text_fill.h"
#include "files/text_lines.h"
#include "tasks/csv_records.h"
#include "tasks/student_list.h"
#include "tasks/task_texts.h"
#include "tasks/text_forms.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace tasks {

namespace {

using files::fillIn;

// Blanks that may stand between digit groups: space, tab, the no-break, thin and narrow no-break spaces.
constexpr std::array<std::string_view, 5> DigitBlanks{" ", "\t", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};

std::string withoutDigitBlanks(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const auto blank = std::find_if(DigitBlanks.begin(), DigitBlanks.end(),
                                        [&](std::string_view b) { return text.starts_with(b); });
        if (blank != DigitBlanks.end()) {
            text.remove_prefix(blank->size());
            continue;
        }
        result += text.front();
        text.remove_prefix(1);
    }
    return result;
}

// The text before a trailing "mod M" or "(mod M)".
std::string_view withoutModulus(std::string_view text)
{
    const std::string small = smallLetters(text);
    for (std::size_t at = small.rfind("mod"); at != std::string::npos && at > 0; at = small.rfind("mod", at - 1)) {
        const char before = small[at - 1];
        if (before == ' ' || before == '(' || before == '\t') {
            std::string_view kept = trimBlanks(text.substr(0, at));
            if (kept.ends_with('('))
                kept.remove_suffix(1);
            return trimBlanks(kept);
        }
    }
    return text;
}

std::optional<std::string> plainNumber(std::string_view text)
{
    std::string digits = withoutDigitBlanks(withoutModulus(trimBlanks(text)));
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
}

std::string plainHex(std::string_view text) { return smallLetters(withoutDigitBlanks(trimBlanks(text))); }

bool sameValue(const NamedValue& expected, std::string_view given)
{
    switch (expected.form) {
    case ValueForm::Number:
        return plainNumber(given) == expected.value;
    case ValueForm::Bytes:
        return plainHex(given) == expected.value;
    case ValueForm::File:
    case ValueForm::Text:
        break;
    }
    return smallLetters(trimBlanks(given)) == smallLetters(expected.value);
}

// The name of an answer key's value that a student's name stands for.
std::string keyName(std::string_view name)
{
    const std::string small = smallLetters(trimBlanks(name));
    static const std::map<std::string, std::string, std::less<>> Synonyms{{texts::PhiLabel, "phi"},
                                                                          {"ф", "phi"},
                                                                          {"x^n mod m", "y"},
                                                                          {texts::BytesLabel, "bytes"},
                                                                          {texts::TextLabel, "text"}};
    const auto synonym = Synonyms.find(small);
    return synonym != Synonyms.end() ? synonym->second : small;
}

// Where a named text ("text=" or "текст=") starts in the cell, and where its value does.
std::optional<std::pair<std::size_t, std::size_t>> namedText(std::string_view cell)
{
    const std::string small = smallLetters(cell);
    for (const std::string_view name : {std::string_view("text"), std::string_view(texts::TextLabel)}) {
        for (std::size_t at = small.find(name); at != std::string::npos; at = small.find(name, at + 1)) {
            const std::string_view before = trimBlanks(std::string_view(small).substr(0, at));
            if (!before.empty() && before.back() != ';' && before.back() != ',')
                continue;
            const std::size_t afterName = at + name.size();
            const std::size_t equals = small.find_first_not_of(" \t", afterName);
            if (equals != std::string::npos && small[equals] == '=')
                return std::pair{at, equals + 1};
        }
    }
    return std::nullopt;
}

struct SplitCell {
    std::vector<std::string_view> parts; // the values before a text, or all of them
    std::optional<std::string_view> text;
};

// The parts of a cell. A text expected last is the value of "text=" or "текст=" when the cell names it, else what
// follows the first `valuesBeforeText` parts, commas and semicolons included.
SplitCell splitCell(std::string_view cell, bool textLast, std::size_t valuesBeforeText)
{
    SplitCell split;
    if (textLast)
        if (const auto named = namedText(cell)) {
            split.text = cell.substr(named->second);
            cell = cell.substr(0, named->first);
        }
    while (!cell.empty()) {
        if (textLast && !split.text && split.parts.size() == valuesBeforeText) {
            split.text = cell;
            break;
        }
        const std::size_t end = std::min(cell.find_first_of(";,"), cell.size());
        if (const std::string_view part = trimBlanks(cell.substr(0, end)); !part.empty())
            split.parts.push_back(part);
        cell.remove_prefix(std::min(end + 1, cell.size()));
    }
    return split;
}

// The given value for each expected one, by name or else by position; nothing when a part fits none.
std::optional<std::vector<std::optional<std::string_view>>> assign(const std::vector<NamedValue>& expected,
                                                                   const SplitCell& split)
{
    std::vector<std::optional<std::string_view>> given(expected.size());
    const std::size_t textSlots = expected.back().form == ValueForm::Text ? 1 : 0;
    const std::size_t valueSlots = expected.size() - textSlots;
    const auto slotNamed = [&](std::string_view name) {
        const std::string wanted = keyName(name);
        const auto found = std::find_if(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(valueSlots),
                                        [&](const NamedValue& value) { return smallLetters(value.name) == wanted; });
        return static_cast<std::size_t>(found - expected.begin());
    };
    std::size_t nextUnnamed = 0;
    for (const std::string_view part : split.parts) {
        const std::size_t equals = part.find('=');
        std::size_t slot = 0;
        std::string_view value = part;
        if (equals != std::string_view::npos) {
            slot = slotNamed(part.substr(0, equals));
            value = part.substr(equals + 1);
        } else {
            while (nextUnnamed < valueSlots && given[nextUnnamed])
                ++nextUnnamed;
            slot = nextUnnamed;
        }
        if (slot >= valueSlots || given[slot])
            return std::nullopt;
        given[slot] = value;
    }
    if (textSlots == 1)
        given.back() = split.text;
    return given;
}

bool allSame(const std::vector<NamedValue>& expected, const std::vector<std::optional<std::string_view>>& given)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!given[i] || !sameValue(expected[i], *given[i]))
            return false;
    return true;
}

// The student's row of marks and where each task's answer came from.
struct StudentState {
    const Variant* variant;
    std::vector<TaskItem> items;
    StudentMarks marks;
};

struct Columns {
    std::size_t student;
    std::size_t task;
    std::size_t answer;
    std::optional<std::size_t> kind;
};

std::optional<std::size_t> column(const std::vector<std::string>& header, std::string_view name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (smallLetters(trimBlanks(header[i])) == name)
            return i;
    return std::nullopt;
}

Columns columns(const std::vector<std::string>& header)
{
    const auto required = [&](std::string_view name) {
        const std::optional<std::size_t> found = column(header, name);
        if (!found)
            throw TaskError(fillIn(texts::AnswersMissingColumn, name));
        return *found;
    };
    return {required("student"), required("task"), required("answer"), column(header, "kind")};
}

std::string_view field(const CsvRecord& record, std::size_t index)
{
    return index < record.fields.size() ? trimBlanks(record.fields[index]) : std::string_view();
}

const TaskItem* findTask(const std::vector<TaskItem>& items, std::string_view task)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const TaskItem& item) {
        return std::to_string(item.number) == plainNumber(task).value_or("")
               || kindName(item.kind) == smallLetters(task);
    });
    return found != items.end() ? &*found : nullptr;
}

class Marker {
public:
    explicit Marker(const TaskSet& set)
    {
        for (const Variant& variant : set.variants) {
            StudentState state{&variant, taskItems(set, variant), {variant.student, {}}};
            for (const TaskItem& item : state.items)
                state.marks.tasks.push_back({item.number, item.kind, false, false});
            m_students.push_back(std::move(state));
        }
        for (StudentState& state : m_students)
            m_byName.emplace(state.marks.student, &state);
    }

    void mark(const CsvRecord& record, const Columns& columns)
    {
        const std::string line = std::to_string(record.line);
        const std::string_view student = field(record, columns.student);
        const std::string_view task = field(record, columns.task);
        if (student.empty() && task.empty())
            return;
        const auto found = m_byName.find(student);
        if (found == m_byName.end()) {
            note(fillIn(texts::UnknownStudent, line, student));
            return;
        }
        StudentState& state = *found->second;
        const TaskItem* item = findTask(state.items, task);
        if (item == nullptr) {
            note(fillIn(texts::UnknownTask, line, task));
            return;
        }
        const std::string number = std::to_string(item->number);
        if (columns.kind)
            if (const std::string_view kind = field(record, *columns.kind);
                !kind.empty() && smallLetters(kind) != kindName(item->kind))
                note(fillIn(texts::KindMismatch, {line, number, kindName(item->kind), kind}));
        TaskMark& mark = state.marks.tasks[static_cast<std::size_t>(item->number - 1)];
        if (mark.answered) {
            note(fillIn(texts::RepeatedAnswer, line, number));
            return;
        }
        mark.answered = true;
        mark.right = answerIsRight(*item, field(record, columns.answer));
    }

    Marking finish()
    {
        Marking marking;
        for (StudentState& state : m_students) {
            const std::vector<TaskMark>& tasks = state.marks.tasks;
            if (std::none_of(tasks.begin(), tasks.end(), [](const TaskMark& mark) { return mark.answered; }))
                note(fillIn(texts::NoAnswers, state.marks.student));
            else
                for (const TaskMark& mark : tasks)
                    if (!mark.answered)
                        note(fillIn(texts::MissingAnswer, state.marks.student, std::to_string(mark.number)));
            marking.students.push_back(std::move(state.marks));
        }
        marking.notes = std::move(m_notes);
        return marking;
    }

private:
    void note(std::string text) { m_notes.push_back(std::move(text)); }

    std::vector<StudentState> m_students;
    std::map<std::string, StudentState*, std::less<>> m_byName;
    std::vector<std::string> m_notes;
};

} // namespace

int StudentMarks::total() const
{
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskMark& mark) { return mark.right; }));
}

bool answerIsRight(const TaskItem& task, std::string_view cell)
{
    const std::vector<NamedValue>& expected = task.answer;
    const bool textLast = expected.back().form == ValueForm::Text;
    const SplitCell split = splitCell(trimBlanks(cell), textLast, expected.size() - 1);
    const auto given = assign(expected, split);
    if (!given)
        return false;
    if (allSame(expected, *given))
        return true;
    if (task.kind != Kind::Break)
        return false;
    std::vector<std::optional<std::string_view>> swapped = *given;
    std::swap(swapped[0], swapped[1]); // P and Q
    return allSame(expected, swapped);
}

Marking markAnswers(const TaskSet& set, std::string_view answersCsv)
{
    const std::vector<CsvRecord> records = readCsv(answersCsv);
    if (records.empty())
        throw TaskError(texts::AnswersEmpty);
    const Columns found = columns(records.front().fields);
    Marker marker(set);
    for (std::size_t i = 1; i < records.size(); ++i)
        marker.mark(records[i], found);
    return marker.finish();
}

Marking markAnswerFile(const TaskSet& set, const std::filesystem::path& path)
{
    files::InputFile file(path);
    return markAnswers(set, files::readWholeFile(file, MaxClassFileSize, texts::TextFileTooLarge));
}

std::string marksCsv(const Marking& marking)
{
    std::string csv = files::csvRecord({"student", "task", "result"});
    for (const StudentMarks& student : marking.students) {
        for (const TaskMark& mark : student.tasks)
            csv += files::csvRecord({student.student, std::to_string(mark.number), mark.right ? "1" : "0"});
        csv += files::csvRecord({student.student, "total", std::to_string(student.total())});
    }
    return csv;
}

} // namespace tasks
