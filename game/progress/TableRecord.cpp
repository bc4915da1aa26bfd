/*
 * Cuts table text into cells and turns cells into range-checked numbers, throwing TableError at
 * the first cell that does not fit. Records and cells both come from Split, and failed checks end
 * in Fail, which adds the file and record index. Pieces, cells and the file name are views, not
 * copies, so the table text and the name must outlive the record.
 */
#include "progress/TableRecord.hpp"

#include "progress/TableError.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// A cell as it appears in the message: short, and without raw line breaks.
std::string Quote(std::string_view cell) {
    std::string out = "\"";
    // The cut comes before the escaping, so a 45-character cell shows its first 40 characters and
    // then "...". The cast below keeps bytes from 0x80 up, such as UTF-8 letters, from counting as
    // control characters where char is signed.
    for (char c : cell.substr(0, 40)) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += '?';
        else
            out += c;
    }
    if (cell.size() > 40) out += "...";
    return out + "\"";
}

// "+5" is a number too; std::from_chars only knows the minus sign.
std::string_view DropPlus(std::string_view s) {
    // Only one plus goes, and only with something other than a sign after it: "+5" becomes "5",
    // while "+-5", "++5" and a lone "+" stay whole and are refused by the number readers.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

} // namespace

TableError::TableError(std::string_view file, int record, std::string_view field, std::string_view reason)
    : std::runtime_error(std::string(file) + ": record " + std::to_string(record) + ", field " +
                         std::string(field) + ": " + std::string(reason)),
      m_file(file), m_record(record), m_field(field) {}

TableRecord::TableRecord(std::string_view file, int index, std::string_view text)
    : m_file(file), m_index(index), m_cells(Split(text, ',')) {}

std::vector<std::string_view> TableRecord::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    // The rest after the last separator is pushed even when empty, so "1,2," gives three pieces
    // and an empty text gives one. Callers rely on this when they use back() or pop_back() without
    // a size check.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> TableRecord::Records(std::string_view text) {
    auto records = Split(text, '|');
    // At most one piece is dropped. A blank record between two '|' stays in the list and keeps its
    // index, so later records are still reported under their true position.
    if (IsBlank(records.back())) records.pop_back();
    return records;
}

bool TableRecord::IsBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

std::string_view TableRecord::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

void TableRecord::ReplaceEmptyWithZero(std::size_t column) {
    // Only a cell of length zero counts: one holding a space stays and fails in the number
    // readers. The literal "0" has static storage, so the view to it stays valid. A column past
    // the end is ignored.
    if (column < m_cells.size() && m_cells[column].empty()) m_cells[column] = "0";
}

void TableRecord::ReplaceAllEmptyWithZero() {
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        ReplaceEmptyWithZero(i);
}

void TableRecord::RequireCells(std::size_t count) const {
    if (m_cells.size() >= count) return;
    Fail("cell count",
         "has " + std::to_string(m_cells.size()) + " cells, needs at least " + std::to_string(count));
}

void TableRecord::Fail(std::string_view field, std::string_view reason) const {
    throw TableError(m_file, m_index, field, reason);
}

int64_t TableRecord::Integer(std::size_t column, std::string_view field, int64_t lo, int64_t hi,
                             std::string_view kind) const {
    // Fail does not return, so the indexing below is reached only with a valid column.
    if (column >= m_cells.size()) Fail(field, "missing cell " + std::to_string(column));
    const std::string_view s = DropPlus(Trim(m_cells[column]));
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole trimmed cell must be used up: " 7" on a new line reads as 7, but "12x" stops at
    // the x and fails. A number too large for 64 bits also ends here, through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        Fail(field, Quote(m_cells[column]) + " is not a whole number");
    // The limits make the narrowing casts in Int16 and Int32 lossless: 40000 parses, but Int16
    // refuses it because it is above 32767.
    if (value < lo || value > hi)
        Fail(field, Quote(m_cells[column]) + " does not fit a " + std::string(kind));
    return value;
}

int16_t TableRecord::Int16(std::size_t column, std::string_view field) const {
    return static_cast<int16_t>(Integer(column, field, INT16_MIN, INT16_MAX, "16-bit integer"));
}

int32_t TableRecord::Int32(std::size_t column, std::string_view field) const {
    return static_cast<int32_t>(Integer(column, field, INT32_MIN, INT32_MAX, "32-bit integer"));
}

float TableRecord::Float(std::size_t column, std::string_view field) const {
    if (column >= m_cells.size()) Fail(field, "missing cell " + std::to_string(column));
    std::string_view s = DropPlus(Trim(m_cells[column]));
    bool negative = false;
    // The sign is taken off by hand so that the test for a leading digit or point sees the number
    // itself: "-.5" becomes ".5" and is negated at the end, while "--5" still starts with a minus
    // and fails.
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    // Only plain decimals: "nan" or "inf" in a shipped table is a fault, not a value.
    const bool plain = !s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.');
    float value = 0.0f;
    // The general format also takes exponents, so "1e3" reads as 1000; "1e50" is out of range for
    // a float and fails through ec.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (!plain || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        Fail(field, Quote(m_cells[column]) + " is not a decimal number");
    return negative ? -value : value;
}
