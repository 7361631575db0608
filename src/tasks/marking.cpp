#include "tasks/marking.h"

#include "files/csv_writer.h"
#include "files/input_file.h"
#include "files/text_fill.h"
#include "files/text_lines.h"
#include "tasks/csv_records.h"
#include "tasks/student_list.h"
#include "tasks/task_texts.h"
#include "tasks/text_forms.h"
#include "wording/text_encodings.h"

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

// A text as it is compared: small letters, without the blanks, quotes and final punctuation around it.
std::string plainText(std::string_view text)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Quotes{
        {{"«", "»"}, {"\"", "\""}, {"“", "”"}, {"„", "“"}}};
    constexpr std::array<std::string_view, 7> FinalMarks{".", "!", "?", "…", ",", ";", ":"};
    for (bool changed = true; changed;) {
        changed = false;
        text = trimBlanks(text);
        for (const auto& [open, close] : Quotes)
            if (text.size() >= open.size() + close.size() && text.starts_with(open) && text.ends_with(close)) {
                text = text.substr(open.size(), text.size() - open.size() - close.size());
                changed = true;
            }
        for (const std::string_view mark : FinalMarks)
            if (text.ends_with(mark)) {
                text.remove_suffix(mark.size());
                changed = true;
            }
    }
    return smallLetters(text);
}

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
    return plainText(given) == plainText(expected.value);
}

// The Latin letter of the answer key's names that a small Cyrillic letter looks like, or the letter itself.
char32_t latinLookAlike(char32_t letter)
{
    constexpr std::u32string_view Cyrillic = U"авекмнорстухѕіј";
    constexpr std::u32string_view Latin = U"abekmhopctyxsij";
    static_assert(Cyrillic.size() == Latin.size());
    const std::size_t at = Cyrillic.find(letter);
    return at != std::u32string_view::npos ? Latin[at] : letter;
}

std::string withLatinLookAlikes(std::string_view small)
{
    std::string result;
    for (std::size_t at = 0; at < small.size();) {
        const std::optional<wording::Utf8Character> character = wording::utf8CharacterAt(small.substr(at));
        if (!character) {
            result += small[at++];
            continue;
        }
        wording::appendUtf8(result, latinLookAlike(character->code));
        at += character->length;
    }
    return result;
}

// The name of an answer key's value that a student's name stands for: a Russian or Greek name, or the key's own
// typed with Cyrillic letters that look like its Latin ones.
std::string keyName(std::string_view name)
{
    static const std::map<std::string, std::string, std::less<>> Synonyms{{texts::PhiLabel, "phi"},
                                                                          {"ϕ", "phi"},
                                                                          {"ф", "phi"},
                                                                          {"фи", "phi"},
                                                                          {"fi", "phi"},
                                                                          {"x^n mod m", "y"},
                                                                          {texts::BytesLabel, "bytes"},
                                                                          {texts::TextLabel, "text"}};
    const auto synonymOf = [&](const std::string& small) {
        const auto synonym = Synonyms.find(small);
        return synonym != Synonyms.end() ? std::optional(synonym->second) : std::nullopt;
    };
    const std::string small = smallLetters(trimBlanks(name));
    if (const auto synonym = synonymOf(small))
        return *synonym;
    const std::string latin = withLatinLookAlikes(small);
    return synonymOf(latin).value_or(latin);
}

// Where a named text ("text=", "текст:", any name that keyName takes for "text") starts in the cell, and where its
// value does.
std::optional<std::pair<std::size_t, std::size_t>> namedText(std::string_view cell)
{
    for (std::size_t start = 0; start < cell.size();) {
        const std::size_t sign = cell.find_first_of("=:", start);
        const std::size_t separator = cell.find_first_of(";,", start);
        if (sign == std::string_view::npos)
            break;
        if (sign < separator && keyName(cell.substr(start, sign - start)) == "text")
            return std::pair{start, sign + 1};
        if (separator == std::string_view::npos)
            break;
        start = separator + 1;
    }
    return std::nullopt;
}

// Where a named text ends: at the separator before the named values that follow it ("текст=…; P=…; Q=…"), else at
// the end of the cell. No sentence of the break tasks holds an "=".
std::size_t namedTextEnd(std::string_view text)
{
    const std::size_t equals = text.find('=');
    const std::size_t separator = equals == std::string_view::npos ? equals : text.find_last_of(";,", equals);
    return std::min(separator, text.size());
}

