/*
 * Writes a course table as text; a row holding 1, 0, 5 and then only zeros becomes "1,,5|", an
 * empty row just "|".
 */
#include "tools/content/CourseTable.hpp"

namespace content {

std::string CourseTable::ToText() const {
    std::string text;
    for (const auto& row : m_cells) {
        int used = kCourseFields;
        while (used > 0 && row[used - 1] == 0)
            --used;
        for (int f = 0; f < used; ++f) {
            if (f > 0) text += ',';
            if (row[f] != 0) text += std::to_string(row[f]);
        }
        text += '|';
    }
    return text;
}

} // namespace content
