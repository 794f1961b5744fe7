// The table format: a header row, a row of dashes, one row per record, in
// left-aligned columns two blanks apart.
#include "Common.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace AutoCli {
namespace Formatting {

namespace {

const InlineStyle kTableStyle{", ", true, true};
const char kColumnGap[] = "  ";
const std::size_t kFlushSize = 32 * 1024;

// Appends one row, each cell padded to its column's width with blanks, the
// columns two blanks apart. `cells` holds each cell's text and display
// width; the row is laid out in one piece of `text` grown once.
void AppendRow(std::string& text, const std::vector<std::size_t>& widths,
               const std::vector<std::pair<std::string_view, std::size_t>>& cells) {
    const std::size_t gap = sizeof kColumnGap - 1;
    const std::size_t count = cells.size();
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) {
        length += cells[i].first.size();
        if (i + 1 < count) length += widths[i] - cells[i].second + gap;
    }
    const std::size_t start = text.size();
    text.resize(start + length);
    char* out = text.data() + start;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view cell = cells[i].first;
        if (!cell.empty()) std::memcpy(out, cell.data(), cell.size());
        out += cell.size();
        if (i + 1 < count) {
            const std::size_t blanks = widths[i] - cells[i].second + gap;
            std::memset(out, ' ', blanks);
            out += blanks;
        }
    }
    // Empty cells at the end of a row would otherwise leave the padding and
    // gaps before them hanging.
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos || end < start ? start : end + 1);
    text += '\n';
}

}  // namespace

void WriteTable(const MetaObject& result, const FormatHints& hints, std::ostream& out) {
    Table table;
    if (!BuildTable(result, hints, ForHints(kTableStyle, hints), table)) {
        WriteSimple(result, hints, out);
        return;
    }
    if (table.columns.empty()) return;

    const std::size_t count = table.columns.size();
    std::vector<std::size_t> widths;
    std::vector<std::string> dashes;
    for (std::size_t i = 0; i < count; ++i) widths.push_back(DisplayWidth(table.columns[i]));
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        for (std::size_t i = 0; i < count; ++i) widths[i] = std::max(widths[i], table.CellWidth(row, i));
    }
    for (std::size_t width : widths) dashes.emplace_back(width, '-');
    // Rows are gathered and written out in pieces of a few kilobytes.
    std::string text;
    auto flush = [&] {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    };
    std::vector<std::pair<std::string_view, std::size_t>> cells(count);
    for (std::size_t i = 0; i < count; ++i) cells[i] = {table.columns[i], DisplayWidth(table.columns[i])};
    AppendRow(text, widths, cells);
    for (std::size_t i = 0; i < count; ++i) cells[i] = {dashes[i], widths[i]};
    AppendRow(text, widths, cells);
    // A cell's text may live in its scratch until the row is written.
    std::vector<std::string> scratch(count);
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        for (std::size_t i = 0; i < count; ++i)
            cells[i] = {table.CellText(row, i, scratch[i]), table.CellWidth(row, i)};
        AppendRow(text, widths, cells);
        if (text.size() >= kFlushSize) flush();
    }
    flush();
}

}  // namespace Formatting
}  // namespace AutoCli
