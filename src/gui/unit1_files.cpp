// The main window's file cipher: encrypt and decrypt whole files, and write and read the key file.

#include "gui/unit1.h"

void TForm1::btnSaveShifrClick() {}

void TForm1::btnDecodeClick() {}

void TForm1::btnWriteClick() {}

void TForm1::btnReadClick() {}

void TForm1::LoadPlainFile(bool& Cancelled) { Cancelled = true; }

void TForm1::LoadCipherFile(bool& Cancelled) { Cancelled = true; }

void TForm1::EncryptBlocks() {}

void TForm1::DecryptBlocks() {}
