#include "gui/paint/task_sheets.h"

#include "tasks/task_texts.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <stdexcept>

namespace paint {

namespace {

// Tenths of a point: A4 is 595.3 × 841.9 pt.
constexpr double PageWidth = 5953;
constexpr double PageHeight = 8419;
constexpr double SideMargin = 500;
constexpr double TopMargin = 400;
constexpr double BottomMargin = 450;
constexpr double ContentWidth = PageWidth - 2 * SideMargin;
// Between the pages of a picture.
constexpr double PictureGap = 120;

QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString cyrillicFamily(const QStringList& preferred, bool fixedPitch)
{
    const QStringList families = QFontDatabase::families(QFontDatabase::Cyrillic);
    for (const QString& family : preferred)
        if (families.contains(family))
            return family;
    for (const QString& family : families)
        if (QFontDatabase::isScalable(family) && QFontDatabase::isFixedPitch(family) == fixedPitch)
            return family;
    if (fixedPitch && !families.isEmpty())
        return cyrillicFamily(preferred, false);
    throw std::runtime_error(tasks::texts::NoCyrillicFont);
}

QFont sized(const QString& family, int size, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(size);
    font.setBold(bold);
    // The same shapes and widths on a printer, in a PDF and in the preview.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct LineLook {
    QFont font;
    double before; // space above the line
};

struct Fonts {
    std::array<LineLook, 8> lines; // by tasks::LineStyle
    QFont table;
    QFont tableHeader;

