#include "tasks/task_items.h"

#include "cipher/block_bytes.h"
#include "files/csv_writer.h"
#include "hashing/sha256.h"

#include <array>

namespace tasks {

namespace {

NamedValue number(std::string name, const mpz_class& value)
{
    return {std::move(name), value.get_str(), ValueForm::Number};
}

// With the program a block's bytes follow its value, among the givens or the answers.
TaskItem withBytes(TaskItem task, std::vector<NamedValue> TaskItem::*values, Level level, std::uint64_t block)
{
    if (level == Level::Tool)
        (task.*values).push_back({"bytes", blockBytes(block), ValueForm::Bytes});
    return task;
}

TaskItem item(const TaskSet& set, const Variant& variant, Kind kind)
{
    const KeyNumbers& key = variant.key;
    const KeyNumbers& blockKey = variant.blockKey;
    switch (kind) {
    case Kind::Key:
        return {0,
                kind,
                {number("P", key.p), number("Q", key.q), number("S", key.s)},
                {number("R", key.r), number("phi", key.phi), number("X", key.x)}};
    case Kind::Inverse:
        return {0,
                kind,
                {number("A", variant.inverse.a), number("M", variant.inverse.m)},
                {number("X", variant.inverse.x)}};
    case Kind::Power:
        return {0,
                kind,
                {number("X", variant.power.x), number("N", variant.power.n), number("M", variant.power.m)},
                {number("Y", variant.power.y)}};
    case Kind::Encrypt:
        return withBytes({0,
                          kind,
                          {number("R", blockKey.r), number("S", blockKey.s), number("m", variant.encrypt.m)},
                          {number("c", variant.encrypt.c)}},
                         &TaskItem::given, set.level, variant.encrypt.m);
    case Kind::Decrypt:
        return withBytes({0,
                          kind,
                          {number("R", blockKey.r), number("X", blockKey.x), number("c", variant.decrypt.c)},
                          {number("m", variant.decrypt.m)}},
                         &TaskItem::answer, set.level, variant.decrypt.m);
    case Kind::Break:
        break;
    }
    const BreakNumbers& breaking = variant.breaking.value();
    const KeyNumbers& broken = breaking.key;
    return {0,
            kind,
            {number("R", broken.r), number("S", broken.s), {"file", breaking.fileName, ValueForm::File}},
            {number("P", std::min(broken.p, broken.q)),
             number("Q", std::max(broken.p, broken.q)),
             number("X", broken.x),
             {"text", breaking.text, ValueForm::Text}}};
}

} // namespace

std::vector<TaskItem> taskItems(const TaskSet& set, const Variant& variant)
{
    std::vector<TaskItem> items;
    for (const Kind kind : set.kinds) {
        items.push_back(item(set, variant, kind));
        items.back().number = static_cast<int>(items.size());
    }
    return items;
}

std::string joinedValues(const std::vector<NamedValue>& values)
{
    std::string text;
    for (const NamedValue& value : values) {
        if (!text.empty())
            text += "; ";
        text += value.name + '=' + value.value;
    }
    return text;
}

std::string blockBytes(std::uint64_t block)
{
    std::array<std::uint8_t, 3> bytes{};
    cipher::writeBlockValue(bytes.data(), bytes.size(), static_cast<std::uint32_t>(block));
    return hashing::hexText(bytes);
}

std::string answersCsv(const TaskSet& set)
{
    std::string csv = files::csvRecord({"student", "task", "kind", "given", "answer"});
    for (const Variant& variant : set.variants)
        for (const TaskItem& task : taskItems(set, variant))
            csv += files::csvRecord({variant.student, std::to_string(task.number), std::string(kindName(task.kind)),
                                     joinedValues(task.given), joinedValues(task.answer)});
    return csv;
}

} // namespace tasks
