#include "tasks/sheets.h"

#include "files/text_fill.h"
#include "keys/key_check.h"
#include "steps/euclid_steps.h"
#include "steps/power_steps.h"
#include "tasks/task_items.h"
#include "tasks/task_texts.h"
#include "wording/hex_bytes.h"
#include "wording/text_width.h"

#include <cstdint>
#include <map>
#include <memory>

namespace tasks {

namespace {

using files::fillIn;

// Values share a line while it stays this wide (characters); a longer one stands alone and wraps.
constexpr std::size_t PackedWidth = 64;
constexpr std::string_view ValueGap = "    ";

std::string label(const NamedValue& value)
{
    static const std::map<std::string, const char*, std::less<>> Labels{
        {"phi", texts::PhiLabel}, {"bytes", texts::BytesLabel}, {"file", texts::FileLabel}, {"text", texts::TextLabel}};
    const auto found = Labels.find(value.name);
    return found != Labels.end() ? found->second : value.name;
}

std::string shown(const NamedValue& value)
{
    switch (value.form) {
    case ValueForm::Number:
        return steps::numberText(mpz_class(value.value), 3, steps::Digits::Grouped);
    case ValueForm::Bytes: { // the six hexadecimal digits of the answer key, shown as "41 42 43"
        std::vector<std::uint8_t> bytes;
        for (std::size_t digit = 0; digit + 1 < value.value.size(); digit += 2)
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(value.value.substr(digit, 2), nullptr, 16)));
        return wording::hexBytes(bytes);
    }
    case ValueForm::File:
        return value.value;
    case ValueForm::Text:
        break;
    }
    return "«" + value.value + "»";
}

// "name = value" pairs, several to a line while they fit.
std::vector<SheetPart> packed(const std::vector<NamedValue>& values, LineStyle style)
{
    std::vector<SheetPart> lines;
    std::string line;
    for (const NamedValue& value : values) {
        const std::string pair = label(value) + " = " + shown(value);
        if (!line.empty()
            && wording::displayWidth(line) + ValueGap.size() + wording::displayWidth(pair) > PackedWidth) {
            lines.push_back(SheetLine{style, line});
            line.clear();
        }
        line += (line.empty() ? "" : std::string(ValueGap)) + pair;
    }
    if (!line.empty())
        lines.push_back(SheetLine{style, line});
    return lines;
}

