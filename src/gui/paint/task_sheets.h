#pragma once

// The sheets of a class (tasks/sheets.h) painted as A4 pages: a PDF in memory, pages of a printer, a picture for a
// preview. Every one of them is laid out alike, in tenths of a point on an A4 page, and scaled to the device.

#include "attacks/work_control.h"
#include "tasks/sheets.h"
#include "tasks/task_folder.h"

#include <optional>
#include <string>
#include <vector>

class QImage;
class QPagedPaintDevice;

namespace paint {

// Each sheet from a new page, in a font with Cyrillic letters (DejaVu, Liberation, or any other the machine has;
// std::runtime_error with tasks::texts::NoCyrillicFont when it has none). A4 fits the device's page.
void paintSheets(QPagedPaintDevice& device, const std::vector<tasks::Sheet>& sheets);

// tasks.pdf and answers.pdf of a set, A4 PDFs with their fonts embedded and without a creation date, so that the
// same set gives the same bytes. keepGoing gets (sheets done, sheets) and may stop the painting: then nothing.
std::optional<tasks::FolderDocuments> taskDocuments(const tasks::TaskSet& set,
                                                    const attacks::KeepGoing& keepGoing = {});

// The pages of one sheet one below the other, `width` pixels wide, on white.
QImage sheetPicture(const tasks::Sheet& sheet, int width);

} // namespace paint
