#pragma once

// The signature file: three text lines R, S and s, each ending in CR LF as the key file's lines do, and read as
// leniently (files::readLeadingLines).

#include "files/atomic_file_writer.h"
#include "files/input_file.h"
#include "signatures/signature.h"

#include <cstdint>
#include <filesystem>

namespace signatures {

inline constexpr std::uint64_t MaxSignatureFileSize = 64 * 1024;

// The three numbers in decimal, as a whole (files::AtomicFileWriter). Throws files::FileError.
void writeSignatureFile(const files::OutputTarget& target, const Signature& signature);

// Each of the first three lines must hold a whole number from 0 up, as the edits take numbers; whether they make a
// key and a signature is for the verification to say. Throws files::FileError naming the file (and the line).
Signature readSignatureFile(files::InputFile& file);

// Where a file's signature goes unless the user says otherwise: its name with ".sig" added.
std::filesystem::path usualSignaturePath(const std::filesystem::path& file);

} // namespace signatures
