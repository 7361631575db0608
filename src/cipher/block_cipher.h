#pragma once

// The block loops of the file cipher: every block of InputBytes raised to the key's exponent modulo its modulus,
// stored as a 4-byte block (least significant byte first) of OutputBytes.
//
// Each block gets exactly the value that Stepen_Mod gives for the same numbers; a block of value 0 gives 0. With a
// valid key (isValidKey) the loops cannot fail; another key throws std::invalid_argument before anything changes.
// Progress: position i while block i is worked on, maximum the block count - 1, always called on the calling
// thread. Large files are shared among the machine's cores; the loops return when every block is done.
//
// InputBytes and OutputBytes may lie apart, or overlap as the loaders lay them out: each output block over its own
// cipher block, or the plaintext in the tail of the output. Overlapping buffers whose input ends before the
// output's end throw std::invalid_argument before anything changes; the input is gone once the loop has run.

#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/progress.h"

namespace cipher {

// The InputBlockCount plaintext blocks (3 bytes each) of a loaded plaintext into cipher blocks.
void encryptBlocks(BlockBuffers& buffers, const BlockKey& key, const ProgressFn& progress = {});

// The CipherBlockCount cipher blocks of a loaded cipher file into decrypted blocks.
void decryptBlocks(BlockBuffers& buffers, const BlockKey& key, const ProgressFn& progress = {});

} // namespace cipher