void append(std::vector<SheetPart>& parts, std::vector<SheetPart> more)
{
    parts.insert(parts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

std::string_view statement(Kind kind, Level level)
{
    const bool hand = level == Level::Hand;
    switch (kind) {
    case Kind::Key:
        return texts::KeyStatement;
    case Kind::Inverse:
        return texts::InverseStatement;
    case Kind::Power:
        return texts::PowerStatement;
    case Kind::Encrypt:
        return hand ? texts::EncryptHandStatement : texts::EncryptToolStatement;
    case Kind::Decrypt:
        return hand ? texts::DecryptHandStatement : texts::DecryptToolStatement;
    case Kind::Break:
        break;
    }
    return texts::BreakStatement;
}

std::vector<SheetPart> header(const TaskSet& set, const Variant& variant, const char* title)
{
    return {SheetLine{LineStyle::Title, title}, SheetLine{LineStyle::Info, fillIn(texts::StudentLine, variant.student)},
            SheetLine{LineStyle::Info, fillIn(texts::VariantLine, variant.code, levelTitle(set.level))}};
}

SheetLine taskHeading(const TaskItem& task)
{
    return {LineStyle::Heading, fillIn(texts::TaskHeading, std::to_string(task.number), kindTitle(task.kind))};
}

// The table with what it starts from above it and what it comes to below it.
std::vector<SheetPart> stepsParts(std::string_view title, const steps::StepTable& table)
{
    std::vector<SheetPart> parts{SheetLine{LineStyle::Note, std::string(title)}};
    SheetTable cells;
    for (const steps::Column& column : table.columns()) {
        cells.titles.emplace_back(column.title);
        cells.numeric.push_back(column.numeric);
    }
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        auto& rowCells = cells.rows.emplace_back();
        for (std::size_t column = 0; column < cells.titles.size(); ++column)
            rowCells.push_back(table.cell(row, column, steps::Digits::Grouped));
    }
    parts.emplace_back(std::move(cells));
    for (const std::string& line : table.conclusion())
        parts.push_back(SheetLine{LineStyle::Numbers, line});
    return parts;
}

std::vector<SheetPart> handSteps(const Variant& variant, Kind kind)
{
    const KeyNumbers& key = variant.key;
    const KeyNumbers& blockKey = variant.blockKey;
    switch (kind) {
    case Kind::Key:
        return stepsParts(texts::KeySteps, steps::EuclidSteps(key.s, key.phi));
    case Kind::Inverse: {
        const steps::EuclidSteps table(variant.inverse.a, variant.inverse.m);
        return stepsParts(table.title(), table);
    }
    case Kind::Power: {
        const steps::PowerSteps table(variant.power.x, variant.power.n, variant.power.m);
        return stepsParts(table.title(), table);
    }
    case Kind::Encrypt:
        return stepsParts(texts::EncryptSteps, steps::PowerSteps(variant.encrypt.m, blockKey.s, blockKey.r));
    case Kind::Decrypt:
        return stepsParts(texts::DecryptSteps, steps::PowerSteps(variant.decrypt.c, blockKey.x, blockKey.r));
    case Kind::Break:
        break;
    }
    return {};
}

std::vector<SheetPart> keyCheck(const KeyNumbers& key)
{
    std::vector<SheetPart> parts{SheetLine{LineStyle::Note, texts::KeyCheckHeading}};
    const keys::KeyReport report = keys::checkKey(
        {static_cast<std::int64_t>(key.p), static_cast<std::int64_t>(key.q), static_cast<std::int64_t>(key.s)});
    for (const keys::Finding& finding : report.findings)
        parts.push_back(SheetLine{LineStyle::Note, finding.text});
    return parts;
}

} // namespace

Sheet taskSheet(const TaskSet& set, const Variant& variant)
{
    Sheet sheet{header(set, variant, texts::TasksHeading)};
    sheet.parts.push_back(SheetLine{LineStyle::Note, texts::NumberHint});
    for (const TaskItem& task : taskItems(set, variant)) {
        sheet.parts.push_back(taskHeading(task));
        sheet.parts.push_back(SheetLine{LineStyle::Paragraph, std::string(statement(task.kind, set.level))});
        append(sheet.parts, packed(task.given, LineStyle::Numbers));
        for (const NamedValue& value : task.answer)
            sheet.parts.push_back(SheetLine{LineStyle::AnswerRoom, label(value) + " ="});
    }
    return sheet;
}

Sheet answerSheet(const TaskSet& set, const Variant& variant)
{
    Sheet sheet{header(set, variant, texts::AnswersHeading)};
    for (const TaskItem& task : taskItems(set, variant)) {
        sheet.parts.push_back(taskHeading(task));
        append(sheet.parts, packed(task.given, LineStyle::Numbers));
        append(sheet.parts, packed(task.answer, LineStyle::Answer));
        if (set.level == Level::Hand)
            append(sheet.parts, handSteps(variant, task.kind));
        else if (task.kind == Kind::Key)
            append(sheet.parts, keyCheck(variant.key));
    }
    return sheet;
}

std::vector<Sheet> taskSheets(const TaskSet& set)
{
    std::vector<Sheet> sheets;
    for (const Variant& variant : set.variants)
        sheets.push_back(taskSheet(set, variant));
    return sheets;
}

std::vector<Sheet> answerSheets(const TaskSet& set)
{
    std::vector<Sheet> sheets;
    for (const Variant& variant : set.variants)
        sheets.push_back(answerSheet(set, variant));
    return sheets;
}

} // namespace tasks
