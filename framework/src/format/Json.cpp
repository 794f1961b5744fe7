// JSON for scripts: records are objects, lists arrays, ints numbers, bools
// booleans. The output is always valid JSON, whatever bytes a value holds.
#include "Common.h"

#include <cstdio>
#include <string_view>

namespace AutoCli {
namespace Formatting {

namespace {

const std::size_t kFlushSize = 32 * 1024;

// Appends a JSON string literal. Control characters and bytes that are not
// UTF-8 become escapes; every other character passes through as it is.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // Printable ASCII without a quote or backslash, as most values are, is
    // its own literal.
    if (IsPrintableAscii(text) && text.find_first_of("\"\\") == std::string_view::npos) {
        out.append(text);
    } else {
        out += Recode(std::string(text), [](char32_t c, bool badByte) -> std::optional<std::string> {
            switch (c) {
                case '"':
                    return "\\\"";
                case '\\':
                    return "\\\\";
                case '\b':
                    return "\\b";
                case '\f':
                    return "\\f";
                case '\n':
                    return "\\n";
                case '\r':
                    return "\\r";
                case '\t':
                    return "\\t";
            }
            if (c >= 0x20 && !badByte) return std::nullopt;
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            return std::string(escape);
        });
    }
    out += '"';
}

// Writes into a buffer that goes out in pieces of a few kilobytes.
class JsonWriter {
public:
    JsonWriter(const FormatHints& hints, std::ostream& out) : hints_(hints), out_(out) {}

    void Value(const MetaObject& value, std::size_t depth) {
        if (const MetaStruct* record = AsRecord(&value)) {
            Block('{', '}', SelectFields(*record, hints_, FieldSelection::HintedFirst), depth,
                  [&](const MetaStruct::Field* field) {
                      AppendQuoted(text_, field->first);
                      text_ += ": ";
                      Value(*field->second, depth + 1);
                  });
        } else if (const MetaList* list = AsList(&value); list && list->RowCount() > 0) {
            Rows(*list, depth);
        } else if (list) {
            Block('[', ']', PresentElements(*list), depth,
                  [&](const MetaObject* element) { Value(*element, depth + 1); });
        } else if (value.GetType() == MetaObj::META_STRING) {
            AppendQuoted(text_, static_cast<const MetaObj::MetaString&>(value).GetValue());
        } else {
            AppendScalarText(text_, value);  // ints and bools read the same in JSON
        }
        if (text_.size() >= kFlushSize) Flush();
    }

    void Flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    // A list kept as rows of text, written as the records it stands for.
    void Rows(const MetaList& list, std::size_t depth) {
        const std::vector<std::string>& names = list.RowFieldNames();
        const std::vector<std::size_t> fields = SelectRowFields(list, hints_, FieldSelection::HintedFirst);
        std::vector<std::size_t> rows(list.RowCount());
        for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
        Block('[', ']', rows, depth, [&](std::size_t row) {
            Block('{', '}', fields, depth + 1, [&](std::size_t field) {
                AppendQuoted(text_, names[field]);
                text_ += ": ";
                AppendQuoted(text_, list.RowValue(row, field));
            });
            if (text_.size() >= kFlushSize) Flush();
        });
    }

    // An object or array: one item a line, two blanks deeper; empty ones
    // stay on one line.
    template <typename Items, typename WriteItem>
    void Block(char open, char close, const Items& items, std::size_t depth, WriteItem writeItem) {
        text_ += open;
        const char* separator = "\n";
        for (const auto& item : items) {
            text_ += separator;
            text_.append(2 * (depth + 1), ' ');
            writeItem(item);
            separator = ",\n";
        }
        if (!items.empty()) {
            text_ += '\n';
            text_.append(2 * depth, ' ');
        }
        text_ += close;
    }

    const FormatHints& hints_;
    std::ostream& out_;
    std::string text_;
};

}  // namespace

void WriteJson(const MetaObject& result, const FormatHints& hints, std::ostream& out) {
    JsonWriter writer(hints, out);
    writer.Value(result, 0);
    writer.Flush();
    out << '\n';
}

}  // namespace Formatting
}  // namespace AutoCli
