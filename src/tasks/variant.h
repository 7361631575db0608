#pragma once

// A variant for every student of a list: the kinds and the levels of the tasks, and every given and answer, derived
// from the course word and the student line alone (draw_stream.h). No two students of a list share a key R, a
// block, a message or a variant code: where a draw collides with an earlier student's, the later student draws that
// item again.

#include "attacks/work_control.h"
#include "hashing/sha256.h"
#include "keys/key_check.h"
#include "tasks/task_error.h"

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

enum class Level {
    Hand, // on paper: P, Q below 100, blocks are numbers below R, A and M of two or three digits, no break
    Tool, // with this program: keys of the file cipher, A and M of 30 to 60 digits, exponents up to 99 bits
};

// In the order a variant lists them.
enum class Kind { Key, Inverse, Power, Encrypt, Decrypt, Break };
inline constexpr std::array AllKinds{Kind::Key, Kind::Inverse, Kind::Power, Kind::Encrypt, Kind::Decrypt, Kind::Break};

// "key", "inverse", ...: the names of the command line and of the CSV files.
std::string_view kindName(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);
// "hand", "tool".
std::string_view levelName(Level level);
std::optional<Level> levelNamed(std::string_view name);
// "Вручную", "С программой".
std::string_view levelTitle(Level level);
std::string_view kindTitle(Kind kind);
bool kindFitsLevel(Kind kind, Level level);
// Every kind the level has, in order.
std::vector<Kind> kindsOf(Level level);

// P, Q, R = P·Q, φ, S and X = S⁻¹ mod φ, as the key check has them; by hand R lies below the file cipher's moduli.
using KeyNumbers = keys::CheckedKey;

struct InverseNumbers {
    mpz_class a;
    mpz_class m;
    mpz_class x; // a·x = 1 (mod m), 0 < x < m
};

struct PowerNumbers {
    mpz_class x;
    mpz_class n;
    mpz_class m;
    mpz_class y; // x^n mod m
};

// A block under the student's own key: c = m^S mod R, m = c^X mod R.
struct BlockNumbers {
    std::uint64_t m = 0;
    std::uint64_t c = 0;
};

struct BreakNumbers {
    KeyNumbers key;           // only R and S are given
    std::size_t sentence = 0; // into texts::BreakSentences
    std::string text;
    std::string fileName; // relative to the folder: "files/<code>.rsa"
};

struct Variant {
    std::string student;
    std::string code;
    KeyNumbers key;      // of the task key
    KeyNumbers blockKey; // of the tasks encrypt and decrypt, which would otherwise print the task key's answers
    InverseNumbers inverse;
    PowerNumbers power;
    BlockNumbers encrypt;
    BlockNumbers decrypt;
    std::optional<BreakNumbers> breaking; // at the level Tool
    // The seed of every draw of the variant, the filler of its cipher file among them.
    hashing::Sha256Digest seed{};
};

// A class's tasks: the level, the kinds chosen (in order), a variant per student in the list's order.
struct TaskSet {
    Level level = Level::Tool;
    std::vector<Kind> kinds;
    std::vector<Variant> variants;
};

// The word without its surrounding blanks must not be empty (TaskError); the students are the lines of a list
// (student_list.h). kinds: those the level has, any order (std::invalid_argument otherwise); empty means all.
// Every item of a variant is drawn whatever the kinds, so that they change none of its numbers. keepGoing gets
// (students done, students) and may stop the work: then nothing is returned.
std::optional<TaskSet> makeTaskSet(std::string_view word, const std::vector<std::string>& students, Level level,
                                   std::vector<Kind> kinds, const attacks::KeepGoing& keepGoing);

// The same when nothing stops it.
TaskSet makeTaskSet(std::string_view word, const std::vector<std::string>& students, Level level,
                    std::vector<Kind> kinds);

} // namespace tasks
