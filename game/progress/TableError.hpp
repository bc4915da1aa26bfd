#pragma once
// A shipped text table that does not follow its format.
//
// Tables are shipped with the game, so a bad one is a build fault, not a player's problem: the loader
// stops at the first bad record and says exactly where it is (file, record index, field), so the
// content tool can be fixed before anyone plays.
#include <stdexcept>
#include <string>
#include <string_view>

class TableError : public std::runtime_error {
public:
    TableError(std::string_view file, int record, std::string_view field, std::string_view reason);

    const std::string& file() const { return m_file; }
    int record() const { return m_record; }
    const std::string& field() const { return m_field; }

private:
    std::string m_file;
    int m_record;
    std::string m_field;
};
