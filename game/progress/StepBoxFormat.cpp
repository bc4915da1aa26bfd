#include "progress/StepBoxFormat.hpp"

#include "progress/TableRecord.hpp"

StepBoxTable StepBoxFormat::Parse(std::string_view text, std::string_view file) {
    StepBoxTable table;
    auto records = TableRecord::Split(text, '|');
    records.pop_back(); // the piece after the last '|'
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TableRecord r(file, static_cast<int>(i), records[i]);
        // A blank first cell ends the table like an empty one: the line break before it is layout.
        if (r.CellCount() < 2 || TableRecord::IsBlank(r.Cell(0))) break;
        table.stars.push_back(r.Int32(0, "star threshold"));
        table.rewards.push_back(r.Int32(1, "reward"));
    }
    return table;
}
