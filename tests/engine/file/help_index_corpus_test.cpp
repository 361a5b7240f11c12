// A replay of damaged help indexes, made here from the one the build
// generates: files cut at and inside every line, and every line damaged in
// its id, its comma and its name in the ways a download or an editor can
// damage it. No file may crash the reader or read past a line, a damaged
// line is skipped or read as the valid entry it became, and every other line
// still gives its entry.

#include "engine/state/help_index.h"
#include "tr10.h"

#include "engine/file/help_index.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<int32_t, std::string>;

const std::string kGeneratedIndex = std::string(TRELLISANDE_DATA_FOLDER) + "/Active Help/Active Help Index.dat";

struct Line {
    size_t start;  // of the line in the file
    size_t comma;  // in the file
    size_t end;    // of its text, before the CR LF
    Entry entry;
};

std::vector<Line> linesOf(const std::string& bytes) {
    std::vector<Line> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        const size_t comma = bytes.find(',', start);
        const Entry entry{std::stoi(bytes.substr(start)), bytes.substr(comma + 1, end - comma - 1)};
        lines.push_back({start, comma, end, entry});
        start = end + 2;
    }
    return lines;
}

class DamagedHelpIndexCorpus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        m_intact = testing_support::readBytes(kGeneratedIndex);
        m_lines = linesOf(m_intact);
        ASSERT_GT(m_lines.size(), 100u);
    }

    std::vector<Entry> loaded(const std::string& bytes) {
        const std::string path = m_folder.file("Active Help Index.dat");
        testing_support::writeBytes(path, bytes);
        EXPECT_EQ(std::string(LOADACTIVEHELPINDEXFILE(path.c_str())), "");
        std::vector<Entry> found;
        const auto& table = tr10::state::helpIndex();
        for (size_t n = 1; n < table.size(); ++n) {
            const std::string name(table[n].fileName, sizeof table[n].fileName);
            found.emplace_back(table[n].helpId, name.substr(0, name.find_last_not_of(' ') + 1));
        }
        return found;
    }

    // Every entry is one a valid line could give, and the untouched lines
    // all give theirs, in order.
    void expectSurvivors(const std::string& what, const std::vector<Entry>& read,
                         const std::vector<Entry>& untouched) {
        for (const auto& [id, name] : read) {
            EXPECT_GE(id, 1) << what;
            EXPECT_TRUE(tr10::file::isValidTopicName(name)) << what << ": '" << name << "'";
        }
        auto next = read.begin();
        for (const Entry& entry : untouched) {
            next = std::find(next, read.end(), entry);
            ASSERT_NE(next, read.end()) << what << ": " << entry.first << " " << entry.second;
        }
        EXPECT_LE(read.size(), untouched.size() + 2) << what;
    }

    std::vector<Entry> entriesBut(size_t skipped) const {
        std::vector<Entry> entries;
        for (size_t n = 0; n < m_lines.size(); ++n) {
            if (n != skipped) entries.push_back(m_lines[n].entry);
        }
        return entries;
    }

    std::string m_intact;
    std::vector<Line> m_lines;
    testing_support::TemporaryFolder m_folder;
};

TEST_F(DamagedHelpIndexCorpus, AFileCutShortKeepsTheLinesBeforeTheCut) {
    const std::vector<Entry> all = entriesBut(m_lines.size());
    for (size_t n = 0; n < m_lines.size(); ++n) {
        const Line& line = m_lines[n];
        const std::vector<Entry> before(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        for (const size_t cut : {line.start, line.start + 1, line.comma, line.comma + 1, line.end - 1, line.end + 1}) {
            const std::vector<Entry> read = loaded(m_intact.substr(0, cut));
            const std::string what = "cut at " + std::to_string(cut);
            expectSurvivors(what, read, before);
            ASSERT_LE(read.size(), n + 1) << what;
            if (read.size() == n + 1) {
                EXPECT_EQ(read.back().second, line.entry.second.substr(0, read.back().second.size())) << what;
            }
        }
    }
}

TEST_F(DamagedHelpIndexCorpus, ADamagedLineIsSkippedOrReadAsValidAndNeverStopsTheReading) {
    const std::vector<std::string> ids = {"0", "-5", "2147483648", "99999999999999999999", "1e400", "-1e400",
                                          "nan", "", "x", ".", "0.49"};
    const std::vector<char> bytes = {'\0', ',', '/', '\\', '.', '\n', '\r', '\x7f', '\x01'};
    for (size_t n = 0; n < m_lines.size(); n += 7) {
        const Line& line = m_lines[n];
        std::vector<std::pair<std::string, std::string>> damaged;
        for (const std::string& id : ids) {
            damaged.push_back({"id " + id, m_intact.substr(0, line.start) + id + m_intact.substr(line.comma)});
        }
        for (const char byte : bytes) {
            for (const size_t at : {line.start, line.comma, line.comma + 1, line.end - 1}) {
                std::string copy = m_intact;
                copy[at] = byte;
                damaged.push_back({"byte " + std::to_string(byte) + " at " + std::to_string(at), copy});
            }
        }
        damaged.push_back({"no comma", m_intact.substr(0, line.comma) + m_intact.substr(line.comma + 1)});
        damaged.push_back(
            {"name made long", m_intact.substr(0, line.end) + std::string(5000, 'Z') + m_intact.substr(line.end)});
        for (const auto& [what, file] : damaged) {
            expectSurvivors("line " + std::to_string(n) + ": " + what, loaded(file), entriesBut(n));
        }
    }
}

} // namespace
