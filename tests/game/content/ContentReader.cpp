/*
 * Turns the text of each table into typed rows and throws FormatError at the first fault it meets.
 * Most readers take the same path: ClosedRecords cuts the text at '|', the record count is checked
 * where it is fixed, and a Cells object cuts one record at its commas and converts its cells.
 * Course records may be short and hold empty fields, so they are parsed by hand; a curve is one
 * comma list without '|', and names come one to a line. No state is kept between calls.
 */
#include "ContentReader.hpp"

#include <charconv>
#include <cmath>

namespace contentcheck {

namespace {

// Empty pieces are kept, so n separators give n + 1 pieces: "1,,3" gives "1", "" and "3", and an
// empty text gives one empty piece. The cell counts and the closing-'|' rule rest on this.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Records closed by '|': the text must end with '|', and every piece before it is a record.
std::vector<std::string> ClosedRecords(const std::string& text, const std::string& file) {
    // The empty test comes first because back() on an empty string is undefined.
    if (text.empty() || text.back() != '|')
        throw FormatError(file + ": the last record is not closed by '|'");
    std::vector<std::string> records = Split(text, '|');
    // The closing '|' leaves an empty piece behind it: "a|b|" splits into "a", "b" and "", and
    // that last one is no record.
    records.pop_back();
    return records;
}

// One record cut into cells, with the file and record number kept for error messages. The
// constructor fixes the cell count; the accessors index without a bounds check, so a field must
// stay below that count.
class Cells {
public:
    Cells(std::string file, int record, const std::string& text, size_t count, bool allowBlanks = false)
        : m_file(std::move(file)), m_record(record), m_cells(Split(text, ',')), m_allowBlanks(allowBlanks) {
        // Field -1 leaves the field out of the message, since the fault concerns the whole record.
        if (m_cells.size() != count)
            Fail(-1, "has " + std::to_string(m_cells.size()) + " cells, expected " + std::to_string(count));
    }

    // Records and fields are counted from 0 in messages. It never returns, so callers can go on as
    // if the value were good.
    [[noreturn]] void Fail(int field, const std::string& what) const {
        std::string where = m_file + ": record " + std::to_string(m_record);
        if (field >= 0) where += ", field " + std::to_string(field);
        throw FormatError(where + " " + what);
    }

    // Blanks are trimmed only when allowed; otherwise they stay and the conversion rejects them. A
    // cell of nothing but blanks is trimmed to nothing and reported as empty.
    std::string Number(int field) const {
        std::string s = m_cells[field];
        if (m_allowBlanks) {
            const size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
            s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        }
        if (s.empty()) Fail(field, "is empty");
        return s;
    }

    int Int(int field) const {
        const std::string s = Number(field);
        int v = 0;
        // from_chars stops at the first character it cannot use, so "12x0" would yield 12;
        // comparing p with the end refuses such leftovers. A value too large for int comes back as
        // an error in ec.
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size())
            Fail(field, "is not a whole number: \"" + s + "\"");
        return v;
    }

    // Parses at full int width first, so 40000 is reported as out of range instead of wrapping to
    // a negative number.
    int Int16(int field) const {
        const int v = Int(field);
        if (v < -32768 || v > 32767) Fail(field, "does not fit 16 bits: " + std::to_string(v));
        return v;
    }

    double Real(int field) const {
        const std::string s = Number(field);
        double v = 0;
        // The fixed format takes no exponent, so "1e3" stops at the 'e' and fails the end test. It
        // does accept "inf" and "nan", hence the isfinite check.
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
        if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
            Fail(field, "is not a decimal number: \"" + s + "\"");
        return v;
    }

    // Returned as it stands, blanks included, even in records whose numbers are trimmed.
    std::string Text(int field) const {
        const std::string& s = m_cells[field];
        if (s.empty()) Fail(field, "is empty");
        return s;
    }

private:
    std::string m_file;
    int m_record;
    std::vector<std::string> m_cells;
    bool m_allowBlanks;
};

} // namespace

std::vector<LevelRow> ReadLevels(const std::string& text, const std::string& file) {
    const std::vector<std::string> records = ClosedRecords(text, file);
    if (records.size() != 60)
        throw FormatError(file + ": " + std::to_string(records.size()) + " records, expected 60");
    std::vector<LevelRow> out;
    for (int i = 0; i < 60; ++i) {
        // Numbers may carry blanks (each record starts on its own line); names may not start with one.
        const Cells c(file, i, records[i], 22, true);
        LevelRow l;
        l.unlockStars = c.Int16(0);
        l.name = c.Text(1);
        l.venue = c.Text(2);
        // Cells 3 to 6 go into these members in this order.
        int* ints[] = {&l.scenery, &l.sky, &l.trees, &l.snowing};
        for (int f = 0; f < 4; ++f)
            *ints[f] = c.Int16(3 + f);
        // Read at full int width, unlike the whole numbers around it.
        l.site = c.Int(7);
        l.distance = c.Int16(8);
        l.horses = c.Int16(9);
        // Task and parameter alternate in cells 10 to 15, and the rewards follow in 16 to 18: task
        // 1 takes cells 12, 13 and 17.
        for (int t = 0; t < 3; ++t) {
            l.task[t] = c.Int16(10 + 2 * t);
            l.param[t] = c.Int16(11 + 2 * t);
            l.reward[t] = c.Int16(16 + t);
        }
        l.tool = c.Int16(19);
        l.toolCount = c.Int16(20);
        l.adShare = c.Real(21);
        out.push_back(l);
    }
    return out;
}