struct SplitCell {
    std::vector<std::string_view> parts; // the values besides a text, or all of them
    std::optional<std::string_view> text;
};

// The first part of the cell, and the cell after it and its separator.
std::string_view takePart(std::string_view& cell)
{
    const std::size_t end = std::min(cell.find_first_of(";,"), cell.size());
    const std::string_view part = trimBlanks(cell.substr(0, end));
    cell.remove_prefix(std::min(end + 1, cell.size()));
    return part;
}

void addParts(std::vector<std::string_view>& parts, std::string_view cell)
{
    while (!cell.empty())
        if (const std::string_view part = takePart(cell); !part.empty())
            parts.push_back(part);
}

// The parts of a cell. A text expected last is the value of "text=" or "текст=" when the cell names it, else what
// follows the first `valuesBeforeText` parts, commas and semicolons included.
SplitCell splitCell(std::string_view cell, bool textLast, std::size_t valuesBeforeText)
{
    SplitCell split;
    if (textLast)
        if (const auto named = namedText(cell)) {
            const std::string_view text = cell.substr(named->second);
            const std::size_t end = namedTextEnd(text);
            split.text = text.substr(0, end);
            addParts(split.parts, cell.substr(0, named->first));
            addParts(split.parts, text.substr(std::min(end + 1, text.size())));
            return split;
        }
    while (!cell.empty()) {
        if (textLast && split.parts.size() == valuesBeforeText) {
            split.text = cell;
            break;
        }
        if (const std::string_view part = takePart(cell); !part.empty())
            split.parts.push_back(part);
    }
    return split;
}

struct Assigned {
    std::vector<std::optional<std::string_view>> given; // for each expected value
    bool fits = true;                                   // every part found a place of its own
    std::vector<std::string_view> unknownNames;         // as the cell has them
};

// The given value for each expected one, by name or else by position.
Assigned assign(const std::vector<NamedValue>& expected, const SplitCell& split)
{
    Assigned assigned{std::vector<std::optional<std::string_view>>(expected.size()), true, {}};
    auto& given = assigned.given;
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
            const std::string_view name = part.substr(0, equals);
            slot = slotNamed(name);
            value = part.substr(equals + 1);
            if (slot >= valueSlots)
                assigned.unknownNames.push_back(trimBlanks(name));
        } else {
            while (nextUnnamed < valueSlots && given[nextUnnamed])
                ++nextUnnamed;
            slot = nextUnnamed;
        }
        if (slot >= valueSlots || given[slot])
            assigned.fits = false;
        else
            given[slot] = value;
    }
    if (textSlots == 1)
        given.back() = split.text;
    return assigned;
}

bool allSame(const std::vector<NamedValue>& expected, const std::vector<std::optional<std::string_view>>& given)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!given[i] || !sameValue(expected[i], *given[i]))
            return false;
    return true;
}

struct AnswerCheck {
    bool right = false;
    std::vector<std::string_view> unknownNames; // names in the cell that the task's answer does not have
};

AnswerCheck checkAnswer(const TaskItem& task, std::string_view cell)
{
    const std::vector<NamedValue>& expected = task.answer;
    const bool textLast = expected.back().form == ValueForm::Text;
    const SplitCell split = splitCell(trimBlanks(cell), textLast, expected.size() - 1);
    Assigned assigned = assign(expected, split);
    AnswerCheck check{false, std::move(assigned.unknownNames)};
    if (!assigned.fits)
        return check;
    check.right = allSame(expected, assigned.given);
    if (!check.right && task.kind == Kind::Break) {
        std::swap(assigned.given[0], assigned.given[1]); // P and Q
        check.right = allSame(expected, assigned.given);
    }
    return check;
}

// "R, phi, X": the names of the task's answer.
std::string answerNames(const TaskItem& task)
{
    std::string names;
    for (const NamedValue& value : task.answer)
        names += (names.empty() ? "" : ", ") + value.name;
    return names;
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
    std::size_t count; // of the header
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
    return {required("student"), required("task"), required("answer"), column(header, "kind"), header.size()};
}

std::string_view field(const CsvRecord& record, std::size_t index)
{
    return index < record.fields.size() ? trimBlanks(record.fields[index]) : std::string_view();
}