    const LineLook& of(tasks::LineStyle style) const { return lines.at(static_cast<std::size_t>(style)); }
};

Fonts sheetFonts()
{
    const QString sans = cyrillicFamily({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, false);
    const QString mono = cyrillicFamily({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}, true);
    // Title, Info, Heading, Paragraph, Numbers, Answer, AnswerRoom, Note.
    return {{{{sized(sans, 160, true), 0},
              {sized(sans, 110), 30},
              {sized(sans, 115, true), 110},
              {sized(sans, 100), 25},
              {sized(mono, 95), 20},
              {sized(mono, 95, true), 20},
              {sized(sans, 105), 70},
              {sized(sans, 85), 15}}},
            sized(mono, 85),
            sized(mono, 85, true)};
}

// Lays the sheets out page by page and, with a painter, paints them; without one it only counts the pages.
class PageFlow {
public:
    PageFlow(QPainter* painter, std::function<void()> nextPage)
        : m_painter(painter), m_nextPage(std::move(nextPage)), m_fonts(sheetFonts())
    {
    }

    void sheet(const tasks::Sheet& sheet)
    {
        if (m_started)
            breakPage();
        m_started = true;
        for (std::size_t i = 0; i < sheet.parts.size(); ++i) {
            const tasks::SheetPart& part = sheet.parts[i];
            if (const auto* line = std::get_if<tasks::SheetLine>(&part))
                paintLine(*line, i + 1 < sheet.parts.size() ? &sheet.parts[i + 1] : nullptr);
            else
                paintTable(std::get<tasks::SheetTable>(part));
        }
    }

    int pages() const { return m_pages; }

private:
    void breakPage()
    {
        if (m_painter)
            m_nextPage();
        ++m_pages;
        m_y = TopMargin;
    }

    // A new page unless `height` fits below; at the top of a page it fits as it can.
    void makeRoom(double height)
    {
        if (m_y + height > PageHeight - BottomMargin && m_y > TopMargin)
            breakPage();
    }

    std::unique_ptr<QTextLayout> laidOut(const QString& text, const QFont& font, double width) const
    {
        auto layout = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    double heightOf(const tasks::SheetPart* part) const
    {
        if (part == nullptr)
            return 0;
        if (const auto* line = std::get_if<tasks::SheetLine>(part)) {
            const LineLook& look = m_fonts.of(line->style);
            return look.before + laidOut(qt(line->text), look.font, ContentWidth)->boundingRect().height();
        }
        return 3 * QFontMetricsF(m_fonts.table).lineSpacing();
    }

    void paintLine(const tasks::SheetLine& line, const tasks::SheetPart* next)
    {
        const LineLook& look = m_fonts.of(line.style);
        if (line.style == tasks::LineStyle::AnswerRoom) {
            paintRoom(line, look);
            return;
        }
        const auto layout = laidOut(qt(line.text), look.font, ContentWidth);
        const double height = layout->boundingRect().height();
        // A heading stays with what follows it.
        makeRoom(look.before + height + (line.style == tasks::LineStyle::Heading ? heightOf(next) : 0));
        m_y += look.before;
        if (m_painter)
            layout->draw(m_painter, QPointF(SideMargin, m_y));
        m_y += height;
    }

    // The label, then a rule to the right margin to write on.
    void paintRoom(const tasks::SheetLine& line, const LineLook& look)
    {
        const QFontMetricsF metrics(look.font);
        const double height = look.before + metrics.height();
        makeRoom(height);
        m_y += look.before;
        const double baseline = m_y + metrics.ascent();
        if (m_painter) {
            m_painter->setFont(look.font);
            m_painter->drawText(QPointF(SideMargin, baseline), qt(line.text));
            m_painter->save();
            m_painter->setPen(QPen(Qt::gray, 4));
            const double start = SideMargin + metrics.horizontalAdvance(qt(line.text)) + 60;
            m_painter->drawLine(QPointF(start, baseline + 25), QPointF(PageWidth - SideMargin, baseline + 25));
            m_painter->restore();
        }
        m_y += metrics.height();
    }

    std::vector<double> columnWidths(const tasks::SheetTable& table) const
    {
        const QFontMetricsF header(m_fonts.tableHeader);
        const QFontMetricsF cells(m_fonts.table);
        std::vector<double> widths;
        for (std::size_t column = 0; column < table.titles.size(); ++column) {
            double width = header.horizontalAdvance(qt(table.titles[column]));
            for (const auto& row : table.rows)
                width = std::max(width, cells.horizontalAdvance(qt(row.at(column))));
            widths.push_back(width + 120);
        }
        return widths;
    }

    void paintRow(const std::vector<std::string>& cells, const std::vector<bool>& numeric,
                  const std::vector<double>& widths, const QFont& font)
    {
        const QFontMetricsF metrics(font);
        const double height = metrics.lineSpacing() + 30;
        if (m_painter) {
            m_painter->setFont(font);
            double x = SideMargin + 100;
            for (std::size_t column = 0; column < cells.size(); ++column) {
                const QRectF cell(x + 60, m_y, widths[column] - 120, height);
                m_painter->drawText(cell, Qt::AlignVCenter | (numeric[column] ? Qt::AlignRight : Qt::AlignLeft),
                                    qt(cells[column]));
                x += widths[column];
            }
            m_painter->save();
            m_painter->setPen(QPen(Qt::lightGray, 3));
            m_painter->drawLine(
                QPointF(SideMargin + 100, m_y + height),
                QPointF(SideMargin + 100 + std::accumulate(widths.begin(), widths.end(), 0.0), m_y + height));
            m_painter->restore();
        }
        m_y += height;
    }

    void paintTable(const tasks::SheetTable& table)
    {
        const std::vector<double> widths = columnWidths(table);
        const double rowHeight = QFontMetricsF(m_fonts.table).lineSpacing() + 30;
        m_y += 40;
        makeRoom(3 * rowHeight);
        paintRow(table.titles, table.numeric, widths, m_fonts.tableHeader);
        for (const auto& row : table.rows) {
            if (m_y + rowHeight > PageHeight - BottomMargin) {
                breakPage();
                paintRow(table.titles, table.numeric, widths, m_fonts.tableHeader);
            }
            paintRow(row, table.numeric, widths, m_fonts.table);
        }
        m_y += 40;
    }

    QPainter* m_painter;
    std::function<void()> m_nextPage;
    Fonts m_fonts;
    bool m_started = false;
    int m_pages = 1;
    double m_y = TopMargin;
};

// Scales the painter so that an A4 page in tenths of a point fills as much of the device as it can.
void scaleToPage(QPainter& painter, double deviceWidth, double deviceHeight)
{
    const double scale = std::min(deviceWidth / PageWidth, deviceHeight / PageHeight);
    painter.scale(scale, scale);
}

// Qt writes the time of writing into every PDF; without it the same sheets give the same bytes. The entry is
// blanked with spaces of its own length, so the offsets of the file's cross-reference table stay right.
void blankCreationDate(QByteArray& pdf)
{
    const QByteArray key("/CreationDate (");
    const qsizetype start = pdf.indexOf(key);
    if (start < 0)
        return;
    const qsizetype end = pdf.indexOf(')', start + key.size());
    if (end < 0)
        return;
    std::fill(pdf.begin() + start, pdf.begin() + end + 1, ' ');
}

// Paints until `nextSheet` says to stop; false then.
bool paintSheets(QPagedPaintDevice& device, const std::vector<tasks::Sheet>& sheets,
                 const std::function<bool()>& nextSheet)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    scaleToPage(painter, device.width(), device.height());
    PageFlow flow(&painter, [&device] { device.newPage(); });
    for (const tasks::Sheet& sheet : sheets) {
        if (nextSheet && !nextSheet())
            return false;
        flow.sheet(sheet);
    }
    return true;
}

std::optional<std::string> pdfOf(const std::vector<tasks::Sheet>& sheets, std::string_view title,
                                 const std::function<bool()>& nextSheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(qt(title));
        writer.setCreator(QStringLiteral("rsadesk"));
        if (!paintSheets(writer, sheets, nextSheet))
            return std::nullopt;
    }
    QByteArray pdf = buffer.data();
    blankCreationDate(pdf);
    return pdf.toStdString();
}

} // namespace

void paintSheets(QPagedPaintDevice& device, const std::vector<tasks::Sheet>& sheets)
{
    paintSheets(device, sheets, {});
}

std::optional<tasks::FolderDocuments> taskDocuments(const tasks::TaskSet& set, const attacks::KeepGoing& keepGoing)
{
    const auto total = static_cast<std::int64_t>(2 * set.variants.size());
    std::int64_t done = 0;
    const std::function<bool()> nextSheet = [&] { return !keepGoing || keepGoing(done++, total); };
    std::optional<std::string> tasksPdf = pdfOf(tasks::taskSheets(set), tasks::texts::TasksDocumentTitle, nextSheet);
    if (!tasksPdf)
        return std::nullopt;
    std::optional<std::string> answersPdf =
        pdfOf(tasks::answerSheets(set), tasks::texts::AnswersDocumentTitle, nextSheet);
    if (!answersPdf)
        return std::nullopt;
    return tasks::FolderDocuments{std::move(*tasksPdf), std::move(*answersPdf)};
}

QImage sheetPicture(const tasks::Sheet& sheet, int width)
{
    PageFlow counting(nullptr, {});
    counting.sheet(sheet);
    const int pages = counting.pages();
    const double scale = width / PageWidth;
    const int height = static_cast<int>((pages * (PageHeight + PictureGap) - PictureGap) * scale);
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    for (int page = 0; page < pages; ++page)
        painter.fillRect(QRectF(0, page * (PageHeight + PictureGap), PageWidth, PageHeight), Qt::white);
    PageFlow flow(&painter, [&painter] { painter.translate(0, PageHeight + PictureGap); });
    flow.sheet(sheet);
    return picture;
}

} // namespace paint
