// A replay of damaged project template files, made from an intact one: cut
// short at the start of every field and one byte into it, and with the
// channel array's descriptor saying negative or huge counts and bounds. Each
// load must end in the built-in defaults, silently.

#include "app/projects/project_templates.h"

#include "app/base/program_state.h"
#include "app/projects/project_template_file.h"
#include "platform/user/message_box.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace projects;

// One file to load, with a description of its damage that SCOPED_TRACE prints when an expectation
// fails.
struct DamagedTemplate {
    std::string what;
    std::string bytes;
};

// Where each field of the usual file starts.
std::vector<size_t> fieldStarts() {
    std::vector<size_t> starts = {0, 4, 8, 12, 14, 16, 20, 24, 28, 30, 34};
    // 21 channel records of 372 bytes follow the 38-byte header. Channel 1 starts at 410, so its
    // field at 60 is at 470; the last record ends at 7850.
    for (size_t channel = 0; channel <= 20; ++channel) {
        for (const size_t field : {0, 4, 8, 60, 64, 116}) starts.push_back(38 + 372 * channel + field);
    }
    for (const size_t document : {8370, 8774, 9066}) {
        for (size_t field = 0; field <= 9; ++field) starts.push_back(document + (field == 0 ? 0 : 256 + 4 * field));
    }
    // A 48-byte name comes first, then sixteen Int32: field 1 is at 8662 + 48 = 8710 and field 16
    // at 8770.
    for (size_t field = 0; field <= 16; ++field) starts.push_back(8662 + (field == 0 ? 0 : 44 + 4 * field));
    starts.push_back(7850);
    starts.push_back(8110);
    return starts;
}

std::vector<DamagedTemplate> damagedTemplates(const std::string& intact) {
    std::vector<DamagedTemplate> corpus;
    for (const size_t start : fieldStarts()) {
        // For start 4, the first cut keeps just the four bytes before the field and the second
        // adds a single byte of it, so both a missing and a torn field are tried.
        for (const size_t cut : {start, start + 1}) {
            corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut)});
        }
    }
    const struct {
        size_t offset;
        const char* name;
    } descriptor[] = {{30, "count"}, {34, "lowest index"}};
    for (const auto& field : descriptor) {
        // Each value goes into both fields. As a count, 22 promises one record more than the 21
        // held; as a lowest index, -1 makes the 21 records cover -1 to 19, leaving out channel 20.
        for (const int32_t value : {-1, -21, INT32_MIN, 22, 1000000, INT32_MAX}) {
            std::string bytes = intact;
            // Offsets 30 and 34 aren't aligned for an Int32, so the value is copied in bytewise.
            std::memcpy(bytes.data() + field.offset, &value, sizeof value);
            corpus.push_back({std::string(field.name) + " " + std::to_string(value), bytes});
        }
    }
    // The intact file says 1, the one value left out here.
    for (const int16_t dimensions : {int16_t{0}, int16_t{-1}, int16_t{2}, int16_t{INT16_MAX}}) {
        std::string bytes = intact;
        std::memcpy(bytes.data() + 28, &dimensions, sizeof dimensions);
        corpus.push_back({"dimensions " + std::to_string(dimensions), bytes});
    }
    return corpus;
}

TEST(DamagedProjectTemplateCorpus, EveryDamagedFileGivesTheDefaults) {
    testing_support::ensureWidgetApplication();
    LIBMAIN(0, 1, 0);
    shell::Program().reset();
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("Damaged.tpw");
    ProjectTemplate intact = ProjectTemplateDefaults(1.0f);
    // Differs from the default of 50, so a damaged file that was taken after all would show in the
    // result.
    intact.grid.rungs = 12;
    const std::string defaults = ProjectTemplateFileBytes(ProjectTemplateDefaults(1.0f));
    for (const DamagedTemplate& file : damagedTemplates(ProjectTemplateFileBytes(intact))) {
        SCOPED_TRACE(file.what);
        testing_support::writeNewFile(path, file.bytes);
        platform::user::MessageBoxRecorder messages;
        LoadProjectTemplate(QString::fromStdString(path));
        EXPECT_EQ(shell::Program().CurrentProjectTemplate.grid.rungs, 50);
        // Comparing the file forms covers all the written fields at once; the rung check above
        // only makes a failure easier to read.
        EXPECT_EQ(ProjectTemplateFileBytes(shell::Program().CurrentProjectTemplate), defaults);
        EXPECT_TRUE(messages.requests().empty());
    }
    // Program() outlives the test, so what was loaded here must not reach the next one.
    shell::Program().reset();
}

} // namespace
