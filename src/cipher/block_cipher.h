#pragma once

// The block loops of the file cipher: every block of InputBytes raised to the key's exponent modulo its modulus,
// stored as a 4-byte block (least significant byte first) of OutputBytes.
//
// Each block gets exactly the value that Stepen_Mod gives for the same numbers; a block of value 0 gives 0. With a
// valid key (isValidKey) the loops cannot fail; another key throws std::invalid_argument before anything changes.
// Progress: position i while block i is worked on, maximum the block count - 1, always called on the calling
// thread. Large files are shared among the machine's cores; the loops return when every block is done.
//
// One command as the window runs it (the command line does the same without dialogs):
//   key = readEncryptKey(edR, edS); no key: end (the messages are shown, no dialog opens)
//   open dialog titled texts::OpenPlainTitle; cancelled: end; else loadPlainFile(buffers, path)
//   encryptBlocks(buffers, *key, progress)
//   save dialog titled texts::SaveCipherTitle, which asks before it replaces a file;
//   chosen: writeCipherFile(buffers, path, clockSeededRandom(), progress)
//   at the end, also after a cancel or an exception: the bar back to 0 and buffers.release()
// Decryption: readDecryptKey, texts::OpenCipherTitle, loadCipherFile, decryptBlocks, texts::SaveDecryptedTitle,
// writeDecryptedFile.

#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/progress.h"

namespace cipher {

// The InputBlockCount plaintext blocks (3 bytes each) of a loaded plaintext into cipher blocks.
void encryptBlocks(BlockBuffers& buffers, const BlockKey& key, const ProgressFn& progress = {});

// The CipherBlockCount cipher blocks of a loaded cipher file into decrypted blocks.
void decryptBlocks(BlockBuffers& buffers, const BlockKey& key, const ProgressFn& progress = {});

} // namespace cipher