// The fields of a record without the empty ones a spreadsheet pads it with.
std::size_t filledFields(const CsvRecord& record)
{
    std::size_t count = record.fields.size();
    while (count > 0 && trimBlanks(record.fields[count - 1]).empty())
        --count;
    return count;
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
    Marker(const TaskSet& set, const Columns& columns, char delimiter) : m_columns(columns), m_delimiter(delimiter)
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

    void mark(const CsvRecord& record)
    {
        const std::string line = std::to_string(record.line);
        const std::string_view student = field(record, m_columns.student);
        const std::string_view task = field(record, m_columns.task);
        if (student.empty() && task.empty())
            return;
        const std::string answer = answerOf(record);
        m_anyAnswer = m_anyAnswer || !answer.empty();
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
        if (m_columns.kind)
            if (const std::string_view kind = field(record, *m_columns.kind);
                !kind.empty() && smallLetters(kind) != kindName(item->kind))
                note(fillIn(texts::KindMismatch, {line, number, kindName(item->kind), kind}));
        // A record cut short before its answer is no answer, and leaves the task to a later record.
        if (record.fields.size() <= m_columns.answer) {
            note(fillIn(texts::NoAnswerField,
                        {line, std::to_string(record.fields.size()), std::to_string(m_columns.count)}));
            return;
        }
        TaskMark& mark = state.marks.tasks[static_cast<std::size_t>(item->number - 1)];
        if (mark.answered) {
            note(fillIn(texts::RepeatedAnswer, line, number));
            return;
        }
        mark.answered = true;
        AnswerCheck check = checkAnswer(*item, answer);
        // The answer's own field, right by itself, stays right whatever the fields after it hold.
        if (const std::string_view own = field(record, m_columns.answer); !check.right && own != answer)
            if (AnswerCheck ownCheck = checkAnswer(*item, own); ownCheck.right)
                check = std::move(ownCheck);
        mark.right = check.right;
        for (const std::string_view name : check.unknownNames)
            note(fillIn(texts::UnknownName, {line, number, name, answerNames(*item)}));
        m_anyRight = m_anyRight || mark.right;
    }

    Marking finish()
    {
        Marking marking;
        if (m_anyAnswer && !m_anyRight)
            marking.notes.push_back(texts::NothingRight);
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
        marking.notes.insert(marking.notes.end(), m_notes.begin(), m_notes.end());
        return marking;
    }

private:
    // Fields past the header's belong to the answer when it is the last column: commas a student typed without
    // quotes. Elsewhere they are noted.
    std::string answerOf(const CsvRecord& record)
    {
        const std::size_t filled = filledFields(record);
        if (filled <= m_columns.count)
            return std::string(field(record, m_columns.answer));
        if (m_columns.answer + 1 != m_columns.count) {
            note(fillIn(texts::ExtraFields,
                        {std::to_string(record.line), std::to_string(filled), std::to_string(m_columns.count)}));
            return std::string(field(record, m_columns.answer));
        }
        std::string answer = record.fields[m_columns.answer];
        for (std::size_t i = m_columns.answer + 1; i < filled; ++i)
            answer += m_delimiter + record.fields[i];
        return std::string(trimBlanks(answer));
    }

    void note(std::string text) { m_notes.push_back(std::move(text)); }

    Columns m_columns;
    char m_delimiter;
    std::vector<StudentState> m_students;
    std::map<std::string, StudentState*, std::less<>> m_byName;
    std::vector<std::string> m_notes;
    bool m_anyAnswer = false; // an answer that was not empty, for a student of the list or not
    bool m_anyRight = false;
};

} // namespace

int StudentMarks::total() const
{
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const TaskMark& mark) { return mark.right; }));
}

bool answerIsRight(const TaskItem& task, std::string_view cell) { return checkAnswer(task, cell).right; }

Marking markAnswers(const TaskSet& set, std::string_view answersCsv)
{
    const CsvText csv = readCsvText(answersCsv);
    if (csv.records.empty())
        throw TaskError(texts::AnswersEmpty);
    Marker marker(set, columns(csv.records.front().fields), csv.delimiter);
    for (std::size_t i = 1; i < csv.records.size(); ++i)
        marker.mark(csv.records[i]);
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
