#pragma once
// One record of a shipped text table, cut into cells, with strict readers for its cells.
//
// The tables are plain text: records cut at '|', cells cut at ','. There is no quoting. Numbers may
// carry white space around them (records usually start on a new line); text cells are kept exactly as
// they stand. Every reader names the field it reads, so a bad cell fails with file, record and field.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TableRecord {
public:
    TableRecord(std::string_view file, int index, std::string_view text);

    // Cuts text at every separator, keeping empty pieces ("a||b|" gives a, "", b, "").
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // The records of a table text: every piece between '|', except a last piece that holds only
    // white space (the line break after the closing '|' is not a record).
    static std::vector<std::string_view> Records(std::string_view text);
    static bool IsBlank(std::string_view text);
    static std::string_view Trim(std::string_view text);

    int index() const { return m_index; }
    std::size_t CellCount() const { return m_cells.size(); }
    std::string_view Cell(std::size_t column) const { return m_cells.at(column); }
    bool IsEmpty(std::size_t column) const { return m_cells.at(column).empty(); }
    // An empty cell reads as the text "0".
    void ReplaceEmptyWithZero(std::size_t column);
    void ReplaceAllEmptyWithZero();

    void RequireCells(std::size_t count) const;
    int16_t Int16(std::size_t column, std::string_view field) const;
    int32_t Int32(std::size_t column, std::string_view field) const;
    float Float(std::size_t column, std::string_view field) const;
    std::string Text(std::size_t column) const { return std::string(m_cells.at(column)); }

    [[noreturn]] void Fail(std::string_view field, std::string_view reason) const;

private:
    int64_t Integer(std::size_t column, std::string_view field, int64_t lo, int64_t hi,
                    std::string_view kind) const;

    std::string_view m_file;
    int m_index;
    std::vector<std::string_view> m_cells;
};