std::vector<StepRow> ReadSteps(const std::string& text, const std::string& file) {
    const std::vector<std::string> records = ClosedRecords(text, file);
    if (records.size() != 30)
        throw FormatError(file + ": " + std::to_string(records.size()) + " records, expected 30");
    std::vector<StepRow> out;
    for (int i = 0; i < 30; ++i) {
        const Cells c(file, i, records[i], 2);
        out.push_back({c.Int(0), c.Int(1)});
    }
    return out;
}

std::vector<HorseRow> ReadHorses(const std::string& text, const std::string& file) {
    const std::vector<std::string> records = ClosedRecords(text, file);
    if (records.size() != 6)
        throw FormatError(file + ": " + std::to_string(records.size()) + " records, expected 6");
    std::vector<HorseRow> out;
    for (int i = 0; i < 6; ++i) {
        const Cells c(file, i, records[i], 9);
        // The braces fill HorseRow by position, so the member order must match the cell order.
        // They also evaluate left to right, so the leftmost bad cell is the one reported.
        out.push_back(
            {c.Real(0), c.Real(1), c.Real(2), c.Real(3), c.Int(4), c.Int(5), c.Int(6), c.Int(7), c.Text(8)});
    }
    return out;
}

std::vector<EquipRow> ReadEquipment(const std::string& text, const std::string& file) {
    const std::vector<std::string> records = ClosedRecords(text, file);
    if (records.size() != 24)
        throw FormatError(file + ": " + std::to_string(records.size()) + " records, expected 24");
    std::vector<EquipRow> out;
    for (int i = 0; i < 24; ++i) {
        const Cells c(file, i, records[i], 8);
        // Prices start at zero and are filled from cells 3 to 7.
        EquipRow e{c.Real(0), c.Real(1), c.Real(2), {}};
        for (int l = 0; l < 5; ++l)
            e.prices[l] = c.Int(3 + l);
        out.push_back(e);
    }
    return out;
}

// The number of records is left open here; each must still have 11 cells.
std::vector<AiRow> ReadAi(const std::string& text, const std::string& file) {
    const std::vector<std::string> records = ClosedRecords(text, file);
    std::vector<AiRow> out;
    for (size_t i = 0; i < records.size(); ++i) {
        const Cells c(file, static_cast<int>(i), records[i], 11);
        // Cells 1 and 2 are not stored, but reading them still makes a blank or malformed value
        // fail.
        c.Int(1);
        c.Int(2);
        out.push_back({c.Int(0), c.Real(3), c.Real(4), c.Real(5), c.Real(6), c.Real(7), c.Real(8), c.Real(9),
                       c.Real(10)});
    }
    return out;
}

CourseRows ReadCourse(const std::string& text, const std::string& file) {
    const std::vector<std::string> records = ClosedRecords(text, file);
    CourseRows course;
    for (size_t r = 0; r < records.size(); ++r) {
        const std::vector<std::string> fields = Split(records[r], ',');
        if (fields.size() > 30)
            throw FormatError(file + ": record " + std::to_string(r) + " has " +
                              std::to_string(fields.size()) + " fields, at most 30 are read");
        // Starts as zeros, so a record with fewer than 30 fields reads as if its missing tail were
        // empty.
        std::array<int, 30> row{};
        for (size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].empty()) continue;
            int v = 0;
            const auto [p, ec] = std::from_chars(fields[f].data(), fields[f].data() + fields[f].size(), v);
            // A written 0 is refused because 0 in the row stands for an empty field. Whether a
            // code is a known one is not tested here: 9 passes.
            if (ec != std::errc() || p != fields[f].data() + fields[f].size() || v == 0)
                throw FormatError(file + ": record " + std::to_string(r) + ", field " + std::to_string(f) +
                                  " is not a course code: \"" + fields[f] + "\"");
            row[f] = v;
        }
        course.cells.push_back(row);
    }
    return course;
}

std::vector<double> ReadCurve(const std::string& text, const std::string& file) {
    const std::vector<std::string> values = Split(text, ',');
    if (values.size() != 828)
        throw FormatError(file + ": " + std::to_string(values.size()) + " values, expected 828");
    // Splits the text again to reuse Real and its messages; the whole curve counts as record 0.
    const Cells c(file, 0, text, 828);
    std::vector<double> out;
    for (int i = 0; i < 828; ++i)
        out.push_back(c.Real(i));
    return out;
}

std::vector<std::string> ReadNames(const std::string& text, const std::string& file) {
    // A line break at the end of the text leaves an empty last piece and is refused as an empty
    // line; a carriage return fails the character test.
    const std::vector<std::string> names = Split(text, '\n');
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        if (n.empty()) throw FormatError(file + ": line " + std::to_string(i) + " is empty");
        for (char ch : n)
            if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')))
                throw FormatError(file + ": line " + std::to_string(i) +
                                  " holds a character other than a letter or digit");
    }
    return names;
}

} // namespace contentcheck
